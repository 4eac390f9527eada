#!/usr/bin/env bash
# A whole game with two controllers alone, the game's own code driven by
# SDL's virtual controllers (zz_pad_game): A goes on from the presentation
# window; the d-pad and a shoulder choose two players and come back to
# "Jouer"; A plays; Start pauses and A resumes; a controller pulled out in
# the round pauses it and a box says whose it was; another plugged in
# takes its place; the round's boxes are answered with A; Back opens the
# menu bar, and "Quitter", "Oui" and the farewell box end the program with
# status 0.
# Usage: test_pads_alone.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

pad_game=$ZZ_BUILD/tests/zz_pad_game
if [ ! -x "$pad_game" ]; then
    echo "built without SDL 2: no controllers to play with"
    exit 0
fi
mkfifo "$ZZ_TMP/pads"
exec 7<>"$ZZ_TMP/pads"
said=0

# One command to the controllers; waits until the game has done it.
pad() {
    local until=$((SECONDS + 30)) line
    said=$((said + 1))
    echo "$*" >&7
    while ! line=$(grep -m1 "^pad: done $said " "$(zz_game_log)"); do
        zz_running || zz_fail "the game ended before '$*' was done"
        [ "$SECONDS" -le "$until" ] || zz_fail "'$*' not done in 30 s"
        sleep 0.02
    done
    [[ $line != *" no "* ]] || zz_fail "'$*': $line"
}

# What a window manager does once a box has closed: the main window gets
# the focus back (with none, it stays on the root window, and nothing of
# the game is active). Waits until the game sees it. Given a window, to
# that one.
front() {
    local until=$((SECONDS + 30))
    xdotool windowfocus --sync "${1:-$ZZ_FORM1}"
    while pad active && ! grep -q "^pad: done $said active=1" "$(zz_game_log)"; do
        [ "$SECONDS" -le "$until" ] || zz_fail "the main window did not become active in 30 s"
        sleep 0.05
    done
}

# Waits (30 s at most) until "Jouer"'s button reads <caption>, with no box.
reads() {
    local until=$((SECONDS + 30))
    while :; do
        zz_look "${2:-button}"
        if [ "$ZZ_LOOK_BOXES" = 0 ]; then
            zz_caption
            zz_reads "$1" && return 0
        fi
        [ "$SECONDS" -le "$until" ] || zz_fail "the button did not read '$1' in 30 s ($ZZ_CAPTION_WIDTH px)"
        sleep 0.05
    done
}

# The presentation window: two controllers plugged in, A goes on.
go_on_by_a() {
    pad attach
    pad attach
    pad press 1 a
}
zz_start_display
export QT_LOGGING_RULES=zigzard.platform=true

# SDL missing (a library that does not load): the player who asks for a
# controller is told once, on stderr, why there is none; one who has none
# is told nothing. The game runs either way.
mkdir "$ZZ_TMP/no-sdl"
: >"$ZZ_TMP/no-sdl/libSDL2-2.0.so.0"
for asked in 1 ''; do
    LD_LIBRARY_PATH=$ZZ_TMP/no-sdl ZIGZARD_VIRTUAL_PADS=$asked zz_launch
    zz_wait_window 'Présentation' 30 >/dev/null
    until=$((SECONDS + 30))
    while ! grep -q -e 'controllers: watching' -e 'controllers: no /dev' "$(zz_game_log)" ||
        { [ -n "$asked" ] && ! grep -q '^zigzard2: controllers: ' "$(zz_game_log)"; }; do
        [ "$SECONDS" -le "$until" ] || zz_fail "SDL missing${asked:+, a controller asked for}: nothing said in 30 s"
        sleep 0.05
    done
    told=$(grep -c '^zigzard2: controllers: no SDL 2' "$(zz_game_log)" || true)
    [ "$told" = "${asked:-0}" ] || zz_fail "SDL missing${asked:+, a controller asked for}: told $told times"
    zz_running || zz_fail "the game did not run on without SDL"
    zz_stop "$ZZ_GAME_PID"
    ZZ_GAME_PID=
done
zz_log "SDL missing: told once when a controller is asked for, else not"
ZZ_PROGRAM=("$pad_game" "$ZZ_TMP/pads")
zz_start_game go_on_by_a
grep -q 'steers the green worm' "$(zz_game_log)" || zz_fail "the second controller steers no worm"

# Two players with the d-pad (down to "1 joueur", down again to "2
# joueurs"), the left shoulder back to "Jouer", A.
pad press 1 down
pad press 1 down
zz_look options
zz_keep "$ZZ_TMP/options.ppm" options
read -r _ _ option <<<"$(zz_ink "$ZZ_TMP/options.ppm" 230 480 45 15)"
[ "$option" -lt 100 ] || zz_fail "the d-pad did not choose '2 joueurs'"
pad press 1 lb
pad press 1 a
zz_new_round "$ZZ_TMP/options.grid" || zz_fail "A on 'Jouer' started no round"
[ "$(zz_count "$ZZ_GRID" 2)" = 1 ] || zz_fail "no green head: two players were not chosen"

# Start pauses, A resumes.
zz_tick_span 2 || zz_fail "the round ended at once"
pad press 2 start
reads Reprendre paused
pad press 1 a
zz_tick_span 2 || zz_fail "A did not resume the round"

# The green controller pulled out: the round pauses and a box says whose.
pad pull 2
box=$(zz_wait_window 'Manette débranchée' 30)
zz_keep_window "$box" pulled
n=$(grep -c '^zigzard.tick' "$(zz_game_log)")
pad press 1 a
zz_wait_gone 'Manette débranchée'
front
reads Reprendre
[ "$(grep -c '^zigzard.tick' "$(zz_game_log)")" = "$n" ] || zz_fail "the round went on without green's controller"
# Another takes its place, and A resumes.
pad attach
grep -q 'steers the green worm' "$(zz_game_log)" || zz_fail "the new controller steers no worm"
pad press 1 a
zz_tick_span 2 || true

# Nobody steers: the round ends; A answers its boxes.
until=$((SECONDS + 60))
while [ "$(zz_boxes)" = "" ]; do
    [ "$SECONDS" -le "$until" ] || zz_fail "the round did not end in 60 s"
    sleep 0.05
done
while [ -n "$(zz_boxes)" ]; do
    box=$(zz_boxes | sed -n 1p)
    zz_wait_window "$box" >/dev/null
    pad press 1 a
    zz_wait_gone "$box"
done
front
reads Jouer

# Back opens "Partie"; up to "Quitter", A; left to "Oui", A; A on the
# farewell box: the game ends with status 0.
pad press 1 back
pad press 1 up
pad press 1 a
front "$(zz_wait_window 'Mauvais joueur !')"
pad press 1 left
pad press 1 a
front "$(zz_wait_window 'Zigzard')"
pad press 1 a
for _ in $(seq 100); do zz_running || break; sleep 0.05; done
zz_running && zz_fail "still running after Yes"
status=0
zz_wait_game || status=$?
[ "$status" = 0 ] || zz_fail "ended with status $status after Yes"
