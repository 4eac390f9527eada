#!/usr/bin/env bash
# The real program on a real X display, at scale 1 and 2: it starts with the
# presentation window alone, drawn sharp; a click opens Form1; "Règles" gives
# one window however often it is chosen and the same text after reopening;
# a close request during a round answered No lets the round go on, and Yes
# ends the program with status 0, also with the rules window open.
# Usage: test_shell.sh <path-to-zigzard2> <build-dir>
# Set ZZ_SHOTS_DIR to keep the screenshots.
set -euo pipefail
game=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
resources=$here/../../resources
tmp=$(mktemp -d)
shots=${ZZ_SHOTS_DIR:-$tmp/shots}
mkdir -p "$shots"
xvfb_pid=
game_pid=

cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then import -window root "$shots/failure.png" 2>/dev/null || true; fi
    exit 1
}

c++ -O0 -o "$tmp/close_request" "$here/close_request.cpp" -lX11 || fail "cannot build close_request"

# A display of our own, on a free number.
Xvfb -displayfd 3 -screen 0 2200x1600x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
[ -s "$tmp/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$tmp/display")

# --- helpers

# The game's visible windows, "id name" a line. Names are compared as text:
# xdotool's own name search misses accented titles.
visible_windows() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null); do
        echo "$id $(xdotool getwindowname "$id")"
    done
}
visible_names() { visible_windows | cut -d' ' -f2- | grep . | sort || true; }
windows_named() { visible_windows | awk -v n="$1" '{ id = $1; sub(/^[^ ]* /, ""); if ($0 == n) print id }'; }
count_windows() { windows_named "$1" | grep -c . || true; }

# Waits for exactly one visible window of the game with this name; prints its id.
wait_window() {
    local name=$1 ids
    for _ in $(seq 100); do
        ids=$(windows_named "$name")
        if [ "$(echo "$ids" | grep -c .)" = 1 ]; then
            sleep 0.2  # let it paint
            echo "$ids"
            return 0
        fi
        sleep 0.05
    done
    fail "no single window '$name' (visible: $(visible_names | tr '\n' '|'))"
}

wait_gone() {
    for _ in $(seq 100); do
        [ "$(count_windows "$1")" = 0 ] && return 0
        sleep 0.05
    done
    fail "window '$1' still shown"
}

geometry() { xdotool getwindowgeometry --shell "$1"; }  # sets X Y WIDTH HEIGHT

keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --delay 80 "$@"
}

# Clicks a point of Form1's client area, given in client units, n times.
click_client() {
    local id=$1 cx=$2 cy=$3 n=${4:-1}
    eval "$(geometry "$id")"
    local menu=$((HEIGHT - 533 * scale))  # the menu bar sits above the client area
    xdotool windowraise "$id"
    xdotool mousemove --window "$id" $((cx * scale)) $((menu + cy * scale)) click --repeat "$n" --delay 40 1
}

shot() { import -window "$1" "$2"; }

# Picture1's inner area out of a shot of Form1.
board_of() {
    local id=$1 in=$2 out=$3
    eval "$(geometry "$id")"
    local menu=$((HEIGHT - 533 * scale))
    convert "$in" -crop $((600 * scale))x$((400 * scale))+$((30 * scale))+$((menu + 30 * scale)) +repage "$out"
}

differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }

start_game() {
    QT_SCALE_FACTOR=$scale LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL= "$game" >"$tmp/game.log" 2>&1 &
    game_pid=$!
}

# Ends the game through its leaving dialog: Yes, then the farewell box; the
# process must be gone with status 0.
answer_yes_and_expect_exit() {
    local box status=0
    box=$(wait_window 'Mauvais joueur !')
    keys "$box" alt+o  # "&Oui": Qt's French stock button
    box=$(wait_window 'Zigzard')
    keys "$box" Return
    for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.05; done
    kill -0 "$game_pid" 2>/dev/null && fail "still running after Yes"
    wait "$game_pid" || status=$?
    game_pid=
    [ "$status" = 0 ] || fail "ended with status $status after Yes"
}

# Starts a round and sends the close request while it runs. A round may end
# by itself before the request lands; then its outcome box comes first, and
# we try again with the next round.
close_during_round() {
    local form1=$1 attempt names
    for attempt in 1 2 3 4 5; do
        click_client "$form1" 332 480  # "Jouer"
        sleep 0.4
        "$tmp/close_request" "$form1"
        for _ in $(seq 60); do
            names=$(visible_names | grep -v -x -e 'Zigzard 2' -e 'Règles' || true)
            [ -n "$names" ] && break
            sleep 0.05
        done
        [ "$names" = 'Mauvais joueur !' ] && return 0
        [ -n "$names" ] || fail "the close request showed nothing"
        # An outcome box: close it, and the round is over.
        keys "$(wait_window "$names")" Return
        wait_gone "$names"
        sleep 0.3
    done
    fail "no round ran long enough to be interrupted"
}

# --- the run, at scale 1 and then 2

for scale in 1 2; do
    echo "scale $scale"
    start_game

    # Only the presentation window, borderless at 500 x 300 units, centred,
    # and its picture pixel for pixel (the double one at scale 2).
    pres=$(wait_window 'Présentation')
    [ "$(visible_names)" = 'Présentation' ] || fail "at start: $(visible_names | tr '\n' '|')"
    eval "$(geometry "$pres")"
    [ "$WIDTH x $HEIGHT" = "$((500 * scale)) x $((300 * scale))" ] || fail "presentation ${WIDTH}x$HEIGHT"
    [ "$X,$Y" = "$(((2200 - WIDTH) / 2)),$(((1600 - HEIGHT) / 2))" ] || fail "presentation at $X,$Y"
    shot "$pres" "$shots/presentation-$scale.png"
    picture=$resources/images/title.png
    [ "$scale" = 2 ] && picture=$resources/images/title@2x.png
    differ "$shots/presentation-$scale.png" "$picture" && fail "the presentation does not show its picture sharp"

    # A click: Form1 alone, the presentation gone for good.
    xdotool mousemove --window "$pres" $((250 * scale)) $((150 * scale)) click 1
    form1=$(wait_window 'Zigzard 2')
    wait_gone 'Présentation'
    [ "$(visible_names)" = 'Zigzard 2' ] || fail "after the click: $(visible_names | tr '\n' '|')"
    icons=$(xprop -id "$form1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
    for size in $((16 * scale)) $((32 * scale)) $((48 * scale)) $((64 * scale)); do
        grep -qxF "Icon ($size x $size)" <<<"$icons" || fail "Form1 has no $size x $size icon"
    done

    # "Croix" from the Terrain menu, so the board shows walls; every pixel of
    # the board is then plain black or white: no blur at any scale.
    keys "$form1" alt+t Down Down Down Return
    sleep 0.4
    shot "$form1" "$shots/form1-$scale.png"
    board_of "$form1" "$shots/form1-$scale.png" "$tmp/board.png"
    colours=$(convert "$tmp/board.png" -unique-colors txt:- | grep -c '^[0-9]' || true)
    [ "$colours" = 2 ] || fail "the board has $colours colours, not just black and white"

    # "Règles" twice: one window. Closed and chosen again: the same text.
    keys "$form1" alt+p r
    rules=$(wait_window 'Règles')
    keys "$form1" alt+p r
    sleep 0.3
    [ "$(count_windows 'Règles')" = 1 ] || fail "two rules windows"
    eval "$(geometry "$rules")"
    [ "$WIDTH x $HEIGHT" = "$((584 * scale)) x $((435 * scale))" ] || fail "rules window ${WIDTH}x$HEIGHT"
    shot "$rules" "$shots/rules-$scale.png"
    "$tmp/close_request" "$rules"
    wait_gone 'Règles'
    keys "$form1" alt+p r
    rules=$(wait_window 'Règles')
    shot "$rules" "$tmp/rules-again.png"
    differ "$shots/rules-$scale.png" "$tmp/rules-again.png" && fail "the rules read differently"

    if [ "$scale" = 1 ]; then
        "$tmp/close_request" "$rules"
        wait_gone 'Règles'
        # The slowest pace, so that a round lasts.
        click_client "$form1" 624 488 15

        # No, during a round: the stay box, then the round goes on.
        close_during_round "$form1"
        question=$(wait_window 'Mauvais joueur !')
        shot "$question" "$shots/question-$scale.png"
        shot "$form1" "$shots/round-$scale.png"
        sleep 0.6
        shot "$form1" "$tmp/frozen-2.png"
        differ "$shots/round-$scale.png" "$tmp/frozen-2.png" && fail "the round moved while the question was open"
        keys "$question" Return  # the default button: No
        stay=$(wait_window 'Vive Zigzard 2 !')
        kill -0 "$game_pid" || fail "Enter in the question ended the program"
        keys "$stay" Return
        wait_gone 'Vive Zigzard 2 !'
        board_of "$form1" "$tmp/frozen-2.png" "$tmp/board-1.png"
        went_on=
        for _ in $(seq 30); do
            if [ -n "$(visible_names | grep -v -x -e 'Zigzard 2' || true)" ]; then went_on=outcome; break; fi
            shot "$form1" "$tmp/later.png"
            board_of "$form1" "$tmp/later.png" "$tmp/board-2.png"
            if differ "$tmp/board-1.png" "$tmp/board-2.png"; then went_on=moved; break; fi
            sleep 0.1
        done
        [ -n "$went_on" ] || fail "the round did not go on after No"
        echo "after No the round went on ($went_on)"
        # Let it finish if it has, then Yes from inside another running round.
        names=$(visible_names | grep -v -x -e 'Zigzard 2' || true)
        if [ -n "$names" ]; then
            keys "$(wait_window "$names")" Return
            wait_gone "$names"
        fi
        close_during_round "$form1"
        answer_yes_and_expect_exit
    else
        # Yes with the rules window open, from inside a round.
        close_during_round "$form1"
        [ "$(count_windows 'Règles')" = 1 ] || fail "the rules window is not open"
        answer_yes_and_expect_exit
    fi
    echo "scale $scale OK"
done
echo "shell OK"
