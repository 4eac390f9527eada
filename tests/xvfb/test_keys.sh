#!/usr/bin/env bash
# Live key state under a real X server: keys pressed with xdotool while the
# main window busy-polls without pumping its events.
# Usage: test_keys.sh <path-to-zigzard2> <build-dir>
ZZ_SCREEN=1024x768x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
probe=$ZZ_BUILD/tests/zz_key_probe

# The probe on a display of our own, driven through its stdin and stdout;
# what it says on stderr is the failure output.
zz_start_display
zz_new_run "$probe"
coproc PROBE { zz_in_run_dir env QT_QPA_PLATFORM=xcb "$probe" 2>"$(zz_game_log)"; }
ZZ_GAME_PID=$PROBE_PID
fail() { zz_fail "$@"; }

send() { echo "$1" >&"${PROBE[1]}"; }
answer() {
    read -r -t 20 -u "${PROBE[0]}" line || fail "no answer from the probe"
    echo "$line"
}
# "polled N ms=... Right=123@45 ..." -> hits of one key (0 when absent)
hits() { sed -n "s/.* $2=\([0-9]*\)@.*/\1/p" <<<"$1" | grep . || echo 0; }
first() { sed -n "s/.* $2=[0-9]*@\([0-9]*\).*/\1/p" <<<"$1" | grep . || echo 0; }
# Polls n times; the keys are pressed by "$@" once the polls have begun.
poll_while() {
    local n=$1
    shift
    send "poll $n"
    [ "$(answer)" = polling ] || fail "probe did not start polling"
    "$@"
    answer
}
# Delivers the pending key events, then reads every key once so that no
# latched press carries over into the next case.
drain() {
    send pump
    answer >/dev/null
    poll_while 1 true >/dev/null
}

send show
ready=$(answer)
[[ $ready == ready* ]] || fail "probe not ready: $ready"
[[ $ready == *keymap=1 ]] || fail "no keymap query on X11: $ready"
wid=$(cut -d' ' -f2 <<<"$ready")
send pump
[ "$(answer)" = "pumped active=1" ] || fail "the game window is not active"

# 1. A key held down during the polls is seen by the polls that follow the
#    press, with no event pumped: 0.3 s held out of 1 s of polls.
out=$(poll_while 100000 xdotool keydown Right sleep 0.3 keyup Right)
echo "held:   $out"
n=$(hits "$out" Right)
[ "$n" -ge 10000 ] || fail "held Right seen by $n polls only"
[ "$n" -le 90000 ] || fail "held Right seen after its release ($n polls)"
for k in Left Up Down Escape q z d s; do
    [ "$(hits "$out" $k)" -eq 0 ] || fail "$k seen though only Right was held"
done
# The key events of a press the polls saw do not count it a second time.
send pump
answer >/dev/null
out=$(poll_while 10 true)
[ "$(hits "$out" Right)" -eq 0 ] || fail "held Right counted again after the pump: $out"

# 2. A short tap during the polls is seen by at least one of them, when
#    they ran all through it: the polls still going once the tap was over,
#    and never more than 5 ms apart (a poll asks the X server, so a stalled
#    server shows as a gap too). A tap the polls may have missed proves
#    nothing: it is tapped again, three times at most.
tap_seen=
for _ in 1 2 3; do
    send "poll 150000"
    [ "$(answer)" = polling ] || fail "probe did not start polling"
    xdotool keydown Left sleep 0.01 keyup Left
    over=
    read -r -t 0 -u "${PROBE[0]}" && over=1  # the answer came: the polls had ended
    out=$(answer)
    echo "tap:    $out"
    if [ "$(hits "$out" Left)" -ge 1 ]; then tap_seen=1; break; fi
    gap=$(sed -n 's/.* gap=\([0-9.]*\).*/\1/p' <<<"$out")
    if [ -z "$over" ] && awk -v g="$gap" 'BEGIN { exit !(g < 5) }'; then
        fail "tapped Left not seen though the polls ran all through the tap (longest gap $gap ms)"
    fi
    zz_log "cannot judge this tap (${over:+the polls were over, }longest gap $gap ms): tapping again"
    drain
done
[ -n "$tap_seen" ] || fail "three taps could not be judged: the polls stalled each time"
drain

# 3. A tap the keymap query missed (nobody polled while it lasted) is seen by
#    the first poll after the next event pump, and only once.
send "idle 400"
xdotool key Up
[ "$(answer)" = idled ] || fail "probe did not idle"
out=$(poll_while 100 true)
echo "missed: $out"
[ "$(hits "$out" Up)" -eq 0 ] || fail "the keymap should not show a released key: $out"
send pump
answer >/dev/null
out=$(poll_while 100 true)
echo "pumped: $out"
[ "$(hits "$out" Up)" -eq 1 ] || fail "missed tap not seen exactly once after the pump: $out"
[ "$(first "$out" Up)" -eq 1 ] || fail "missed tap not seen by the first poll: $out"

# 4. Keys typed while another program's window is active are not seen.
QT_QPA_PLATFORM=xcb "$probe" --other >"$ZZ_TMP/other" 2>"$ZZ_TMP/other.log" &
zz_also_stop $!
for _ in $(seq 100); do
    grep -q '^other ' "$ZZ_TMP/other" && break
    sleep 0.1
done
other_wid=$(sed -n 's/^other //p' "$ZZ_TMP/other")
[ -n "$other_wid" ] || fail "no other window"
xdotool windowfocus --sync "$other_wid"
# Qt lets a moment pass before it believes the focus has left for good.
wait_active() {
    for _ in $(seq 100); do
        send pump
        [ "$(answer)" = "pumped active=$1" ] && return 0
        sleep 0.05
    done
    fail "the game window did not become active=$1"
}
wait_active 0
out=$(poll_while 50000 xdotool keydown Down sleep 0.2 keyup Down key s Escape)
echo "other:  $out"
for k in Down s Escape; do
    [ "$(hits "$out" $k)" -eq 0 ] || fail "$k seen while another window was active"
done
send pump
answer >/dev/null
out=$(poll_while 100 true)
[[ $out != *@* ]] || fail "keys typed elsewhere seen after the pump: $out"

# And back: once the game is active again, its keys count again.
xdotool windowfocus --sync "$wid"
wait_active 1
out=$(poll_while 50000 xdotool keydown Escape sleep 0.05 keyup Escape)
[ "$(hits "$out" Escape)" -ge 1 ] || fail "Escape not seen once the game was active again"

send quit
echo "PASS"
