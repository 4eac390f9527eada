#!/usr/bin/env bash
# A tick's moves are on the screen as soon as the worms have made them, not
# a tick later at the tick's event pump. At "lent" (0.3 s a tick), in
# two-player rounds with no key pressed, the blue worm's first three steps
# are free by the game's own rule for its start, so after the round's tick
# j it has j + 1 cells. The game logs "tick N" once tick N's moves are on
# their way to the screen: every look taken after the game told tick
# k0 + j (k0: the last tick before "Jouer"), and before it told the next
# one, must show those j + 1 cells, or j + 2 when the next tick's moves
# came in the time of the look itself. Shown only at the pump, they would
# read j cells for a whole tick. The round's first tick is left out: the
# button locked as the round starts is painted at the pump, and its cells
# wait for it there.
# Usage: test_moves_on_screen.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

WANT=12 # looks judged, over as many rounds as that takes

zz_start_display
zz_start_game
zz_click "${ZZ_OPTION2[@]}" # "2 joueurs": no computer worm, no key
zz_slowest
judged=0
seen=
for round in $(seq 6); do
    k0=$(zz_tick)
    zz_play
    until=$((SECONDS + 30))
    while :; do
        zz_look
        [ "$ZZ_LOOK_BOXES" = 0 ] || break
        read -r before after <"${ZZ_GRID%.grid}.ticks"
        j=$((before - k0))
        [ "$j" -le 3 ] || break
        if [ "$before" = "$after" ] && [ "$j" -ge 2 ]; then
            cells=$(zz_count "$ZZ_GRID" 1a)
            seen+="round $round tick $j: $cells cells; "
            if [ "$cells" != $((j + 1)) ] && [ "$cells" != $((j + 2)) ]; then
                zz_log "the board after tick $j of round $round (k0 $k0), told by the game before the look:"
                cat "$ZZ_GRID"
                zz_fail "round $round: the look after tick $j shows worm 1 with $cells cells," \
                    "not $((j + 1)) (or $((j + 2)) with the next tick's moves): the moves" \
                    "reach the screen late (looks so far: $seen)"
            fi
            judged=$((judged + 1))
        fi
        [ "$SECONDS" -le "$until" ] || zz_fail "round $round: tick $((k0 + 3)) did not come in 30 s"
    done
    zz_log "round $round judged; $judged looks so far"
    [ "$judged" -lt "$WANT" ] || break
    zz_abandon_round
done
[ "$judged" -ge 1 ] || zz_fail "no look fell inside ticks 2 and 3 of six rounds: nothing judged"
echo "judged $judged looks: $seen"
zz_quit_yes
echo "PASS"
