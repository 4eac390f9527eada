#!/usr/bin/env bash
# The three timed modes in one-player rounds on "Croix", every 5 s, on a
# real display and read off screenshots: with all three on, the blue and
# green colours change bodies, a flame appears on a free cell and the walls
# move ("Aléatoire"); with the walls alone ("Régulier") they move twice,
# every 5 s.
# All along, the board shows the terrain's 82 black wall cells, no more, no
# fewer, until a worm takes the fire (it may then burn through a wall).
# The player's worm is kept alive by the autopilot.
# Usage: test_play_modes.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

zz_start_display
zz_start_game
zz_menu alt+t Down Down Down Return                  # "Croix"
zz_slowest
zz_menu alt+m Right Return                           # "&Inversion" > "Toutes les 5s"
zz_menu alt+m Right Down Down Down Return            #   "Afficher le compteur"
zz_menu alt+m Down Right Return                      # "&Murs" > "Toutes les 5s"
zz_menu alt+m Down Right Down Down Down Return       #   "Afficher le compteur"
zz_menu alt+m Down Down Right Return                 # "&Feu" > "Toutes les 5s"
zz_click "${ZZ_CHECK1[@]}"
zz_click "${ZZ_CHECK2[@]}"
zz_click "${ZZ_CHECK3[@]}"
zz_look_walls setup croix
zz_keep "$ZZ_TMP/setup.ppm" setup
walls0=$ZZ_TMP/walls0
zz_where "$ZZ_GRID" '#' >"$walls0"
nwalls=$(wc -l <"$walls0")

# After every look: 82 black cells, until a worm is seen on a cell that
# showed the flame in the look before. A paint caught half done can show a
# wall in two places or none for a moment: look again before failing.
flame_at=
fire_taken=
walls_moved=
flame_seen=
count_walls() {
    local n tries=0 f
    if [ -n "$flame_at" ] && [ -z "$fire_taken" ]; then
        read -r c r <<<"$flame_at"
        f=$(zz_cell_at "$c" "$r")
        case $f in [1-8a-h]) fire_taken=1; zz_log "a worm took the flame at ($flame_at)" ;; esac
    fi
    if [ -z "$flame_seen" ] && [ "$(zz_count "$ZZ_GRID" F)" -gt 0 ]; then
        flame_seen=$ZZ_RUN
        zz_keep "${ZZ_GRID%.grid}.ppm" flame
    fi
    flame_at=$(zz_where "$ZZ_GRID" F | sed -n 1p)
    [ -n "$fire_taken" ] && return 0
    while n=$(zz_count "$ZZ_GRID" '#'); [ "$n" != "$nwalls" ]; do
        tries=$((tries + 1))
        [ "$tries" -le 3 ] || zz_fail "the board shows $n black wall cells, not $nwalls"
        sleep 0.05
        zz_look "$(printf 'run-%04d' "$ZZ_RUN")"
    done
    if [ -z "$walls_moved" ] && ! cmp -s <(zz_where "$ZZ_GRID" '#') "$walls0"; then
        walls_moved=$ZZ_RUN
        zz_keep "${ZZ_GRID%.grid}.ppm" walls-moved
    fi
}

grids_from() {
    local i
    for i in $(seq "$1" "$ZZ_RUN"); do echo "$ZZ_TMP/$(printf 'run-%04d' "$i").grid"; done
}

# A round can end early (a moved wall may land right in front of a head):
# then a new game is begun and what was seen so far counts.
new_game_if_over() {
    [ -n "$ended" ] || return 0
    zz_answer_all
    zz_menu alt+p Return
}

# --- all three modes, walls "Aléatoire"
swap=
for _ in 1 2 3; do
    zz_play
    flame_at=
    fire_taken=
    first=$((ZZ_RUN + 1))
    ended=
    zz_fly 12 count_walls || ended=1
    mapfile -t grids < <(grids_from "$first")
    found=$(zz_cells swaps "${grids[@]}")
    found=${found%%$'\n'*}
    zz_log "all modes: ${#grids[@]} looks; swap at look ${found:-none}, flame at ${flame_seen:-none}," \
        "walls moved at ${walls_moved:-none}${fire_taken:+, fire taken}${ended:+, round over}"
    if [ -n "$found" ] && [ -z "$swap" ]; then
        swap=$found
        zz_keep "${grids[$((swap - 1))]%.grid}.ppm" swap-before
        zz_keep "${grids[$swap]%.grid}.ppm" swap-after
    fi
    [ -n "$swap" ] && [ -n "$flame_seen" ] && [ -n "$walls_moved" ] && break
    [ -n "$ended" ] || break
    new_game_if_over
done
[ -n "$swap" ] || zz_fail "no swap of the blue and green worms seen"
[ -n "$flame_seen" ] || zz_fail "no flame seen"
[ -n "$walls_moved" ] || zz_fail "the walls did not move"
if [ -n "$ended" ]; then new_game_if_over; else zz_abandon_round; fi

# --- the walls alone, "Régulier"
zz_click "${ZZ_CHECK1[@]}"
zz_click "${ZZ_CHECK3[@]}"
zz_menu alt+m Down Right Down Down Down Down Right Down Return  # "Décalage" > "Régulier"
walls_as_at_first() { cmp -s <(zz_where "$ZZ_GRID" '#') "$walls0"; }
zz_look_until setup2 walls_as_at_first || zz_fail "a new game does not show Croix's walls again"
walls_moved=
flame_seen=
# Every move of the walls, as "earliest latest first last": in
# microseconds, after the look before it began and before the look that
# shows it ended; in the game's ticks, the tick it came in lies between
# first and last (the look before was grabbed before its paint, so after
# tick first - 1 at most; the look that shows it after the paint, so after
# tick last - 1 at least).
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }
moves=()
seen_walls=
seen_at=
seen_tick=
track_moves() {
    count_walls
    local walls before after
    walls=$(zz_where "$ZZ_GRID" '#')
    read -r before after <"${ZZ_GRID%.grid}.ticks"
    if [ -n "$seen_walls" ] && [ "$walls" != "$seen_walls" ]; then
        moves+=("$seen_at $(now_us) $((seen_tick + 1)) $((after + 1))")
    fi
    seen_walls=$walls
    seen_at=$ZZ_LOOK_AT
    seen_tick=$before
}
# The moves from when the round showed: "5612-5660 ms (ticks 17-18) ...".
moves_said() {
    local m e l f t out=
    for m in "${moves[@]}"; do
        read -r e l f t <<<"$m"
        out+="$(((e - begun) / 1000))-$(((l - begun) / 1000)) ms (ticks $((f - begun_tick))-$((t - begun_tick))) "
    done
    echo "${out:-none}"
}
# "Toutes les 5s", by the game's clock from the start of the round and
# then from each move: a move comes 5 s after the one before at the
# earliest, in real time (a loaded machine only makes it later), and at the
# latest in the first tick that ends after those 5 s, counted in the
# game's ticks (a loaded machine only makes ticks longer, and fewer): at
# ZZ_TICK_MS a tick, 5 s is 5000 / ZZ_TICK_MS ticks, given four more for a
# tick caught up after a late one, the tick under way and the looks.
regular() {
    local i=0 e l f t pe pt gap most=$((5000 / ZZ_TICK_MS + 4))
    for m in "${moves[@]}"; do
        read -r e l f t <<<"$m"
        if [ "$i" = 0 ]; then
            gap=$(((l - clicked) / 1000))
            [ "$gap" -ge 5000 ] || zz_fail "Régulier: the walls moved ${gap} ms after 'Jouer' at the latest, before their 5 s"
            gap=$((f - begun_tick))
            [ "$gap" -le "$most" ] || zz_fail "Régulier: the walls first moved $gap ticks into the round at the fewest, not in the first tick after 5 s ($most ticks at most)"
        else
            gap=$(((l - pe) / 1000))
            [ "$gap" -ge 5000 ] || zz_fail "Régulier: move $((i + 1)) came ${gap} ms after move $i at the latest, before 5 s (moves from the round: $(moves_said))"
            gap=$((f - pt))
            [ "$gap" -le "$most" ] || zz_fail "Régulier: move $((i + 1)) came $gap ticks after move $i at the fewest, not in the first tick after 5 s ($most ticks at most; moves from the round: $(moves_said))"
        fi
        pe=$e
        pt=$t
        i=$((i + 1))
    done
}
for _ in 1 2 3; do
    clicked=$(now_us)
    zz_play
    begun=$(now_us)
    begun_tick=$(zz_tick)  # the round was under way by then
    flame_at=
    fire_taken=
    first=$((ZZ_RUN + 1))
    ended=
    moves=()
    seen_walls=
    # Two moves take 10 s from the round's start: watched for 15 s.
    zz_fly 15 track_moves || ended=1
    zz_log "walls alone: $((ZZ_RUN - first + 1)) looks, moves from the round: $(moves_said)${ended:+, round over}"
    [ -z "$flame_seen" ] || zz_fail "a flame with the fire mode off"
    mapfile -t grids < <(grids_from "$first")
    [ -z "$(zz_cells swaps "${grids[@]}")" ] || zz_fail "a swap with the inversion mode off"
    regular
    [ "${#moves[@]}" -ge 2 ] && break
    [ -n "$ended" ] || zz_fail "the walls moved ${#moves[@]} time(s) in 15 s of Régulier, not every 5 s"
    new_game_if_over
done
[ "${#moves[@]}" -ge 2 ] || zz_fail "three rounds of Régulier ended before the walls moved twice"
zz_keep "$ZZ_TMP/$(printf 'run-%04d' "$ZZ_RUN").ppm" regular
new_game_if_over
zz_quit_yes
echo "PASS"
