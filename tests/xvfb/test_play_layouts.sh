#!/usr/bin/env bash
# A two-player round with the French layout as the second group of
# "us,fr", locked while the game runs: the key that types Z (at the US W
# place) turns the green worm up and the one that types Q (at the US A
# place) turns it left, while the keys typing W and A (at the US Z and Q
# places) do nothing. Then the US group comes back during the round: the
# green worm's keys are places, so the key at the W place still turns it up
# and the key by the left Shift, which types Z now, does nothing. Keys are
# pressed by key code: the key at a place on the keyboard. (How soon a press
# is seen, to the poll, is test_layouts.sh's business: screenshots cannot
# time it.)
# Usage: test_play_layouts.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
command -v setxkbmap >/dev/null || zz_fail "setxkbmap is not installed"

# Presses keys and watches worm n's head go `cells` cells on in the
# direction (dx, dy) without turning; returns 1 when the round ended, or
# when the cell ahead is taken and the head stands still: a blocked worm
# waits there, which tells nothing of the keys (seen in a stress run: the
# blue head right in front of the green one).
expect_straight() {
    local worm=$1 dx=$2 dy=$3 cells=$4 what=$5 moved=0 c r
    shift 5
    zz_head_start "$worm" "$what"
    zz_steer "$@"
    for _ in $(seq 100); do
        zz_head_step "$worm" "$what" || return 1
        read -r c r <<<"$ZZ_HEAD"
        if [ "$ZZ_MX,$ZZ_MY" = 0,0 ] && [ "$(zz_cell_at $((c + dx)) $((r + dy)))" != . ]; then
            zz_log "$what: worm $worm is blocked at $ZZ_HEAD, another round"
            return 1
        fi
        if [ "$ZZ_MX,$ZZ_MY" != 0,0 ]; then
            if [ $((ZZ_MX * dy + ZZ_MY * dx)) != 0 ] || [ $((ZZ_MX * dx + ZZ_MY * dy)) -le 0 ]; then
                zz_fail "$what: worm $worm turned ($ZZ_WAS -> $ZZ_HEAD)"
            fi
            moved=$((moved + ZZ_MX * dx + ZZ_MY * dy))
        fi
        [ "$moved" -ge "$cells" ] && return 0
        sleep 0.03
    done
    zz_fail "$what: worm $worm did not move (head at $ZZ_HEAD)"
}

# Whether the cells beside worm n's path are free for a turn: the seven
# cells on along (dx, dy) (as far as zz_expect_turn lets it go before the
# turn shows), each with the cell at (tx, ty) from it. The blue worm's body
# there would hold the turn back, which is no fault of the keys.
turn_room() {
    local worm=$1 dx=$2 dy=$3 tx=$4 ty=$5 c r k cc rr
    read -r c r <<<"$(zz_head "$worm")"
    for k in 0 1 2 3 4 5 6; do
        cc=$((c + k * dx + tx))
        rr=$((r + k * dy + ty))
        [ "$(zz_cell_at "$cc" "$rr")" = . ] || return 1
    done
}
# Presses a key that must turn worm n; returns 1 (try another round) when
# the round ended or the cells beside the path were not free.
expect_turn() {
    local worm=$1 key=$2 dx=$3 dy=$4 tx=$5 ty=$6 what=$7
    zz_look
    if ! turn_room "$worm" "$dx" "$dy" "$tx" "$ty"; then
        zz_log "$what: no room to turn, another round"
        return 1
    fi
    zz_expect_turn "$worm" "$key" "$tx" "$ty" 2 "$what"
}

# The game tells the group its keymap reads in (its key log, shown on
# failure), so that a key is pressed only once it reads the group meant.
export QT_LOGGING_RULES=zigzard.platform=true
# zz_use_group: its keys are read, and the log written, while a round runs.

zz_start_display
zz_start_game
# The game is connected now: the server keeps the layout set from here on.
setxkbmap -layout us,fr -option ''
zz_lock_group 1

zz_click "${ZZ_OPTION2[@]}"
zz_slowest  # 0.3 s a tick
sleep 0.2

# The checks in order, each a number in `passed` once it has passed. The
# blue worm, left to itself, runs into walls or into the green worm's way:
# a round it spoils is played again, from the first check not passed yet.
# Green starts heading left. Each key that must do nothing is pressed where
# the key of its US place would turn the worm: the key typing W (US Z, up)
# heading left, the key typing A (US Q, left) heading up with the cells on
# the left free. So a new round turns green up first (with the French Z,
# checked once more).
passed=0
check() {
    local n=$1
    shift
    [ "$passed" -ge "$n" ] && return 0
    "$@" || return 1
    passed=$n
}
steer_green() {
    # One at a time: a Q after a Z in the same tick would undo its turn.
    # Four cells: more than the look and the key take on a loaded machine.
    check 1 expect_straight 2 -1 0 4 "French: the key typing W (US Z)" 52 || return 1
    if [ "$passed" -lt 4 ]; then
        expect_turn 2 25 -1 0 0 -1 "French: the key typing Z (US W)" || return 1
        [ "$passed" -ge 2 ] || passed=2
        if ! turn_room 2 0 -1 -1 0; then
            zz_log "no free cells on the left to tell A from Q, another round"
            return 1
        fi
        check 3 expect_straight 2 0 -1 4 "French: the key typing A (US Q), heading up" 24 || return 1
        check 4 expect_turn 2 38 0 -1 -1 0 "French: the key typing Q (US A)" || return 1
    fi
    # The US layout back in the middle of the round: the key by the left
    # Shift types Z again and does nothing; the W place still turns up.
    zz_use_group 0 "English (US)"
    check 5 expect_straight 2 -1 0 4 "US again: the key typing Z" 52 || return 1
    check 6 expect_turn 2 25 -1 0 0 -1 "US again: the key typing W, at AZERTY's Z place" || return 1
}

for round in 1 2 3 4 5 6 7 8 9 10; do
    zz_play
    [ "$(zz_count "$ZZ_GRID" 2)" = 1 ] || zz_fail "no green head at the start"
    zz_use_group 1 French
    zz_log "round $round: green starts at $(zz_head 2), $passed of 6 checks passed"
    steer_green && break
    zz_log "round $round ended before every key was tried: $(zz_boxes)"
    if [ -n "$(zz_boxes)" ]; then zz_answer_all; else zz_abandon_round; fi
done
[ "$passed" = 6 ] || zz_fail "ten rounds ended before the green worm could be steered ($passed of 6 checks passed)"
zz_log "all six checks passed by round $round"
echo "PASS"
