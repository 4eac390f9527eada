#!/usr/bin/env bash
# The player's choices kept from one start to the next, on a real display:
# every choice made as a player makes it (clicks and menus), "Quitter",
# and the next start shows each one as it was (the terrain drawn); then
# "Réglages de départ", and the start after it is the written start
# state; then a game killed (SIGKILL) right after a choice: the choice is
# kept. What the window shows at each start is read from the game's log
# (zigzard.platform), the board from the screen.
# Usage: test_kept_choices.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
export QT_LOGGING_RULES=zigzard.platform=true
# What is kept across the test's starts: one settings place for them.
ZZ_SETTINGS=$ZZ_TMP/config
settings=$ZZ_SETTINGS/zigzard2/zigzard2.ini

start_state=' Check1=0 Check2=0 Check3=0 Label3=hidden Label4=hidden Label8=shown Option1=1 Option2=0 HScroll1=10000 mnuterrain0 mnudubic mnuten mnu10w mnuchangealea mnuf10f mnuftime'
chosen=' Check1=1 Check2=1 Check3=1 Label3=shown Label4=shown Label8=hidden Option1=0 Option2=1 HScroll1=16000 mnuterrain3 mnuzarbi mnufive mnusettime mnu15w mnuwtime mnuchangeregular mnuf5f'

# Waits (10 s at most) until the game's log holds a line with <text>.
said() {
    local until=$((SECONDS + 10))
    until grep -qF -- "$1" "$(zz_game_log)"; do
        [ "$SECONDS" -le "$until" ] || zz_fail "the game never said: $1"
        sleep 0.05
    done
}
# The set-up the window showed at its start must be <want>.
shows() {
    local got
    said 'set-up at start:'
    got=$(grep -F 'set-up at start:' "$(zz_game_log)" | sed 's/.*set-up at start://')
    [ "$got" = "$1" ] || zz_fail "at start the window shows
   $got
instead of
   $1
(the settings file: $(cat "$settings" 2>/dev/null || echo none))"
}
no_walls() {
    zz_look "$1"
    ! zz_any_walls || zz_fail "walls on the board at the start: $(cat "$ZZ_GRID")"
}

zz_start_display

zz_log "a first start: the written start state, nothing written"
zz_start_game
shows "$start_state"
no_walls first
[ ! -e "$settings" ] || zz_fail "a start wrote the settings: $(cat "$settings")"

zz_log "every choice, as a player makes it"
zz_click "${ZZ_OPTION2[@]}"
said 'choices: kept players=2'
zz_menu alt+n Down Down Return            # "Bizarre"
said 'choices: kept level=weird'
zz_menu alt+t Down Down Down Return       # "Croix"
said 'choices: kept terrain=3'
zz_slower 3                               # three clicks in the track: 16000
said 'choices: kept speed=16000'
zz_click "${ZZ_CHECK1[@]}"
zz_click "${ZZ_CHECK2[@]}"
zz_click "${ZZ_CHECK3[@]}"
said 'choices: kept inversion/on=true'
said 'choices: kept walls/on=true'
said 'choices: kept fire/on=true'
zz_menu alt+m Right Return                          # Inversion: every 5 s
said 'choices: kept inversion/every=5'
zz_menu alt+m Right Down Down Down Return           # Inversion: its counter
said 'choices: kept inversion/counter=true'
zz_menu alt+m Down Right Down Down Return           # Walls: every 15 s
said 'choices: kept walls/every=15'
zz_menu alt+m Down Right Down Down Down Return      # Walls: their counter
said 'choices: kept walls/counter=true'
zz_menu alt+m Down Right Down Down Down Down Right Down Return  # "Régulier"
said 'choices: kept walls/shift=regular'
zz_menu alt+m Down Down Right Return                # Fire: every 5 s
said 'choices: kept fire/every=5'
zz_menu alt+m Down Down Right Down Down Down Return # Fire: its counter off
said 'choices: kept fire/counter=false'
# Each written once, when made; the speed once a click.
writes=$(grep -c 'choices: kept ' "$(zz_game_log)")
[ "$writes" = 16 ] || zz_fail "$writes writes for 14 choices and 3 clicks of the bar: $(grep 'choices: kept' "$(zz_game_log)")"

zz_log "Quitter, and a new start: every choice as it was"
zz_menu alt+p q
zz_yes_and_exit
zz_start_game
shows "$chosen"
zz_look kept
zz_walls_intact croix
grep -q 'choices: kept' "$(zz_game_log)" && zz_fail "a start wrote what it read: $(grep 'choices: kept' "$(zz_game_log)")"

zz_log "the way back: Réglages de départ"
zz_menu alt+p d
said 'choices: none kept any more'
grep -q '^\[choices\]' "$settings" && zz_fail "choices still kept: $(cat "$settings")"
zz_menu alt+p q
zz_yes_and_exit
zz_start_game
shows "$start_state"
no_walls back

zz_log "a choice, then SIGKILL: the choice is kept"
zz_click "${ZZ_OPTION2[@]}"
said 'choices: kept players=2'
kill -KILL "$ZZ_GAME_PID"
zz_wait_game || true
zz_start_game
shows "${start_state/Option1=1 Option2=0/Option1=0 Option2=1}"
leftovers=$(find "$ZZ_SETTINGS" -type f ! -name zigzard2.ini)
[ -z "$leftovers" ] || zz_fail "files left beside the settings: $leftovers"
zz_menu alt+p q
zz_yes_and_exit
