#!/usr/bin/env bash
# Keyboard layouts under a real X server: Q, Z, D and S are the keys that
# type those letters in the layout active now, switched with setxkbmap and
# with a group-lock key while the main window busy-polls without pumping its
# events. Keys are pressed by key code (the key at a place on the keyboard):
# by keysym, xdotool would remap a key of its own choosing.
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

# The arrows and Escape stay where they are in every layout. (Escape goes
# by its name: xdotool reads a one-digit code as a digit's keysym.)
fixed=(113 Left 111 Up 114 Right 116 Down Escape Escape)

# 1. US, the start: Z is the key by the left Shift, the key above S is W.
check_layout us "${fixed[@]}" 24 q 52 z 40 d 39 s 25 none 38 none

# 2. Switched to French while the game runs: Z above S, Q left of S, and
#    the keys typed as W and A do nothing.
use_layout -layout fr
check_layout "fr, switched while running" 25 z 38 q 40 d 39 s 52 none 24 none

# 3. German (QWERTZ): Z and Y change places.
use_layout -layout de
check_layout de 29 z 24 q 52 none

# 4. "us,fr" with the second group locked by the player's switch key.
use_layout -layout us,fr
use_group 0 "English (US)"
check_layout "us,fr group 1" 52 z 25 none
use_group 1 French
check_layout "us,fr group 2" "${fixed[@]}" 25 z 38 q 40 d 39 s 52 none 24 none

# 5. The switch is followed at once: within one run of polls, with no event
#    pumped, the group goes back to US and the key by the left Shift is Z.
watch_start
zz_lock_group 0
xdotool keydown 52
watch_seen z "the key by the left Shift right after the switch back to US"
xdotool keyup 52
out=$(watch_stop)
echo "us,fr switched back during the polls: $out"
settle_all z "us,fr switched back, once the events came"

# 6. A layout with no Latin letters takes them from the setting's Latin
#    layout: "us,ru" with Russian active reads them at the US places ...
use_layout -layout us,ru
use_group 1 Russian
check_layout "us,ru group 2" "${fixed[@]}" 24 q 52 z 40 d 39 s 25 none 38 none
# ... "fr,ru" at the French places ...
use_layout -layout fr,ru
use_group 1 Russian
check_layout "fr,ru group 2" 25 z 38 q 52 none
# ... and Russian alone, or Greek alone, at the US places.
for alone in ru gr; do
    use_layout -layout "$alone"
    check_layout "$alone" "${fixed[@]}" 24 q 52 z 40 d 39 s 25 none
done

# 7. A tap the keymap missed (nobody polled while it lasted: the probe
#    only waits on its input) reaches the game through its key event: the
#    event latch takes the same key as the keymap, also where the layout
#    types a Cyrillic letter there.
xdotool key 52
out=$(settle_until z "a missed tap under Greek")
echo "gr, a tap seen by its event: $out"
[ "$(hits "$out" z)" -eq 1 ] || zz_fail "a missed tap under Greek was not seen once: $out"
only "$out" z "a missed tap under Greek"

send quit
echo "PASS"
