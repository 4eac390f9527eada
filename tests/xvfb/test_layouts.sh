#!/usr/bin/env bash
# Keyboard layouts under a real X server: the green worm's keys are the
# places where AZERTY has Z, Q, S and D on every layout (us, fr, de, es, it,
# br, two groups, no Latin letters), switched with setxkbmap and with a
# group-lock key while the main window busy-polls without pumping its
# events; the captions name them as the layout types them, in French and
# in the layout's own language. Keys are pressed by key code (the key at a
# place on the keyboard): by keysym, xdotool would remap a key of its own
# choosing.
# Usage: test_layouts.sh <path-to-zigzard2> <build-dir>
ZZ_SCREEN=1024x768x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
source "$ZZ_HERE/probe.sh"
for tool in setxkbmap xdotool; do
    command -v "$tool" >/dev/null || zz_fail "$tool is not installed"
done

# The probe on a display of our own (which keeps the layout set with
# setxkbmap: it does not reset when its last client leaves); its keymap's
# news, on stderr, is read back below and is the failure output.
zz_start_display
setxkbmap -layout us -option ''
probe_start QT_LOGGING_RULES=zigzard.platform=true
probe_log=$(zz_game_log)

# How many times the probe's log has told the keys the keymap watches.
told() { grep -c 'keys: live keymap' "$probe_log" || true; }
# Runs a command that changes the layout, then pumps and polls until the
# keymap has taken the change in (it tells the keys it watches after every
# change): a new mapping is fetched at the event pump, never inside the
# polls; a switch of group alone is taken at once.
changes_layout() {
    local before
    before=$(told)
    "$@"
    for _ in $(seq 400); do
        send pump
        answer >/dev/null
        polls 1 >/dev/null
        [ "$(told)" -gt "$before" ] && return 0
        sleep 0.05
    done
    zz_fail "the keymap did not follow: $*"
}
use_layout() { changes_layout setxkbmap -option '' "$@"; }
# Locks group <n> and polls until the keymap has taken it in.
use_group() { zz_use_group "$1" "$2" polls 1; }
# shellcheck disable=SC2119 # X11: the keymap
probe_show >/dev/null

# expect <what> <keycode> <key>: the key at that code, held during the polls,
# is seen as <key> by the live keymap before any event is pumped, and by no
# other key; once its events are pumped nothing more is seen. With <key>
# "none" it is seen by no poll, before the pump or after.
expect() {
    local what=$1 code=$2 key=$3 out
    local press=(xdotool keydown "$code") release=(xdotool keyup "$code")
    if [[ $code =~ ^[0-9]+$ ]]; then
        press=(zz_key_code "down:$code")
        release=(zz_key_code "up:$code")
    fi
    watch_start
    "${press[@]}"
    if [ "$key" != none ]; then
        watch_seen "$key" "$what: key $code"
    else
        sleep 0.2
    fi
    "${release[@]}"
    out=$(watch_stop)
    echo "$what: key $code -> $key: $out"
    only "$out" "$key" "$what: key $code"
    settle_all "$key" "$what: key $code, once its events came"
}

# Every game key and a key the game does not use, as "keycode key" pairs.
check_layout() {
    local what=$1
    shift
    while [ $# -gt 0 ]; do
        expect "$what" "$1" "$2"
        shift 2
    done
}

# The green worm's keys are places: where AZERTY has Z (up, "z" in the
# probe's reports), Q (left, "q"), D (right, "d") and S (down, "s"), on every
# layout. The arrows and Escape stay where they are. (Escape goes by its
# name: xdotool reads a one-digit code as a digit's keysym.)
fixed=(113 Left 111 Up 114 Right 116 Down Escape Escape)
green=(25 z 38 q 40 d 39 s)

# labels <what> <green's caption>: the main window names the keys as the
# layout active now types them (in French here), blue's arrows unchanged.
labels() {
    local said
    send pump
    answer >/dev/null
    send labels
    said=$(answer)
    echo "$1: $said"
    [ "$said" = "labels $2|Le bleu a les fleches" ] || zz_fail "$1: the captions read '${said#labels }', not '$2'"
}

# 1. US, the start: W, A, S, D steer; the keys that type Z (by the left
#    Shift) and Q (above A) do nothing.
check_layout us "${fixed[@]}" "${green[@]}" 52 none 24 none
labels us "Le vert a les touches A,S,D et W"

# 2. Switched to French while the game runs: the same places, where AZERTY
#    types Z, Q, S and D; the keys typing W and A do nothing.
use_layout -layout fr
check_layout "fr, switched while running" "${green[@]}" 52 none 24 none
labels fr "Le vert a les touches Q,S,D et Z"

# 3. The other languages' keyboards: QWERTZ (Z between T and U), Spanish,
#    Italian and Brazilian ABNT2: the same places, whatever types Z there.
use_layout -layout de
check_layout de "${green[@]}" 29 none 24 none
labels de "Le vert a les touches A,S,D et W"
for layout in es it br; do
    use_layout -layout "$layout"
    check_layout "$layout" "${green[@]}" 52 none 24 none
    labels "$layout" "Le vert a les touches A,S,D et W"
done

# 4. "us,fr" with the group locked by the player's switch key: the places
#    stay, their names follow the group.
use_layout -layout us,fr
use_group 0 "English (US)"
check_layout "us,fr group 1" 25 z 52 none
labels "us,fr group 1" "Le vert a les touches A,S,D et W"
use_group 1 French
check_layout "us,fr group 2" "${fixed[@]}" "${green[@]}" 52 none 24 none
labels "us,fr group 2" "Le vert a les touches Q,S,D et Z"

# 5. The switch is followed at once: within one run of polls, with no event
#    pumped, the group goes back to US and the key by the left Shift is
#    still nothing, the W place still up.
watch_start
zz_lock_group 0
xdotool keydown 25
watch_seen z "the W place right after the switch back to US"
xdotool keyup 25
xdotool key 52
out=$(watch_stop)
echo "us,fr switched back during the polls: $out"
settle_all z "us,fr switched back, once the events came"

# 6. A layout with no Latin letters: the same places, named by the
#    setting's Latin layout: "us,ru" with Russian active by the US letters ...
use_layout -layout us,ru
use_group 1 Russian
check_layout "us,ru group 2" "${fixed[@]}" "${green[@]}" 52 none 24 none
labels "us,ru group 2" "Le vert a les touches A,S,D et W"
# ... "fr,ru" by the French ones ...
use_layout -layout fr,ru
use_group 1 Russian
check_layout "fr,ru group 2" 25 z 38 q 52 none
labels "fr,ru group 2" "Le vert a les touches Q,S,D et Z"
# ... and Russian alone, or Greek alone, by a US keyboard's.
for alone in ru gr; do
    use_layout -layout "$alone"
    check_layout "$alone" "${fixed[@]}" "${green[@]}" 52 none
    labels "$alone" "Le vert a les touches A,S,D et W"
done

# 7. A tap the keymap missed (nobody polled while it lasted: the probe
#    only waits on its input) reaches the game through its key event: the
#    event latch takes the same key as the keymap, also where the layout
#    types a Greek letter there.
xdotool key 25
out=$(settle_until z "a missed tap under Greek")
echo "gr, a tap seen by its event: $out"
[ "$(hits "$out" z)" -eq 1 ] || zz_fail "a missed tap under Greek was not seen once: $out"
only "$out" z "a missed tap under Greek"

send quit
zz_wait_game || true

# The captions in each layout's own language, from a game started under it.
while read -r layout lang caption; do
    setxkbmap -layout "$layout" -option ''
    probe_start LANGUAGE="$lang" LANG="$lang.UTF-8"
    send labels
    said=$(answer)
    echo "$layout in $lang: $said"
    [ "${said%%|*}" = "labels $caption" ] || zz_fail "$layout in $lang: the green keys read '${said#labels }', not '$caption'"
    send quit
    zz_wait_game || true
done <<'EOF_CAPTIONS'
us en Green uses A, S, D and W
de de Grün spielt mit A, S, D, W
es es El verde usa A, S, D y W
it it Il verde usa A, S, D e W
br pt_BR O verde usa A, S, D e W
fr fr Le vert a les touches Q,S,D et Z
EOF_CAPTIONS
echo "PASS"
