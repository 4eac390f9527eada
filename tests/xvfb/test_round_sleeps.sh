#!/usr/bin/env bash
# A round sleeps instead of spinning: between its polls the game waits for
# a key or the end of the tick. Judged by counting, not by timing, over
# two-player rounds with no key pressed, in spans of the game's own ticks:
# - how often the game's main thread went to sleep (its voluntary context
#   switches, /proc/PID/status) per tick: waiting once a tick, the game
#   sleeps a few times a tick; a wait that asks the X server in a loop
#   sleeps on every answer, a thousand times a tick;
# - how often it was found asleep when looked at (its state in
#   /proc/PID/task/PID/stat, many looks a tick): nearly always when it
#   waits, almost never when its wait spins without a system call.
# Usage: test_round_sleeps.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

WANT_TICKS=40   # ticks counted, over as many rounds as that takes
MOST=100        # sleeps a tick: the keymap asked once a millisecond is ~2 a millisecond
ASLEEP=50       # % of looks, at the fewest, that find it asleep

# "voluntary involuntary" context switches of the game's main thread.
switches() {
    awk '/^voluntary_ctxt_switches/ { v = $2 } /^nonvoluntary_ctxt_switches/ { n = $2 }
        END { print v, n }' "/proc/$ZZ_GAME_PID/status"
}
# Looks at the main thread's state until the game has logged n more ticks
# (30 s at most); returns 1 when a box showed. Counts looks and asleep.
looks=0 asleep=0
watch_ticks() {
    local until=$((SECONDS + 30)) end=$(($(zz_tick) + $1)) stat
    while [ "$(zz_tick)" -lt "$end" ]; do
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            read -r stat <"/proc/$ZZ_GAME_PID/task/$ZZ_GAME_PID/stat"
            stat=${stat##*) }
            looks=$((looks + 1))
            [ "${stat:0:1}" != S ] || asleep=$((asleep + 1))
            sleep 0.002
        done
        [ -z "$(zz_boxes)" ] || return 1
        [ "$SECONDS" -le "$until" ] || zz_fail "the game logged no $1 ticks in 30 s (its last: tick $(zz_tick))"
    done
}

zz_start_display
zz_start_game
zz_click "${ZZ_OPTION2[@]}"  # "2 joueurs": no computer worm, no key
ticks=0 sleeps=0 preempted=0 spans=0
for _ in $(seq 20); do
    zz_play
    while :; do
        # A span counts only when no box came up in it: a box waits in its
        # own loop, sleeping without ticks.
        t0=$(zz_tick)
        read -r v0 n0 <<<"$(switches)"
        l0=$looks a0=$asleep
        if ! watch_ticks 5; then
            looks=$l0 asleep=$a0
            break
        fi
        read -r v1 n1 <<<"$(switches)"
        t1=$(zz_tick)
        if [ -n "$(zz_boxes)" ]; then
            looks=$l0 asleep=$a0
            break
        fi
        ticks=$((ticks + t1 - t0))
        sleeps=$((sleeps + v1 - v0))
        preempted=$((preempted + n1 - n0))
        spans=$((spans + 1))
        [ "$ticks" -lt "$WANT_TICKS" ] || break 2
    done
    zz_answer_all
done
[ "$ticks" -ge "$WANT_TICKS" ] || zz_fail "only $ticks ticks counted in 20 rounds"
per_tick=$(awk -v s="$sleeps" -v t="$ticks" 'BEGIN { printf "%.1f", s / t }')
said="$sleeps sleeps and $preempted preemptions of the main thread in $ticks ticks ($spans spans):"
said+=" $per_tick sleeps a tick; found asleep in $asleep of $looks looks"
echo "$said"
[ "$looks" -ge 100 ] || zz_fail "too few looks at the game to judge: $said"
[ $((asleep * 100)) -ge $((looks * ASLEEP)) ] ||
    zz_fail "the round spins: $said, fewer than $ASLEEP %"
awk -v p="$per_tick" -v hi="$MOST" 'BEGIN { exit !(p <= hi) }' ||
    zz_fail "the round wakes up too often: $said, more than $MOST a tick"
zz_quit_yes
echo "PASS"
