#!/usr/bin/env bash
# What a round costs the machine: the game under an X server of its own
# (Xvfb) plays two-player rounds on "Sans murs" with no key pressed, at the
# speed bar's start (10 000 polls, 0.1 s a tick) and at "lent" (30 000,
# 0.3 s), and this prints the CPU time the game and the X server took over
# the running rounds, as a share of one core. The goal, both together, is
# 0.5 % at the start speed and 0.3 % at "lent"; the aim 0.3 % at the start
# speed. Then the start speed again with one and with two game controllers
# connected (virtual ones the game attaches to SDL itself:
# ZIGZARD_VIRTUAL_PADS).
# Usage: bench/run_round_cpu.sh [build-dir...] [max seconds a round]
#   Several builds (an older one beside the newer) take turns figure by
#   figure on the same X server, so that both meet the same machine.
#   ZZ_ROUNDS=n plays n rounds for each figure (3).
#   ZIGZARD_KEYS=keymap measures the keymap queries instead of raw events.
#   ZZ_PADS="1 2" chooses the numbers of controllers ("": none).
builds=()
most=8
for arg in "$@"; do
    if [[ $arg =~ ^[0-9]+$ ]]; then most=$arg; else builds+=("${arg%/}"); fi
done
[ "${#builds[@]}" -gt 0 ] || builds=(build)
for b in "${builds[@]}"; do
    [ -x "$b/zigzard2" ] || { echo "FAIL: no $b/zigzard2: build it first" >&2; exit 1; }
done
ZZ_SCREEN=1024x768x24
# shellcheck source=../tests/xvfb/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb/lib.sh" "${builds[0]}/zigzard2" "${builds[0]}"

# CPU time in nanoseconds, every thread of the process (the scheduler's own
# count: clock ticks of 10 ms are too coarse for a round of a few seconds).
cpu() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%d", ns }'; }
ticks() { grep -c 'zigzard.tick: tick' "$(zz_game_log)" || true; }

# One round from "Jouer": samples of "seconds ticks game-cpu x-cpu" every
# 0.1 s (the files and /proc only, no X request) until no tick has come for
# a second and a half, or `most` seconds have passed; appended to the
# figure's samples as the span from the first sample to the last one that
# saw a new tick (the round running, not the box after it).
round_span() {
    local samples=$1 start last quiet=0 n looks=0
    n=$(ticks)
    zz_click "${ZZ_JOUER[@]}"
    until [ "$(ticks)" -gt "$n" ]; do
        zz_running || zz_fail "the game ended"
        # A box that came up after the last one was answered (the end of
        # the game, on a busy machine) keeps "Jouer" from starting a round.
        looks=$((looks + 1))
        [ "$looks" -lt 1500 ] || zz_fail "no round began in 30 s after \"Jouer\""
        if [ $((looks % 50)) = 0 ] && [ -n "$(zz_boxes)" ]; then
            zz_answer_all
            zz_click "${ZZ_JOUER[@]}"
        fi
        sleep 0.02
    done
    sleep 0.3  # the round is under way
    start=$SECONDS
    last=$(ticks)
    : >"$samples.round"
    while [ $((SECONDS - start)) -lt "$most" ] && [ "$quiet" -lt 15 ]; do
        n=$(ticks)
        echo "${EPOCHREALTIME} $n $(cpu "$ZZ_GAME_PID") $(cpu "$ZZ_XVFB_PID")" >>"$samples.round"
        if [ "$n" -gt "$last" ]; then quiet=0; else quiet=$((quiet + 1)); fi
        last=$n
        sleep 0.1
    done
    awk 'NR == 1 { first = $0 } NR > 1 && $2 > k { end = $0 } { k = $2 }
         END { if (end != "") print first " " end }' "$samples.round" >>"$samples"
    zz_answer_all
}

# A figure: `rounds` rounds (ZZ_ROUNDS, 3 unless told), their running
# spans added up, so that one short round does not make the figure.
measure() {
    local label=$1 samples r
    figures=$((figures + 1))
    samples=$ZZ_TMP/samples-$figures # the label names a build's folder
    : >"$samples"
    for r in $(seq "${ZZ_ROUNDS:-3}"); do round_span "$samples"; done
    awk -v label="$label" -v hz=1000000000 '
        { t += $5 - $1; k += $6 - $2; g += $7 - $3; x += $8 - $4 }
        END {
            if (t < 1) { print label ": the rounds ran under a second: no figure"; exit 1 }
            g = g / hz / t * 100; x = x / hz / t * 100
            printf "%s: %d rounds, %.1f s, %d ticks: game %.2f %%, X server %.2f %%, together %.2f %% of one core\n",
                label, NR, t, k, g, x, g + x
        }' "$samples" || zz_fail "no figure for $label"
}

# A game of the build given, from its start, "2 joueurs".
start() {
    [ -z "$ZZ_GAME_PID" ] || zz_stop "$ZZ_GAME_PID"
    ZZ_GAME_PID=
    ZZ_GAME=$(realpath -m "$1/zigzard2") zz_start_game
    zz_click "${ZZ_OPTION2[@]}"
}

figures=0
zz_start_display
export QT_LOGGING_RULES=zigzard.tick=true
for b in "${builds[@]}"; do
    start "$b"
    measure "$b: speed 10000"
done
for b in "${builds[@]}"; do
    start "$b"
    zz_slowest
    measure "$b: speed 30000"
done

for pads in ${ZZ_PADS-1 2}; do
    for b in "${builds[@]}"; do
        export ZIGZARD_VIRTUAL_PADS=$pads
        QT_LOGGING_RULES="zigzard.tick=true;zigzard.platform=true" start "$b"
        [ "$(grep -c 'steers the' "$(zz_game_log)")" -eq "$pads" ] ||
            zz_fail "not $pads controllers steering: $(grep controller "$(zz_game_log)")"
        measure "$b: speed 10000, $pads controller(s)"
        unset ZIGZARD_VIRTUAL_PADS
    done
done
