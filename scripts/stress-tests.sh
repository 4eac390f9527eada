#!/usr/bin/env bash
# Builds the game and its tests (as the test command's first pass does,
# installing what is missing), then runs the whole first pass of the suite
# (ctest -j2 in the build directory) N times
# (10 by default) while a busy loop at normal priority keeps one of the two
# cores taken, as another program would on a loaded machine; keeps the
# output of each failing run and ends with one line: "N passed, M failed".
# A tool for people, not part of .ci/run.
# With --sanitize it builds and runs the second pass instead (the suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, slower still).
# With --nice the loop runs at nice 19, as it once did: it then yields at
# once to the tests, and shows little more than an idle machine.
# Usage: scripts/stress-tests.sh [--nice] [--sanitize] [N] [build-dir]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZZ_WERROR=ON)
build=build
nice=0
if [ "${1:-}" = --nice ]; then
    shift
    nice=19
fi
if [ "${1:-}" = --sanitize ]; then
    shift
    source scripts/sanitizers.sh
    config=("${ZZ_SANITIZE_CONFIG[@]}")
    build="build-asan"
fi
n=${1:-10}
build=${2:-$build}
[[ $n =~ ^[1-9][0-9]*$ ]] || { echo "FAIL: N must be a positive number, not '$n'" >&2; exit 2; }
bash scripts/deps.sh
cmake -S . -B "$build" -G Ninja "${config[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null || { echo "FAIL: the build failed: cmake --build $build" >&2; exit 2; }
logs=$(mktemp -d "${TMPDIR:-/tmp}/zz-stress.XXXXXX")

nice -n "$nice" bash -c 'while :; do :; done' &
load=$!
trap 'kill "$load" 2>/dev/null; wait "$load" 2>/dev/null || true' EXIT

passed=0
failed=0
for i in $(seq "$n"); do
    start=$SECONDS
    if ctest --test-dir "$build" -j2 --output-on-failure >"$logs/run-$i.log" 2>&1; then
        passed=$((passed + 1))
        rm -f "$logs/run-$i.log"
        echo "run $i: passed in $((SECONDS - start)) s"
    else
        failed=$((failed + 1))
        echo "run $i: FAILED in $((SECONDS - start)) s: $(grep -E '^\s*[0-9]+ - ' "$logs/run-$i.log" |
            sed 's/^ *[0-9]* - //' | tr '\n' ' ')(output in $logs/run-$i.log)"
    fi
done
[ "$failed" -gt 0 ] || rmdir "$logs"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
