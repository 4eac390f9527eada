# shellcheck shell=bash
# The key probe (zz_key_probe: the main window's key state, driven one
# command a line) on the display of lib.sh, for the scripts that press keys
# with xdotool while the window busy-polls without pumping its events.
# Sourced after lib.sh.
#
# Every wait here is on something the probe says; nothing is timed. A key
# xdotool pressed or released has reached the X server's key state when
# xdotool exits (it syncs before closing), so a probe that is only waiting
# on its input meanwhile neither polls nor pumps while that happens.

probe=$ZZ_BUILD/tests/zz_key_probe

# Starts the probe; its arguments are extra VAR=value settings. What it
# says on stderr is the game's output of lib.sh.
probe_start() {
    zz_new_run "$probe"
    coproc PROBE { zz_in_run_dir env QT_QPA_PLATFORM=xcb "$@" "$probe" 2>"$(zz_game_log)"; }
    # shellcheck disable=SC2034  # lib.sh's: the program its failure output is about
    ZZ_GAME_PID=$PROBE_PID
}

send() { echo "$1" >&"${PROBE[1]}"; }
answer() {
    local line
    read -r -t 30 -u "${PROBE[0]}" line || zz_fail "no answer from the probe"
    echo "$line"
}
# "polled N ms=... Right=123@45 ..." -> hits of one key (0 when absent)
hits() { sed -n "s/.* $2=\([0-9]*\)@.*/\1/p" <<<"$1" | grep . || echo 0; }
# ... and the first poll that saw it (0 when none did)
first() { sed -n "s/.* $2=[0-9]*@\([0-9]*\).*/\1/p" <<<"$1" | grep . || echo 0; }
# Fails when a report shows any key but <key> ("none": any key at all).
only() {
    local k
    for k in Left Up Right Down Escape q z d s; do
        [ "$k" = "$2" ] || [ "$(hits "$1" $k)" -eq 0 ] || zz_fail "$3: seen as $k: $1"
    done
}

# Shows Form1 and waits until it is the active window; says its window id.
# With "events", keys come from events only (Wayland): no keymap.
probe_show() {
    local ready
    send show
    ready=$(answer)
    [[ $ready == ready* ]] || zz_fail "probe not ready: $ready"
    if [ "${1:-}" = events ]; then
        [[ $ready == *keymap=0 ]] || zz_fail "a keymap where keys come from events only: $ready"
    else
        [[ $ready == *keymap=1 ]] || zz_fail "no keymap query on X11: $ready"
    fi
    wait_active 1
    cut -d' ' -f2 <<<"$ready"
}

# Polls <n> times with no event pumped; says the report.
polls() {
    send "poll $1"
    [ "$(answer)" = polling ] || zz_fail "probe did not start polling"
    answer
}

# One event pump, then ten polls: what the pending key events brought.
settle() {
    send pump
    answer >/dev/null
    polls 10
}

# Pumps until a report shows <key> (a tap on its way in as an event may
# not have reached the window yet at the first pump); says that report.
# Keys seen before it would show as well.
settle_until() {
    local out
    for _ in $(seq 200); do
        out=$(settle)
        [[ $out == *@* ]] && { echo "$out"; return 0; }
        sleep 0.05
    done
    zz_fail "$2: no key event for $1 reached the game"
}

# Pumps until every key event sent so far has reached the window, and
# fails unless none of them counted a key again: a tap of a marker (Escape,
# or Left after an Escape), sent now with no poll running so that only its
# event can bring it, comes after them (the X server keeps their order), and
# the reports up to it must show the marker once and no other key. A late
# event counting <key> a second time fails here, in its own case.
settle_all() {
    local marker=Escape out next
    [ "$1" != Escape ] || marker=Left
    xdotool key "$marker"
    out=$(settle_until "$marker" "$2: the marker $marker")
    only "$out" "$marker" "$2"
    [ "$(hits "$out" "$marker")" -eq 1 ] && return 0
    # Where key events alone tell the keys (Wayland), a pump that brought
    # the marker's press before its release reads it held by every poll
    # after it (seen on a loaded machine, the release 100 ms behind): the
    # next pumps must then bring the release, and still no other key.
    if [ "$(first "$out" "$marker")" -ge 1 ] && [[ $out == "polled 10 "* ]] &&
        [ "$(hits "$out" "$marker")" -eq $((11 - $(first "$out" "$marker"))) ]; then
        for _ in $(seq 200); do
            next=$(settle)
            only "$next" "$marker" "$2, the marker's release on its way"
            [ "$(hits "$next" "$marker")" -eq 0 ] && return 0
            sleep 0.05
        done
    fi
    zz_fail "$2: the marker $marker not seen once: $out"
}

# Waits until the window's activity is <0|1>: Qt lets a moment pass before
# it believes the focus has moved.
wait_active() {
    local said
    for _ in $(seq 400); do
        send pump
        said=$(answer)
        [ "$said" = "pumped active=$1" ] && return 0
        sleep 0.05
    done
    zz_fail "the window did not become active=$1 (the probe said: $said)"
}

# Polls from now until watch_stop, saying each key the moment it is first seen.
watch_start() {
    send watch
    [ "$(answer)" = watching ] || zz_fail "probe did not start watching"
}
# Waits (however loaded the machine) until the polls see a key; fails
# unless the first key seen is <key>.
watch_seen() {
    local out=
    read -r -t 30 -u "${PROBE[0]}" out || true
    [[ $out == "seen $1@"* ]] || zz_fail "$2: not seen as $1 by the polls (${out:-nothing in 30 s})"
}
# Ends the watch; says its report ("watched N gap=... <key>=<hits>@<first>").
watch_stop() {
    local out
    send stop
    for _ in $(seq 20); do
        out=$(answer)
        [[ $out == watched* ]] && { echo "$out"; return 0; }
    done
    zz_fail "the watch did not end: $out"
}
