#!/usr/bin/env bash
# A whole game with two controllers alone, the game's own code driven by
# SDL's virtual controllers (zz_pad_game): A goes on from the presentation
# window; the d-pad and a shoulder choose two players and come back to
# "Jouer"; A plays; Start pauses and A resumes; a controller pulled out in
# the round pauses it and a box says whose it was; another plugged in
# takes its place; the screen saver stays off while the controllers play
# and comes on once the round stands still; Back opens the menu bar, and
# "Quitter", "Oui" and the farewell box end the program with status 0.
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

# The screen saver: "time-out N" sets the server's time-out to N seconds;
# "state" says "on" or "off" and how long the server has seen no input.
saver() {
    "$ZZ_PY" - "$@" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
xss = ctypes.CDLL("libXss.so.1")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong),
                ("event_mask", ctypes.c_ulong)]
display = ctypes.c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("saver: cannot open the display")
if sys.argv[1] == "time-out":
    x11.XSetScreenSaver(display, int(sys.argv[2]), 0, 2, 2)  # Default blanking, exposures
else:
    xss.XScreenSaverAllocInfo.restype = ctypes.POINTER(Info)
    info = xss.XScreenSaverAllocInfo()
    xss.XScreenSaverQueryInfo(display, ctypes.c_ulong(x11.XDefaultRootWindow(display)), info)
    print("on" if info.contents.state == 1 else "off", info.contents.idle)
x11.XCloseDisplay(display)
EOF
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

# With ZZ_SHOTS_DIR set, a shot of the main window where the focus is.
shot() {
    [ -n "$ZZ_SHOTS" ] || return 0
    zz_look "$1"
    zz_keep "$ZZ_TMP/$1.ppm" "$1"
}

# The presentation window: two controllers plugged in, A goes on.
go_on_by_a() {
    pad attach
    pad attach
    pad press 1 a
}
zz_start_display
saver time-out 2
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
ZZ_GO_ON=go_on_by_a zz_start_game
grep -q 'steers the green worm' "$(zz_game_log)" || zz_fail "the second controller steers no worm"

# Two players with the d-pad (down to "1 joueur", down again to "2
# joueurs"), the right shoulder on to the speed bar, right forty times to
# "lent" (0.3 s a tick: no worm starting away from the edges can die in the
# first two seconds, and the pull below comes well before), the left
# shoulder twice back to "Jouer", A.
shot focus-1-jouer
pad press 1 down
shot focus-2-one-player
pad press 1 down
shot focus-3-two-players
pad press 1 rb
for _ in $(seq 40); do pad press 1 right; done
zz_look options
zz_keep "$ZZ_TMP/options.ppm" options
read -r _ _ option <<<"$(zz_ink "$ZZ_TMP/options.ppm" 230 480 45 15)"
[ "$option" -lt 100 ] || zz_fail "the d-pad did not choose '2 joueurs'"
pad press 1 lb
pad press 1 lb
shot focus-4-back-on-jouer
ZZ_TICK_MS=300
pad press 1 a
zz_new_round "$ZZ_TMP/options.grid" || zz_fail "A on 'Jouer' started no round"
[ "$(zz_count "$ZZ_GRID" 2)" = 1 ] || zz_fail "no green head: two players were not chosen"

# Start pauses, A resumes.
pad press 2 start
reads Reprendre paused
pad press 1 a
zz_tick_span 1 || zz_fail "A did not resume the round"

# The green controller pulled out: the round pauses and a box says whose;
# the round stands still until another controller takes its place.
pad pull 2
box=$(zz_wait_window 'Manette débranchée' 30)
zz_keep_window "$box" pulled
n=$(grep -c '^zigzard.tick' "$(zz_game_log)")
pad press 1 a
zz_wait_gone 'Manette débranchée'
front
reads Reprendre
[ "$(grep -c '^zigzard.tick' "$(zz_game_log)")" = "$n" ] || zz_fail "the round went on without green's controller"
pad attach
grep -q 'steers the green worm' "$(zz_game_log)" || zz_fail "the new controller steers no worm"
pad press 1 a
zz_tick_span 1 || zz_fail "A did not resume the round"

# While the controllers play, the screen saver stays off (the server's
# time-out is two seconds here, and the game resets it every second); a
# round over before two and a half seconds of it tells nothing. Once the
# round stands still (Start, or its end), it comes on.
from=$EPOCHREALTIME
judged=0
while [ -z "$(zz_boxes)" ] && [ "$judged" -lt 2500 ]; do
    read -r state idle <<<"$(saver state)"
    [ -n "$(zz_boxes)" ] && break
    [ "$state" = off ] || zz_fail "the screen saver came on in a round played with controllers (no input for $idle ms)"
    judged=$(((${EPOCHREALTIME//[!0-9]/} - ${from//[!0-9]/}) / 1000))
    sleep 0.1
done
zz_log "the screen saver stayed off over $judged ms of the round"
[ -n "$(zz_boxes)" ] || pad press 1 start
until=$((SECONDS + 30))
while read -r state idle <<<"$(saver state)" && [ "$state" != on ]; do
    [ "$SECONDS" -le "$until" ] || zz_fail "the screen saver stays off once the round stands still (no input for $idle ms)"
    sleep 0.1
done
# A answers the round's boxes, if it ended.
while [ -n "$(zz_boxes)" ]; do
    box=$(zz_boxes | sed -n 1p)
    front "$(zz_wait_window "$box")"
    pad press 1 a
    zz_wait_gone "$box"
done
front

# In the pause (or between rounds) Back opens "Partie"; up to "Quitter",
# A; left to "Oui", A; A on the farewell box: the game ends with status 0.
pad press 1 back
pad press 1 up
shot focus-5-menu-quitter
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
