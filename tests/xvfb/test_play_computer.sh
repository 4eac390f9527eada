#!/usr/bin/env bash
# One-player rounds on "Croix" at each difficulty, on a real display, read
# off screenshots taken as the round runs: the walls stay black (no worm
# ever enters one), the computer worm moves, it never loses its tail while
# a free cell lay beside its head, "Facile" keeps it on its start line
# along the bottom edge, and "Bizarre" makes it turn at nearly every step.
# The player's worm is kept alive by a small autopilot.
# Usage: test_play_computer.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

# The walls of "Croix", as the screen must show them: "column row" lines.
croix_walls() {
    local c r
    for c in 2 3 4 27 28 29; do echo "$c 2"; echo "$c 19"; done
    echo "2 3"; echo "29 3"
    for r in 17 18; do echo "2 $r"; echo "29 $r"; done
    for r in 3 4 5 6 7 8 13 14 15 16 17 18; do echo "13 $r"; echo "18 $r"; done
    for c in 3 4 5 6 7 8 9 10 11 12 19 20 21 22 23 24 25 26 27 28; do echo "$c 8"; echo "$c 13"; done
}
croix_walls | sort -n -k1,1 -k2,2 >"$ZZ_TMP/croix.walls"
[ "$(wc -l <"$ZZ_TMP/croix.walls")" = 82 ] || zz_fail "the wall list has $(wc -l <"$ZZ_TMP/croix.walls") cells"

# After every look: exactly the terrain's walls are black.
walls_intact() {
    zz_where "$ZZ_GRID" '#' | sort -n -k1,1 -k2,2 >"$ZZ_TMP/seen.walls"
    if ! cmp -s "$ZZ_TMP/croix.walls" "$ZZ_TMP/seen.walls"; then
        zz_keep "${ZZ_GRID%.grid}.ppm" failure-walls
        zz_fail "walls changed: $(diff "$ZZ_TMP/croix.walls" "$ZZ_TMP/seen.walls" | grep '^[<>]' | tr '\n' ' ')"
    fi
}

zz_start_display
zz_start_game
zz_menu alt+t Down Down Down Return  # "Croix"
zz_slowest                           # 0.3 s a tick: every step seen
zz_look terrain
walls_intact

# difficulty name, Down presses in "&Niveau"
for level in "Facile 0" "Tres_difficile 1" "Bizarre 2"; do
    read -r name downs <<<"$level"
    keys=(alt+n)
    for _ in $(seq "$downs"); do keys+=(Down); done
    zz_menu "${keys[@]}" Return
    # A round over before the computer worm got going (the player's worm
    # can start facing a wall) is played again, from a new game.
    for attempt in 1 2 3; do
        zz_play
        first=$((ZZ_RUN + 1))
        zz_fly 8 walls_intact && ended= || ended=1
        last=$ZZ_RUN
        grids=()
        for i in $(seq "$first" "$last"); do grids+=("$ZZ_TMP/$(printf 'run-%04d' "$i").grid"); done
        track=$(zz_cells track "${grids[@]}" | grep '^2 ' || true)
        zz_log "$name: ${#grids[@]} looks, ${ended:+round over, }worm $track"
        cells=$(sed -n 's/.*cells=\([0-9]*\).*/\1/p' <<<"$track")
        [ "${cells:-0}" -ge 6 ] && break
        [ -n "$ended" ] || zz_fail "$name: the computer worm's head went through ${cells:-no} cells only"
        zz_answer_all
        zz_menu alt+p Return
        ended=
    done
    zz_keep "$ZZ_TMP/$(printf 'run-%04d' "$last").ppm" "$name"
    [ "${cells:-0}" -ge 6 ] || zz_fail "$name: three rounds too short to watch"
    straight=$(sed 's/.*straight=\([0-9]*\).*/\1/' <<<"$track")
    turns=$(sed 's/.*turns=\([0-9]*\).*/\1/' <<<"$track")
    drops=$(sed 's/.*drops=\([0-9]*\).*/\1/' <<<"$track")
    [ "$drops" = 0 ] || zz_fail "$name: the computer worm lost its tail $drops times with a way out beside it"
    case $name in
        Facile)
            # From the bottom-right corner it wants "left" all the time, and
            # only a worm in its way along the edge makes it leave it.
            if awk '(FNR == 20 && /[1a]/) || /^[1a]/ { seen = 1 } END { exit !seen }' "${grids[@]}"; then
                zz_log "Facile: the player's worm came onto the start line; not checked"
            else
                bad=$(zz_where "${grids[-1]}" 2b | awk '$2 != 20 && $1 != 1' | sed -n 1,3p | tr '\n' ' ')
                [ -z "$bad" ] || zz_fail "Facile: the computer worm left its start line at $bad"
            fi
            ;;
        Bizarre)
            [ "$turns" -gt $((3 * straight)) ] ||
                zz_fail "Bizarre: $turns turns for $straight steps straight on"
            ;;
    esac
    if [ -n "$ended" ]; then
        # The round's result, and a "Passage de niveau :" when the player won.
        zz_answer_all
        zz_menu alt+p Return  # "&Nouvelle Partie": the difficulty menu opens again
    else
        zz_abandon_round
    fi
    zz_look reset
    walls_intact
done
zz_quit_yes
echo "PASS"
