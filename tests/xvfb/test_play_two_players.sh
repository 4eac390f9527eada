#!/usr/bin/env bash
# A two-player round on a real display, played with xdotool and checked on
# screenshots: the arrow keys turn the blue worm, W, A, S and D (on the
# US layout: the places of AZERTY's Z, Q, S and D) the green one; Escape
# pauses (the board stands still and the button reads "Reprendre"), Return
# on the focused button resumes the same round, the round ends with its
# "fin du jeu :" box, and Return on "Jouer" starts the next round.
# Usage: test_play_two_players.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

zz_start_display
zz_start_game

zz_click "${ZZ_OPTION2[@]}"
zz_slower 5  # 20000 polls: 0.2 s a tick

# Steers both worms: each key must show on the screen as a turn of its
# worm. Returns 1 when the round ended before all turns were seen (a worm
# can start right in the other's way); the caller then plays another round.
steer_both() {
    local c r vkey vdy hkey hdx
    read -r c r <<<"$(zz_head 1)"
    # Blue: first away from the nearer edge, then toward the farther side.
    if [ "$r" -gt 10 ]; then vkey=Up vdy=-1; else vkey=Down vdy=1; fi
    if [ "$c" -le 15 ]; then hkey=Right hdx=1; else hkey=Left hdx=-1; fi
    zz_expect_turn 1 "$vkey" 0 "$vdy" 2 "blue $vkey" || return 1
    # Green starts in the bottom-right corner heading left.
    zz_expect_turn 2 w 0 -1 2 "green W (AZERTY's Z place)" || return 1
    zz_expect_turn 1 "$hkey" "$hdx" 0 2 "blue $hkey" || return 1
    zz_expect_turn 2 a -1 0 2 "green A (AZERTY's Q place)" || return 1
    zz_expect_turn 2 s 0 1 1 "green S" || return 1
    zz_expect_turn 2 d 1 0 1 "green D" || return 1
    zz_keep "$ZZ_TMP/now.ppm" steered
}

# Escape pauses, "Reprendre" resumes: checked on a round whose worms were
# steered. Returns 1 when the round ended on its own meanwhile (a worm
# facing an edge or the other worm dies at the next tick): what the screen
# showed then cannot tell a pause or a resume from the end of the round.
pause_and_resume() {
    # Escape: the tick ends, then the board stands still, for as long as the
    # ticks before it took, and the button reads "Reprendre", enabled.
    zz_tick_span 2 || return 1
    zz_pause || return 1 # it ended in the tick under way
    zz_keep "$ZZ_TMP/paused.ppm" paused
    zz_log "paused caption: $ZZ_CAPTION_WIDTH px wide, darkest $ZZ_CAPTION_DARK"
    zz_still "the pause"
    [ -z "$(zz_boxes)" ] || zz_fail "a box during the pause: $(zz_boxes)"
    blue_paused=$(zz_head 1)
    green_paused=$(zz_head 2)

    # "Reprendre", pressed with Return: the same round goes on. The worms
    # move on from where they stood: every cell they held is still theirs
    # but for a tail cell a tick each, their heads a cell a tick on, for as
    # many ticks (0.2 s) as can have passed by the end of the look.
    local t0 ticks
    t0=$(date +%s%N)
    zz_keys Return  # the pause gave "Reprendre" the focus
    resumed=
    for _ in $(seq 60); do
        zz_look resumed
        if ! cmp -s "$ZZ_TMP/paused.grid" "$ZZ_GRID"; then resumed=1; break; fi
        sleep 0.03
    done
    [ -n "$resumed" ] || zz_fail "the round did not go on after Reprendre"
    ticks=$((($(date +%s%N) - t0) / 200000000 + 1))
    # A box, now or a moment later: the round ended at its first tick.
    [ -n "$(zz_boxes)" ] && return 1
    sleep 0.3
    [ -n "$(zz_boxes)" ] && return 1
    zz_keep "$ZZ_TMP/resumed.ppm" resumed
    read -r _ _ dark <<<"$(zz_button_ink "$ZZ_TMP/resumed.ppm")"
    [ "$dark" -ge 100 ] || zz_fail "the button is still enabled in the resumed round"
    "$ZZ_PY" - "$ZZ_TMP/paused.grid" "$ZZ_GRID" "$ticks" <<'EOF' || zz_fail "the resumed board is not the paused one moved on ($ticks ticks at most)"
import sys
before = open(sys.argv[1]).read().split()
after = open(sys.argv[2]).read().split()
kept = lost = 0
for r in range(20):
    for c in range(30):
        b, a = before[r][c], after[r][c]
        if b == "#" and a != "#":
            sys.exit(f"wall ({c + 1}, {r + 1}) gone")
        if b in "1a":
            kept += a in "1a"
            lost += a not in "1a"
        if b in "2b":
            kept += a in "2b"
            lost += a not in "2b"
# A blocked worm loses its tail cell per tick; nothing else goes.
if lost > 2 * int(sys.argv[3]) or kept < 10:
    sys.exit(f"{kept} worm cells kept, {lost} lost")
EOF
    for worm in 1 2; do
        old=$blue_paused
        [ "$worm" = 2 ] && old=$green_paused
        new=$(zz_head "$worm")
        read -r oc or <<<"$old"
        read -r nc nr <<<"${new:-0 0}"
        d=$(((nc > oc ? nc - oc : oc - nc) + (nr > or ? nr - or : or - nr)))
        [ "$d" -le "$ticks" ] || zz_fail "worm $worm's head went from $old to $new in $ticks ticks at most"
    done
    zz_log "resumed: blue $blue_paused -> $(zz_head 1), green $green_paused -> $(zz_head 2)"
}

judged=
for round in 1 2 3 4 5 6; do
    zz_play
    [ "$(zz_count "$ZZ_GRID" 2)" = 1 ] || zz_fail "no green head at the start"
    read -r c r <<<"$(zz_head 2)"
    { [ "$r" = 20 ] && [ "$c" -ge 27 ]; } || zz_fail "the green worm starts at ($c, $r), not in the bottom-right corner"
    zz_log "round $round: blue starts at $(zz_head 1)"
    if ! steer_both; then
        zz_log "round $round ended before every turn was seen: $(zz_boxes)"
    elif ! pause_and_resume; then
        zz_log "round $round ended by itself around the pause: $(zz_boxes); playing again"
    else
        judged=$round
        break
    fi
    zz_answer 'fin du jeu :'
done
[ -n "$judged" ] || zz_fail "six rounds ended before the worms could be steered, paused and resumed"

# Left alone, the worms run into the edges and die: the round's box.
box=$(zz_wait_window 'fin du jeu :' 40)
[ "$(zz_boxes)" = 'fin du jeu :' ] || zz_fail "boxes at the end: $(zz_boxes)"
zz_answer 'fin du jeu :'
zz_log "round over"
zz_look over
zz_caption
zz_reads Jouer || zz_fail "after the round the button does not read 'Jouer'" \
    "($ZZ_CAPTION_WIDTH px, darkest $ZZ_CAPTION_DARK)"

# Return on "Jouer", focused after the round: the next round starts on a
# board built afresh, with a new blue head, and the button is locked. (A
# round over at once did start too.)
zz_keys Return
if zz_new_round "$ZZ_TMP/over.grid"; then
    zz_caption
    [ "$ZZ_CAPTION_DARK" -ge 100 ] || zz_fail "the button is still enabled in the round Return started"
fi
zz_log "Return started the next round"
zz_answer_all
zz_quit_yes
echo "PASS"
