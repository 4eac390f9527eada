#!/usr/bin/env bash
# One-player rounds on "Croix" at each difficulty, on a real display, read
# off screenshots taken as the round runs: the walls stay black (no worm
# ever enters one), the computer worm moves, it never loses its tail while
# a free cell lay beside its head, "Facile" keeps it on its start line
# along the bottom edge, "Tres difficile" takes the direction with the most
# room at every step, where "Facile" would not have, and "Bizarre" makes it
# turn at nearly every step.
# The player's worm is kept alive by a small autopilot.
# Usage: test_play_computer.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

# After every look: exactly the terrain's walls are black.
walls_intact() { zz_walls_intact croix; }

# A field of the computer worm's track line: "cells", "turns", ...
field() { tr ' ' '\n' <<<"$track" | sed -n "s/^$1=//p"; }

# The running round ended: by its boxes when it is over, else abandoned.
end_round() {
    if [ -n "$ended" ]; then
        # The round's result, and a "Passage de niveau :" when the player won.
        zz_answer_all
        zz_menu alt+p Return  # "&Nouvelle Partie": the difficulty menu opens again
    else
        zz_abandon_round
    fi
}

zz_start_display
zz_start_game
zz_menu alt+t Down Down Down Return  # "Croix"
zz_slowest                           # 0.3 s a tick: every step seen
zz_look_walls terrain croix

# Plays the round for up to $1 seconds, 4 at a time, until the command
# given holds on what has been seen (none: the whole time); sets grids,
# plans, ended and last.
watch_round() {
    local until=$((SECONDS + $1)) first=$((ZZ_RUN + 1)) i
    shift
    ended=
    while :; do
        zz_fly 4 walls_intact || ended=1
        last=$ZZ_RUN
        grids=()
        for i in $(seq "$first" "$last"); do grids+=("$ZZ_TMP/$(printf 'run-%04d' "$i").grid"); done
        plans=$(zz_cells plans "${grids[@]}")
        [ -z "$ended" ] && [ "$SECONDS" -lt "$until" ] || return 0
        [ $# = 0 ] || ! "$@" || return 0
    done
}
# Whether worm 2 has been seen at a step where "Facile" would have gone
# elsewhere, or at a step off its plan.
decided() { [[ $plans != *" deciding=0 wrong=0" ]]; }

# The test's own limit, well inside the one ctest gives it
# (ZZ_TEST_TIMEOUT): three quarters of it, the rest for the set-up and the
# ending. Each difficulty gets what is left of it over the difficulties
# still to judge, and plays rounds again only within that share.
budget_end=$((${ZZ_TEST_TIMEOUT:-300} * 3 / 4))
levels_left=3
# Steps of the Tres difficile computer worm where Facile would have gone
# elsewhere, over all its rounds: one is enough, in any round.
deciding_seen=0

# difficulty name, Down presses in "&Niveau", seconds a round is watched at
# most, and what ends the watch before
for level in "Facile 0 8" "Tres_difficile 1 40 decided" "Bizarre 2 8"; do
    read -r name downs seconds until_seen <<<"$level"
    keys=(alt+n)
    for _ in $(seq "$downs"); do keys+=(Down); done
    zz_menu "${keys[@]}" Return
    share=$(((budget_end - SECONDS) / levels_left))
    level_end=$((SECONDS + share))
    levels_left=$((levels_left - 1))
    # A round that shows too little to judge (over before the computer worm
    # got going, the player's worm in the way of what is checked) is played
    # again, from a new game; five such rounds, or the level's share of
    # the time spent, fail.
    verdict=
    played=0
    for attempt in 1 2 3 4 5; do
        if [ "$attempt" != 1 ]; then
            [ "$SECONDS" -lt "$level_end" ] || break
            end_round
        fi
        played=$attempt
        zz_play
        watch=$seconds
        [ $((level_end - SECONDS)) -ge "$watch" ] || watch=$((level_end - SECONDS))
        [ "$watch" -ge 4 ] || watch=4
        # shellcheck disable=SC2086 # no word or one
        watch_round "$watch" $until_seen
        track=$(zz_cells track "${grids[@]}" | grep '^2 ' || true)
        zz_log "$name: ${#grids[@]} looks, ${ended:+round over, }worm $track; steps against the plan: $plans"
        cells=$(field cells)
        if [ "${cells:-0}" -lt 6 ]; then
            [ -n "$ended" ] || zz_fail "$name: the computer worm's head went through ${cells:-no} cells only"
            verdict="the round was over before the worm went 6 cells"
            continue
        fi
        drops=$(field drops)
        [ "$drops" = 0 ] || zz_fail "$name: the computer worm lost its tail $drops times with a way out beside it"
        verdict=
        case $name in
            Tres_difficile)
                # Every step from the board of one tick to the next follows
                # the planning (the most room of straight on and the sides).
                # Only the steps where "Facile" would have gone elsewhere can
                # tell the two apart: a round counts once it had one. Its
                # round is watched until then, 40 s at most: along the edges
                # "Facile" goes the same way.
                [[ $plans == *" wrong=0" ]] ||
                    zz_fail "Tres difficile: the computer worm left the plan of the most room: ${plans#* wrong=}"
                deciding_seen=$((deciding_seen + $(sed -n 's/.* deciding=\([0-9]*\).*/\1/p' <<<"$plans")))
                [ "$deciding_seen" -gt 0 ] ||
                    verdict="no step where Facile would have gone elsewhere ($plans)"
                ;;
            Facile)
                # From the bottom-right corner it wants "left" all the time,
                # and only a worm in its way along the edge makes it leave
                # it. So the looks are judged up to the first one where the
                # player's worm touches that line: the computer worm must
                # have kept to the line until then, and gone far enough
                # along it to tell.
                judged=()
                for grid in "${grids[@]}"; do
                    awk '(FNR == 20 && /[1a]/) || /^[1a]/ { seen = 1 } END { exit !seen }' "$grid" && break
                    judged+=("$grid")
                done
                if [ "${#judged[@]}" = 0 ] || [ "$(zz_count "${judged[-1]}" 2b)" -lt 6 ]; then
                    verdict="the player's worm came onto the start line before the computer worm went 6 cells along it"
                else
                    ZZ_GRID=${judged[-1]}
                    bad=$(zz_where "$ZZ_GRID" 2b | awk '$2 != 20 && $1 != 1' | sed -n 1,3p | tr '\n' ' ')
                    [ -z "$bad" ] || zz_fail "Facile: the computer worm left its start line at $bad (look ${#judged[@]} of ${#grids[@]}, the last before the player's worm came near)"
                    zz_log "Facile: judged on ${#judged[@]} of ${#grids[@]} looks"
                fi
                ;;
            Bizarre)
                # It turns at every step a side cell allows: only the steps
                # straight on that had a free cell beside the head count
                # against it (a worm along a border beside another one has
                # none).
                turns=$(field turns)
                free_straight=$(field free_straight)
                if [ $((turns + free_straight)) -lt 4 ]; then
                    verdict="only $turns turns and $free_straight steps straight on with a side free"
                else
                    [ "$turns" -gt $((3 * free_straight)) ] ||
                        zz_fail "Bizarre: $turns turns for $free_straight steps straight on with a free cell beside"
                fi
                ;;
        esac
        [ -z "$verdict" ] && break
        zz_log "$name: cannot judge this round ($verdict): playing again"
    done
    zz_keep "$ZZ_TMP/$(printf 'run-%04d' "$last").ppm" "$name"
    [ -z "$verdict" ] ||
        zz_fail "$name: $played rounds in its $share s could not be judged; the last: $verdict"
    end_round
    zz_look reset
    walls_intact
done
zz_quit_yes
echo "PASS"
