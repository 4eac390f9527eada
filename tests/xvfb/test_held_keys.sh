#!/usr/bin/env bash
# Keys as people press them in a round, pauses and boxes included.
# Escape held from 0.08 s to past the autorepeat delay, and tapped again
# during the pause: each press pauses the round once, and one click on
# "Reprendre" goes on with the round, however long Escape was held and
# whatever was typed during the pause. Escape held to answer the leaving
# dialog "Non" is the dialog's, and the round goes on. Judged from the
# game's own log: its ticks, and its word each time the round stands still
# (a pause, a box) or reads the keys again.
# Arrows, judged from the blue worm on the screen: one tapped during a
# pause acts on nothing; one pressed in a pause and held through the click
# on "Reprendre" acts at the round's first polls.
# ZZ_REPS=n plays each case n times (1 by default).
# Usage: test_held_keys.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

export QT_LOGGING_RULES=zigzard.platform=true
zz_start_display
zz_start_game
zz_click "${ZZ_OPTION2[@]}"  # two players: nobody steers
zz_slowest                   # 0.3 s a tick: the looks see every move
log=$(zz_game_log)
case ${ZIGZARD_KEYS:-} in
    keymap) path='keys: keymap queries' ;;
    *) path='keys: raw key events' ;;
esac
grep -q "$path" "$log" || zz_fail "the game does not say '$path': $(grep 'zigzard.platform: keys:' "$log" | head -n2)"

# Times the round stood still so far.
stood() { grep -c 'keys: the round stands still' "$log" || true; }

# Waits (30 s at most) until the button reads "Reprendre": the round is
# paused. Returns 1 when a box showed: the round ended by itself.
paused() {
    local until=$((SECONDS + 30))
    while :; do
        zz_look paused
        [ "$ZZ_LOOK_BOXES" = 0 ] || return 1
        zz_caption
        zz_reads Reprendre && return 0
        [ "$SECONDS" -le "$until" ] || zz_fail "$1: not paused 30 s after Escape"
        sleep 0.02
    done
}

# One case: Escape held <hold> seconds in a running round, then <extra>
# ("tap": Escape tapped again once paused), "Reprendre", and the round must
# go on for four ticks without standing still again. Returns 1 when the
# round ended by itself, which tells nothing.
escape_case() {
    local what=$1 hold=$2 extra=$3 before tick0 tick
    zz_tick_span 2 || return 1
    before=$(stood)
    xdotool keydown Escape sleep "$hold" keyup Escape
    paused "$what" || return 1
    if [ "$extra" = tap ]; then
        xdotool keydown Escape sleep 0.02 keyup Escape
        paused "$what" || return 1
    fi
    [ "$(stood)" = $((before + 1)) ] ||
        zz_fail "$what: the round stood still $(($(stood) - before)) times for one press"
    tick0=$(zz_tick)
    before=$(stood)
    zz_click "${ZZ_JOUER[@]}"
    while tick=$(zz_tick) && [ "$tick" -lt $((tick0 + 4)) ]; do
        if [ "$(stood)" != "$before" ]; then
            [ -z "$(zz_boxes)" ] || return 1  # over in the tick under way
            zz_look repaused
            zz_fail "$what: after one click on 'Reprendre' the round paused again after $((tick - tick0)) ticks"
        fi
        sleep 0.02
    done
    zz_log "$what: paused once, went on after one click"
}

# The leaving dialog in the middle of a round, answered "Non" with Escape
# held <hold> seconds, and the box after it: the press is the box's. Once
# Form1 has the focus back and the game reads the keys again, the round goes
# on for four ticks without standing still again. Returns 1 when the round
# ended by itself.
box_case() {
    local what=$1 hold=$2 before tick0 tick box
    zz_tick_span 2 || return 1
    before=$(stood)
    zz_close_request "$ZZ_FORM1"
    box=$(zz_wait_window 'Mauvais joueur !' 30)
    xdotool windowfocus --sync "$box" keydown Escape sleep "$hold" keyup Escape
    zz_wait_gone 'Mauvais joueur !'
    zz_answer 'Vive Zigzard 2 !'  # the box after "Non"
    zz_front "$what" || return 1
    tick0=$(zz_tick)
    while tick=$(zz_tick) && [ "$tick" -lt $((tick0 + 4)) ]; do
        if [ "$(stood)" -gt $((before + 2)) ]; then
            [ -z "$(zz_boxes)" ] || return 1
            zz_look repaused
            zz_fail "$what: after the box the round stood still again after $((tick - tick0)) ticks"
        fi
        sleep 0.02
    done
    zz_log "$what: the round went on after the box"
}

# --- arrows: the blue worm's keys (nobody else steers it)

# The blue worm's heading: looks until its head has gone one cell along a
# line and sets DX to that step's columns (0: it goes up or down). Returns
# 1 when a box showed.
heading() {
    zz_head_start 1 "$1"
    for _ in $(seq 200); do
        zz_head_step 1 "$1" || return 1
        if [ $((ZZ_MX * ZZ_MX + ZZ_MY * ZZ_MY)) = 1 ]; then
            DX=$ZZ_MX
            return 0
        fi
        sleep 0.02
    done
    zz_fail "$1: the blue worm's head went no single cell in 200 looks (at $ZZ_HEAD)"
}

# In the paused board (the latest look), an arrow across the heading
# whose cell beside the head is free: sets KEY and TX TY to it. Returns 1
# when neither side is free.
free_side() {
    local c r k x y
    read -r c r <<<"$(zz_head 1)"
    [ -n "$c" ] || zz_fail "$1: the blue worm has no head on the paused board"
    if [ "$DX" = 0 ]; then set -- Left -1 0 Right 1 0; else set -- Up 0 -1 Down 0 1; fi
    while [ $# -gt 0 ]; do
        k=$1 x=$2 y=$3
        shift 3
        if [ "$(zz_cell_at $((c + x)) $((r + y)))" = . ]; then
            KEY=$k TX=$x TY=$y
            return 0
        fi
    done
    return 1
}

# A round that goes on moves its worms once before it reads the keys again
# (a tick moves, then polls): the blue worm's first move is straight on
# whatever is typed, and a key can act from its second. So of the cells the
# head goes straight through with the turn open beside them, the first
# tells nothing; from the second on, each shows the key did not act.

# Watches the blue worm for five ticks once the round goes on, after an
# arrow along (TX, TY) that must act on nothing: fails when its head moves
# that way. Returns 0 once it went on straight past two cells with that
# turn open, 1 when that was never seen (no verdict: the round ended, or
# no room).
acts_on_nothing() {
    local what=$1 tick0 open=0
    tick0=$(zz_tick)
    zz_head_start 1 "$what"
    while [ "$(zz_tick)" -lt $((tick0 + 5)) ]; do
        zz_head_step 1 "$what" || return 1
        if [ $((ZZ_MX * TX + ZZ_MY * TY)) -gt 0 ]; then
            zz_keep "$ZZ_TMP/now.ppm" turned
            zz_fail "$what: the blue worm turned $KEY ($ZZ_WAS -> $ZZ_HEAD) $(($(zz_tick) - tick0)) ticks after the round went on"
        fi
        [ "$ZZ_MX,$ZZ_MY" = 0,0 ] ||
            open=$((open + $(zz_open_turns "$ZZ_WAS" "$ZZ_MX" "$ZZ_MY" "$TX" "$TY")))
        sleep 0.02
    done
    [ "$open" -ge 2 ] || { zz_log "$what: $open open turns went by, no verdict"; return 1; }
    zz_log "$what: the blue worm went on straight past $open open turns"
}

# An arrow tapped during the pause acts on nothing once the round goes on.
tapped_in_pause() {
    local what="an arrow tapped during the pause"
    heading "$what" || return 1
    zz_pause || return 1
    free_side "$what" || { zz_click "${ZZ_JOUER[@]}"; return 1; }
    xdotool keydown "$KEY" sleep 0.1 keyup "$KEY"
    zz_click "${ZZ_JOUER[@]}"
    acts_on_nothing "$what"
}

# An arrow pressed during the pause and held through the click on
# "Reprendre" acts at the round's first polls: the worm turns at its second
# move. Fails when the head goes on straight past a second cell with that
# turn open.
held_through_resume() {
    local what="an arrow pressed in the pause, held through 'Reprendre'" tick0 open=0 rc=1
    heading "$what" || return 1
    zz_pause || return 1
    free_side "$what" || { zz_click "${ZZ_JOUER[@]}"; return 1; }
    xdotool keydown "$KEY"
    zz_click "${ZZ_JOUER[@]}"
    tick0=$(zz_tick)
    zz_head_start 1 "$what"
    while [ "$(zz_tick)" -lt $((tick0 + 5)) ]; do
        zz_head_step 1 "$what" || break
        if [ $((ZZ_MX * TX + ZZ_MY * TY)) -gt 0 ]; then
            zz_log "$what: the blue worm turned $KEY ($ZZ_WAS -> $ZZ_HEAD), after $open open turns"
            rc=0
            break
        fi
        if [ "$ZZ_MX,$ZZ_MY" != 0,0 ]; then
            open=$((open + $(zz_open_turns "$ZZ_WAS" "$ZZ_MX" "$ZZ_MY" "$TX" "$TY")))
            if [ "$open" -ge 2 ]; then
                xdotool keyup "$KEY"
                zz_keep "$ZZ_TMP/now.ppm" straight
                zz_fail "$what: the blue worm went on ($ZZ_WAS -> $ZZ_HEAD) with $KEY held, past $open open turns"
            fi
        fi
        sleep 0.02
    done
    xdotool keyup "$KEY"
    [ "$rc" = 0 ] || zz_log "$what: no turn and no second open turn in five ticks, no verdict"
    return "$rc"
}

for _ in $(seq "${ZZ_REPS:-1}"); do
    while IFS='|' read -r -u 3 what hold extra; do
        for try in $(seq 10); do
            zz_play
            if { [ "$extra" = box ] && box_case "$what" "$hold"; } ||
                { [ "$extra" != box ] && escape_case "$what" "$hold" "$extra"; }; then
                zz_abandon_round
                continue 2
            fi
            zz_log "$what: the round ended by itself (try $try), another round"
            zz_answer_all
        done
        zz_fail "$what: ten rounds ended by themselves"
    done 3<<'EOF_CASES'
Escape held 0.08 s|0.08|
Escape held 0.15 s|0.15|
Escape held 0.4 s|0.4|
Escape held 1 s, past the autorepeat delay|1.0|
Escape held 0.15 s, tapped again in the pause|0.15|tap
the leaving dialog answered with Escape held 0.4 s|0.4|box
EOF_CASES
    for case in tapped_in_pause held_through_resume; do
        for try in $(seq 10); do
            zz_play
            if "$case"; then
                zz_abandon_round
                continue 2
            fi
            zz_log "$case: no verdict in this round (try $try), another round"
            zz_abandon_round
        done
        zz_fail "$case: ten rounds gave no verdict"
    done
done
# Typing in another program, between rounds and during a round the game
# has not the focus of: none of it reaches the game's connection, so none
# is dropped when the game reads the keys again. In the round, the typing
# starts once the game says it is in the background (by then the server
# sends it no more keys).
zz_other_window
typed() { xdotool type --delay 1 "$(printf 'zqsd%.0s' $(seq 100))"; }
dropped() { sed -n 's/.*keys: \([0-9]*\) key events from before.*/\1/p' "$log" | awk '{ n += $1 } END { print n + 0 }'; }
behind() { grep -c 'keys: the game is in the background' "$log" || true; }
before=$(dropped)
xdotool windowfocus --sync "$ZZ_OTHER"
typed  # between rounds
zz_play
was=$(behind)
xdotool windowfocus --sync "$ZZ_OTHER"
until=$((SECONDS + 30))
while [ "$(behind)" = "$was" ]; do
    [ -z "$(zz_boxes)" ] || break  # the round ended: it reads no keys anyway
    [ "$SECONDS" -le "$until" ] || zz_fail "the game did not say it was in the background 30 s after the focus left it"
    sleep 0.02
done
typed  # in a round, the game in the background
xdotool windowfocus --sync "$ZZ_FORM1"
zz_tick_span 2 || true  # the round read the keys again, or ended meanwhile
[ "$(dropped)" = "$before" ] ||
    zz_fail "800 keys typed in another program: $(($(dropped) - before)) reached the game's connection"
zz_log "800 keys typed in another program: none reached the game"
echo "PASS"
