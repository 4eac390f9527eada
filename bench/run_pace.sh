#!/usr/bin/env bash
# Measures the pace of the game on a real X server of its own (Xvfb) and
# checks that the median tick lasts its length within 0.5 %: 35 ms at the
# speed bar's left end (500 polls), 65.79 ms at 5 000 (on the line from 35
# ms at 500 to 100 ms at 10 000), 100 ms at the start speed (10 000) and
# 300 ms at "lent" (30 000, 10 us a poll from the start speed on). Best run
# on a machine with a core to spare: the polls busy-wait, and a stolen core
# shows as late ticks.
# Usage: bench/run_pace.sh [build-dir] [extra benchmark options...]
build=${1:-build}
shift || true
bench=$build/bench/bench_pace
[ -x "$bench" ] || { echo "FAIL: no $bench: build the project first" >&2; exit 1; }
ZZ_SCREEN=1024x768x24
# shellcheck source=../tests/xvfb/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb/lib.sh" "$bench" "$build"

zz_start_display
csv=$ZZ_TMP/pace.csv
zz_new_run "$ZZ_GAME"
(zz_in_run_dir env QT_QPA_PLATFORM=xcb "$ZZ_GAME" --benchmark_out="$csv" \
    --benchmark_out_format=csv "$@") 2>"$(zz_game_log)" &
ZZ_GAME_PID=$!
zz_wait_game || zz_fail "the benchmark failed"

# Rows: name,iterations,real_time,cpu_time,time_unit,...
awk -F, '
    $1 ~ /^"BM_Tick\/[0-9]+.*_median"$/ {
        split($1, part, "/"); polls = part[2] + 0
        ms = $3 + 0
        want = polls >= 10000 ? polls / 100 : 35 + (polls - 500) * 65 / 9500
        off = (ms / want - 1) * 100
        ok = (off <= 0.5 && off >= -0.5)
        printf "median tick of %5d polls: %9.4f ms, target %7.2f ms, off %+.3f %%  %s\n",
            polls, ms, want, off, ok ? "ok" : "OUT OF BOUNDS"
        if (!ok) bad = 1
        seen++
    }
    END {
        if (seen != 4) { print "expected four tick medians, found " seen; exit 1 }
        exit bad
    }' "$csv" || zz_fail "the pace is out of bounds"
