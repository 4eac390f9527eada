#!/usr/bin/env bash
# A whole visit, with real X input only: the presentation, a click, the
# terrain "Carré" chosen from the menu bar with the mouse, two players,
# "Jouer", both worms steered, Escape, "Reprendre", the round played out
# and its box answered, then a close request answered No (the game stays)
# and one answered Yes: the program ends with status 0. Every screenshot of
# the board shows Carré's 56 wall cells black, and no other cell black.
# Usage: test_play_journey.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

# After every look: exactly Carré's walls are black.
walls_intact() { zz_walls_intact carre; }

pixel() {  # "r,g,b" of a client-area pixel of a shot
    convert "$1" -crop "1x1+$2+$((ZZ_TOP + $3))" -depth 8 txt:- | sed -n 's/^[^(]*(\([0-9,]*\)).*/\1/p'
}

zz_start_display
zz_start_game  # the presentation alone, clicked, gone; Form1 shown

# "&Terrain" opened by a click on the menu bar, "Carré" chosen in it.
xdotool mousemove --window "$ZZ_FORM1" 79 $((ZZ_TOP / 2)) click 1
sleep 0.3
xdotool key --delay 60 Down Down Down Return  # the open menu has the keyboard
zz_look_walls terrain carre
zz_keep "$ZZ_TMP/terrain.ppm" terrain
# The frame: a black band round the board, a white line inside it on all
# four sides, then the board's black border.
for p in "15 240" "645 240" "330 15" "330 445" "15 15" "645 445" "28 240" "631 240" "330 28" \
    "330 431" "30 240" "629 240" "330 30" "330 429"; do
    read -r x y <<<"$p"
    [ "$(pixel "$ZZ_TMP/terrain.ppm" "$x" "$y")" = "0,0,0" ] || zz_fail "the frame is not black at ($x, $y)"
done
for p in "29 240" "630 240" "330 29" "330 430" "31 240" "628 240" "330 31" "330 428"; do
    read -r x y <<<"$p"
    [ "$(pixel "$ZZ_TMP/terrain.ppm" "$x" "$y")" = "255,255,255" ] ||
        zz_fail "no white line or free board at ($x, $y)"
done

zz_click "${ZZ_OPTION2[@]}"
zz_slower 5

# Turns each worm once, away from walls; returns 1 if the round ended first.
steer_both() {
    local c r up down vkey
    read -r c r <<<"$(zz_head 1)"
    up=$(zz_cell_at "$c" $((r - 1)))
    down=$(zz_cell_at "$c" $((r + 1)))
    # Away from the nearer edge, unless only the other way is open now; a
    # turn into a wall waits for the next gap.
    if [ "$r" -gt 10 ]; then vkey=Up; else vkey=Down; fi
    if [ "$vkey" = Up ] && [ "$up" != . ] && [ "$down" = . ]; then vkey=Down; fi
    if [ "$vkey" = Down ] && [ "$down" != . ] && [ "$up" = . ]; then vkey=Up; fi
    if [ "$vkey" = Up ]; then
        zz_expect_turn 1 Up 0 -1 1 "blue Up" 8 || return 1
    else
        zz_expect_turn 1 Down 0 1 1 "blue Down" 8 || return 1
    fi
    walls_intact
    # Green, along the bottom edge: a turn up waits for the gap in the ring.
    zz_expect_turn 2 w 0 -1 1 "green W (AZERTY's Z place)" 8 || return 1
    walls_intact
    zz_expect_turn 2 a -1 0 1 "green A (AZERTY's Q place)" || return 1
    walls_intact
}
# Then Escape, after two ticks measured: the button reads "Reprendre", and
# the board stands still for as long as three such ticks.
steered=
for round in 1 2 3 4 5 6; do
    zz_play
    zz_log "round $round: blue starts at $(zz_head 1)"
    if steer_both && zz_keep "$ZZ_TMP/now.ppm" steered && zz_tick_span 2 && zz_pause; then
        steered=1
        break
    fi
    zz_answer 'fin du jeu :'
done
[ -n "$steered" ] || zz_fail "six rounds ended before the worms could be steered and the round paused"
walls_intact
zz_keep "$ZZ_TMP/paused.ppm" paused
zz_still "the pause"
zz_click "${ZZ_JOUER[@]}"

# The round to its end, walls checked on every look.
zz_fly 60 walls_intact nopilot && zz_fail "the round did not end within a minute"
zz_keep "$ZZ_TMP/$(printf 'run-%04d' "$ZZ_RUN").ppm" last
zz_answer 'fin du jeu :'
zz_look after
walls_intact

# Close, No: the stay box, and the game as it was. What No might do late
# would come before what the game does next: the rules window, opened and
# closed, is that next thing, and the game is judged after it.
zz_close_request "$ZZ_FORM1"
zz_answer 'Mauvais joueur !' Return  # No is the default button
zz_answer 'Vive Zigzard 2 !'
zz_keys alt+p r
zz_close_request "$(zz_wait_window 'Règles')"
zz_wait_gone 'Règles'
zz_running || zz_fail "No ended the program"
[ "$(zz_names)" = 'Zigzard 2' ] || zz_fail "after No: $(zz_names | tr '\n' '|')"
zz_look stayed
cmp -s "$ZZ_TMP/after.grid" "$ZZ_GRID" || zz_fail "the board changed after No"
zz_caption
zz_reads Jouer || zz_fail "the button does not read 'Jouer' after No ($ZZ_CAPTION_WIDTH px, darkest $ZZ_CAPTION_DARK)"

# Close, Yes: the farewell box, and the end with status 0.
zz_quit_yes
echo "PASS"
