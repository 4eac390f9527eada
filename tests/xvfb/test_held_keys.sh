#!/usr/bin/env bash
# Escape as people press it: held from 0.08 s to past the autorepeat delay,
# and tapped again during the pause. Each press pauses the round once, and
# one click on "Reprendre" goes on with the round, however long Escape was
# held and whatever was typed during the pause; Escape held to answer the
# leaving dialog "Non" is the dialog's, and the round goes on. Judged from the game's own
# log: its ticks, and its word each time the round stands still (a pause,
# a box) or reads the keys again.
# ZZ_REPS=n plays each case n times (1 by default).
# Usage: test_held_keys.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

export QT_LOGGING_RULES=zigzard.platform=true
zz_start_display
zz_start_game
zz_click "${ZZ_OPTION2[@]}"  # two players: nobody steers
log=$(zz_game_log)
case ${ZIGZARD_KEYS:-} in
    keymap) path='keys: keymap queries' ;;
    *) path='keys: raw key events' ;;
esac
grep -q "$path" "$log" || zz_fail "the game does not say '$path': $(grep 'zigzard.platform: keys:' "$log" | head -n2)"

# Times the round stood still so far.
stood() { grep -c 'keys: the round stands still' "$log" || true; }

# Waits (30 s at most) until the button reads "Reprendre": the round is
# paused. Returns 1 when a box showed: the round ended by itself.
paused() {
    local until=$((SECONDS + 30))
    while :; do
        zz_look paused
        [ "$ZZ_LOOK_BOXES" = 0 ] || return 1
        zz_caption
        zz_reads Reprendre && return 0
        [ "$SECONDS" -le "$until" ] || zz_fail "$1: not paused 30 s after Escape"
        sleep 0.02
    done
}

# One case: Escape held <hold> seconds in a running round, then <extra>
# ("tap": Escape tapped again once paused), "Reprendre", and the round must
# go on for four ticks without standing still again. Returns 1 when the
# round ended by itself, which tells nothing.
escape_case() {
    local what=$1 hold=$2 extra=$3 before tick0 tick
    zz_tick_span 2 || return 1
    before=$(stood)
    xdotool keydown Escape sleep "$hold" keyup Escape
    paused "$what" || return 1
    if [ "$extra" = tap ]; then
        xdotool keydown Escape sleep 0.02 keyup Escape
        paused "$what" || return 1
    fi
    [ "$(stood)" = $((before + 1)) ] ||
        zz_fail "$what: the round stood still $(($(stood) - before)) times for one press"
    tick0=$(zz_tick)
    before=$(stood)
    zz_click "${ZZ_JOUER[@]}"
    while tick=$(zz_tick) && [ "$tick" -lt $((tick0 + 4)) ]; do
        if [ "$(stood)" != "$before" ]; then
            [ -z "$(zz_boxes)" ] || return 1  # over in the tick under way
            zz_look repaused
            zz_fail "$what: after one click on 'Reprendre' the round paused again after $((tick - tick0)) ticks"
        fi
        sleep 0.02
    done
    zz_log "$what: paused once, went on after one click"
}

# The leaving dialog in the middle of a round, answered "Non" with Escape
# held <hold> seconds, and the box after it: the press is the box's, and the
# round goes on for four ticks without standing still again. Returns 1 when the round ended
# by itself.
box_case() {
    local what=$1 hold=$2 before tick0 tick box
    zz_tick_span 2 || return 1
    before=$(stood)
    zz_close_request "$ZZ_FORM1"
    box=$(zz_wait_window 'Mauvais joueur !' 30)
    xdotool windowfocus --sync "$box" keydown Escape sleep "$hold" keyup Escape
    zz_wait_gone 'Mauvais joueur !'
    zz_answer 'Vive Zigzard 2 !'  # the box after "Non"
    tick0=$(zz_tick)
    while tick=$(zz_tick) && [ "$tick" -lt $((tick0 + 4)) ]; do
        if [ "$(stood)" -gt $((before + 2)) ]; then
            [ -z "$(zz_boxes)" ] || return 1
            zz_look repaused
            zz_fail "$what: after the box the round stood still again after $((tick - tick0)) ticks"
        fi
        sleep 0.02
    done
    zz_log "$what: the round went on after the box"
}

for _ in $(seq "${ZZ_REPS:-1}"); do
    while IFS='|' read -r -u 3 what hold extra; do
        for try in $(seq 10); do
            zz_play
            if { [ "$extra" = box ] && box_case "$what" "$hold"; } ||
                { [ "$extra" != box ] && escape_case "$what" "$hold" "$extra"; }; then
                zz_abandon_round
                continue 2
            fi
            zz_log "$what: the round ended by itself (try $try), another round"
            zz_answer_all
        done
        zz_fail "$what: ten rounds ended by themselves"
    done 3<<'EOF_CASES'
Escape held 0.08 s|0.08|
Escape held 0.15 s|0.15|
Escape held 0.4 s|0.4|
Escape held 1 s, past the autorepeat delay|1.0|
Escape held 0.15 s, tapped again in the pause|0.15|tap
the leaving dialog answered with Escape held 0.4 s|0.4|box
EOF_CASES
done
# Typing in another program, between rounds and during a round the game
# has not the focus of: none of it reaches the game's connection, so none
# is dropped when the game reads the keys again (a key or two in flight at
# the pause may be).
zz_other_window
typed() {
    xdotool windowfocus --sync "$ZZ_OTHER"
    xdotool type --delay 1 "$(printf 'zqsd%.0s' $(seq 250))"
}
dropped() { sed -n 's/.*keys: \([0-9]*\) key events from before.*/\1/p' "$log" | awk '{ n += $1 } END { print n + 0 }'; }
before=$(dropped)
typed  # between rounds
zz_play
typed  # in a round, the game in the background
xdotool windowfocus --sync "$ZZ_FORM1"
zz_tick_span 2 || true  # the round read the keys again, or ended meanwhile
[ $(($(dropped) - before)) -lt 10 ] ||
    zz_fail "2000 keys typed in another program: $(($(dropped) - before)) reached the game's connection"
zz_log "2000 keys typed in another program: $(($(dropped) - before)) reached the game"
echo "PASS"
