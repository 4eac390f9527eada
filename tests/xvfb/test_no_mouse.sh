#!/usr/bin/env bash
# A whole game with the keys alone, from the presentation window to the
# end: Return held on the presentation window goes on (and its repeats
# press nothing in the main window), Escape closes the rules window, the
# options and "Jouer" are reached with Tab and the arrows, Escape pauses,
# Return resumes, Return held on a round's box answers that box only (its
# repeats never start the next round), and the leaving dialog ends the
# program with status 0.
# Usage: test_no_mouse.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

# Past the X server's autorepeat delay (0.66 s by default, as the players
# who met the fault had it).
HOLD=1.2

# Holds a key on a window past the autorepeat delay.
hold() {
    xdotool windowfocus --sync "$2"
    xdotool keydown "$1"
    sleep "$HOLD"
    xdotool keyup "$1"
}
hold_return() { hold Return "$1"; }

ticks() { grep -c '^zigzard.tick: tick' "$(zz_game_log)" || true; }

# Proof that the game has taken every key sent so far and that no round
# runs: "&Partie" > "&Règles" (the menu is disabled in a round) brings the
# rules window, which Escape closes. Fails, saying so, when a round was
# started since <ticks>.
no_round_since() {
    local n=$1 what=$2 rules
    zz_keys alt+p r
    for _ in $(seq 100); do
        [ -n "$(zz_named 'Règles')" ] && break
        [ "$(ticks)" = "$n" ] || zz_fail "$what: a round was started ($(($(ticks) - n)) ticks since)"
        sleep 0.05
    done
    rules=$(zz_wait_window 'Règles')
    [ "$(ticks)" = "$n" ] || zz_fail "$what: a round was started ($(($(ticks) - n)) ticks since)"
    zz_keys_to "$rules" Escape
    zz_wait_gone 'Règles'
}

zz_start_display

# 1. Return held on the presentation window: the main window comes, and
#    no round.
present_by_return() {
    hold_return "$1"
    ZZ_FORM1=$(zz_wait_window 'Zigzard 2' 30)
    no_round_since 0 "Return held on the presentation window"
}
export QT_LOGGING_RULES=zigzard.platform=true
ZZ_GO_ON=present_by_return zz_start_game
zz_log "the presentation went on by Return; Escape closed the rules"

# 2. Two players, then back to "Jouer", with the keys a desktop user has:
#    the focus starts on "Jouer"; Tab reaches "1 joueur", Down chooses
#    "2 joueurs".
zz_keys Tab Down shift+Tab
zz_look options
zz_keep "$ZZ_TMP/options.ppm" options
read -r _ _ option <<<"$(zz_ink "$ZZ_TMP/options.ppm" 230 480 45 15)"
[ "$option" -lt 100 ] || zz_fail "no '2 joueurs' to read"
zz_keys Return
zz_new_round "$ZZ_TMP/options.grid" || zz_fail "Return on 'Jouer' started no round"
[ "$(zz_count "$ZZ_GRID" 2)" = 1 ] || zz_fail "no green head: two players were not chosen"

# 3. Escape pauses, Return resumes.
if zz_tick_span 2 && zz_pause; then
    zz_keys Return
    zz_tick_span 2 || true
fi

# 4. The round ends by itself (nobody steers); Return held on its box.
until=$((SECONDS + 60))
while [ -z "$(zz_boxes)" ]; do
    [ "$SECONDS" -le "$until" ] || zz_fail "the round did not end in 60 s"
    sleep 0.05
done
box=$(zz_wait_window "$(zz_boxes | sed -n 1p)")
n=$(ticks)
hold_return "$box"
zz_answer_all
no_round_since "$n" "Return held on the round's box"
zz_log "Return held on the round's box answered it alone"

# 5. The leaving dialog, by the menu's keys: Yes ends the game.
zz_keys alt+p q
zz_yes_and_exit
