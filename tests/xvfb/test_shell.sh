#!/usr/bin/env bash
# The real program on a real X display, at scale 1 and 2: it starts with the
# presentation window alone, drawn sharp; a click opens Form1; "Règles" gives
# one window however often it is chosen and the same text after reopening;
# a close request during a round answered No lets the round go on, and Yes
# ends the program with status 0, also with the rules window open.
# Usage: test_shell.sh <path-to-zigzard2> <build-dir>
# Set ZZ_SHOTS_DIR to keep the screenshots.
ZZ_SCREEN=2200x1600x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
resources=$ZZ_HERE/../../resources
keep=${ZZ_SHOTS:-$ZZ_TMP}

count_windows() { zz_named "$1" | grep -c . || true; }
geometry() { xdotool getwindowgeometry --shell "$1"; }  # sets X Y WIDTH HEIGHT
shot() { import -window "$1" "$2" || zz_fail "no screenshot of window $1"; }

# Picture1's inner area out of a shot of Form1.
board_of() {
    convert "$1" -crop $((600 * ZZ_SCALE))x$((400 * ZZ_SCALE))+$((30 * ZZ_SCALE))+$((ZZ_TOP + 30 * ZZ_SCALE)) \
        +repage "$2"
}
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
same_as() { ! differ "$1" "$2"; }
colours() { convert "$1" -unique-colors txt:- | grep -c '^[0-9]' || true; }

# Shoots a window into <file> until "<check...> <file>" holds, for 10 s at
# most, then fails saying <what>: a window just shown, or just changed, is
# as the game painted it once the game has got round to painting it.
shot_until() {
    local id=$1 file=$2 what=$3 until=$((SECONDS + 10))
    shift 3
    until shot "$id" "$file" && "$@" "$file"; do
        [ "$SECONDS" -le "$until" ] || zz_fail "$what"
        sleep 0.1
    done
}
# Whether a shot is the window painted and settled: in more than one
# colour, and the same as a shot of it a moment later.
settled() {
    sleep 0.3
    shot "$rules" "$ZZ_TMP/settled.png"
    [ "$(colours "$1")" -gt 1 ] && same_as "$1" "$ZZ_TMP/settled.png"
}
# Whether Form1's board in a shot reads as Croix, cell by cell, its walls
# and nothing else black (a board not painted yet is all black); its
# inside goes to board-now.png.
board_drawn() {
    convert "$1" -depth 8 "ppm:$ZZ_TMP/board.ppm"
    ZZ_GRID=$ZZ_TMP/board.grid  # shown on failure
    zz_cells grid "$ZZ_TMP/board.ppm" "$ZZ_TOP" "$ZZ_SCALE" >"$ZZ_GRID"
    cmp -s <(zz_where "$ZZ_GRID" '#' | sort -n -k1,1 -k2,2) <(zz_terrain_walls croix) || return 1
    board_of "$1" "$ZZ_TMP/board-now.png"
}

# Starts a round, waits for two of its ticks (how long they took is what
# the still board is watched for) and sends the close request: it comes
# while the round runs. Should the round end by itself first, its outcome
# box shows instead: then the next round.
close_during_round() {
    local names until
    for _ in 1 2 3; do
        xdotool windowraise "$ZZ_FORM1"
        zz_click "${ZZ_JOUER[@]}"
        zz_tick_span 2 && zz_close_request "$ZZ_FORM1"
        until=$((SECONDS + 30))
        while names=$(zz_boxes) && [ -z "$names" ] && [ "$SECONDS" -le "$until" ]; do
            sleep 0.05
        done
        [ "$names" = 'Mauvais joueur !' ] && return 0
        [ -n "$names" ] || zz_fail "the close request showed nothing in 30 s"
        # An outcome box: close it, and the round is over.
        zz_answer "$names"
    done
    zz_fail "three rounds ended before the close request came"
}

zz_start_display
for ZZ_SCALE in 1 2; do
    echo "scale $ZZ_SCALE"
    zz_launch

    # Only the presentation window, borderless at 500 x 300 units, centred,
    # and its picture pixel for pixel (the double one at scale 2).
    pres=$(zz_wait_window 'Présentation' 10)
    [ "$(zz_names)" = 'Présentation' ] || zz_fail "at start: $(zz_names | tr '\n' '|')"
    eval "$(geometry "$pres")"
    [ "$WIDTH x $HEIGHT" = "$((500 * ZZ_SCALE)) x $((300 * ZZ_SCALE))" ] || zz_fail "presentation ${WIDTH}x$HEIGHT"
    [ "$X,$Y" = "$(((2200 - WIDTH) / 2)),$(((1600 - HEIGHT) / 2))" ] || zz_fail "presentation at $X,$Y"
    picture=$resources/images/title.png
    [ "$ZZ_SCALE" = 2 ] && picture=$resources/images/title@2x.png
    shot_until "$pres" "$keep/$ZZ_NAME-presentation-$ZZ_SCALE.png" \
        "the presentation does not show its picture sharp" same_as "$picture"

    # A click: Form1 alone, the presentation gone for good.
    xdotool mousemove --window "$pres" $((250 * ZZ_SCALE)) $((150 * ZZ_SCALE)) click 1
    ZZ_FORM1=$(zz_wait_window 'Zigzard 2' 10)
    zz_wait_gone 'Présentation'
    zz_form1_top
    [ "$(zz_names)" = 'Zigzard 2' ] || zz_fail "after the click: $(zz_names | tr '\n' '|')"
    icons=$(xprop -id "$ZZ_FORM1" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
    for size in $((16 * ZZ_SCALE)) $((32 * ZZ_SCALE)) $((48 * ZZ_SCALE)) $((64 * ZZ_SCALE)); do
        grep -qxF "Icon ($size x $size)" <<<"$icons" || zz_fail "Form1 has no $size x $size icon"
    done

    # "Croix" from the Terrain menu, so the board shows walls; every pixel of
    # the board is then plain black or white: no blur at any scale.
    zz_keys alt+t Down Down Down Return
    shot_until "$ZZ_FORM1" "$ZZ_TMP/now.png" "the board did not read as Croix" board_drawn
    cp "$ZZ_TMP/now.png" "$keep/$ZZ_NAME-form1-$ZZ_SCALE.png"
    n=$(colours "$ZZ_TMP/board-now.png")
    [ "$n" = 2 ] || zz_fail "the board has $n colours, not just black and white"

    # "Règles" twice: one window. A second one would have shown before the
    # game takes the close request sent next: its question box is the sign
    # that the second "Règles" has been dealt with. No keeps the game.
    # Closed and chosen again: the same text.
    zz_keys alt+p r
    rules=$(zz_wait_window 'Règles')
    zz_keys alt+p r
    zz_close_request "$ZZ_FORM1"
    zz_wait_window 'Mauvais joueur !' >/dev/null
    [ "$(count_windows 'Règles')" = 1 ] || zz_fail "two rules windows"
    zz_answer 'Mauvais joueur !' Return
    zz_answer 'Vive Zigzard 2 !'
    eval "$(geometry "$rules")"
    [ "$WIDTH x $HEIGHT" = "$((584 * ZZ_SCALE)) x $((435 * ZZ_SCALE))" ] || zz_fail "rules window ${WIDTH}x$HEIGHT"
    shot_until "$rules" "$keep/$ZZ_NAME-rules-$ZZ_SCALE.png" "the rules window was not painted" settled
    zz_close_request "$rules"
    zz_wait_gone 'Règles'
    zz_keys alt+p r
    rules=$(zz_wait_window 'Règles')
    shot_until "$rules" "$ZZ_TMP/rules-again.png" "the rules read differently" \
        same_as "$keep/$ZZ_NAME-rules-$ZZ_SCALE.png"

    if [ "$ZZ_SCALE" = 1 ]; then
        zz_close_request "$rules"
        zz_wait_gone 'Règles'
        zz_slowest  # so that a round lasts

        # No, during a round: the stay box, then the round goes on.
        close_during_round
        question=$(zz_wait_window 'Mauvais joueur !')
        shot "$question" "$keep/$ZZ_NAME-question-$ZZ_SCALE.png"
        shot "$ZZ_FORM1" "$keep/$ZZ_NAME-round-$ZZ_SCALE.png"
        # The round must not move while the question is open.
        zz_look
        zz_still "the round with the question open"
        zz_keys_to "$question" Return  # the default button: No
        stay=$(zz_wait_window 'Vive Zigzard 2 !')
        zz_running || zz_fail "Enter in the question ended the program"
        zz_keys_to "$stay" Return
        zz_wait_gone 'Vive Zigzard 2 !'
        # The round goes on: the game ticks again and the board moves, read
        # only in looks with no box up (a box over the board reads as
        # black, so a look taken under it differs from any later one).
        tick0=$(zz_tick)
        zz_look after-no
        until=$((SECONDS + 30))
        while [ "$ZZ_LOOK_BOXES" = 0 ] && [ "$(zz_tick)" -lt $((tick0 + 3)) ]; do
            [ "$SECONDS" -le "$until" ] ||
                zz_fail "the round did not go on after No: the game logged no tick in 30 s (its last: tick $(zz_tick))"
            sleep 0.05
            zz_look moved
        done
        if [ "$ZZ_LOOK_BOXES" = 0 ]; then
            cmp -s "$ZZ_TMP/after-no.grid" "$ZZ_GRID" &&
                zz_fail "after No the game went from tick $tick0 to $(zz_tick) but the board did not move"
            echo "after No the round went on (moved, ticks $tick0 to $(zz_tick))"
        else
            echo "after No the round went on (outcome)"
            zz_answer_all
        fi
        # Yes from inside another running round.
        close_during_round
        zz_yes_and_exit
    else
        # Yes with the rules window open, from inside a round.
        close_during_round
        [ "$(count_windows 'Règles')" = 1 ] || zz_fail "the rules window is not open"
        zz_yes_and_exit
    fi
    echo "scale $ZZ_SCALE OK"
done
echo "shell OK"
