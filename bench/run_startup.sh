#!/usr/bin/env bash
# What starting the game costs: under an Xvfb of its own, the game is
# launched again and again, and this prints the medians of the time from
# launch to its first window mapped, its memory (VmRSS) then, and its
# memory a second after the main window came up (clicked open, as a player
# does; the game controllers are started by then).
# Usage: bench/run_startup.sh [build-dir] [runs] [other-program]
#   With another program (an earlier build of the game), runs of the two
#   alternate, so that both meet the same load, and both are printed.
build=${1:-build}
runs=${2:-21}
other=${3:-}
ZZ_SCREEN=1024x768x24
# shellcheck source=../tests/xvfb/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/xvfb/lib.sh" "$build/zigzard2" "$build"
probe=$ZZ_BUILD/bench/startup_probe
[ -x "$probe" ] || zz_fail "no program $probe (build the target startup_probe)"

rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# One start of program $1; appends "ms rss-at-map rss-main" to file $2.
one() {
    local program=$1 out=$2 line ms rss0 pid pres rss1
    zz_new_run "$program"
    line=$(zz_in_run_dir env LANG=fr_FR.UTF-8 LANGUAGE=fr QT_QPA_PLATFORM=xcb \
        "$probe" "$program" 2>>"$(zz_game_log)") || zz_fail "the probe failed: $line"
    read -r ms rss0 pid <<<"$line"
    ZZ_GAME_PID=$pid
    pres=$(zz_wait_window 'Présentation' 30)
    xdotool mousemove --window "$pres" 250 150 click 1
    zz_wait_window 'Zigzard 2' 30 >/dev/null
    sleep 1
    rss1=$(rss "$pid")
    kill "$pid"
    while kill -0 "$pid" 2>/dev/null; do sleep 0.02; done
    ZZ_GAME_PID=
    echo "$ms $rss0 $rss1" >>"$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {
    local label=$1 file=$2
    printf '%s: %d runs, median %.1f ms to the first window, VmRSS %.1f MiB then, %.1f MiB with the main window\n' \
        "$label" "$(wc -l <"$file")" "$(cut -d' ' -f1 "$file" | median)" \
        "$(cut -d' ' -f2 "$file" | median | awk '{ print $1 / 1024 }')" \
        "$(cut -d' ' -f3 "$file" | median | awk '{ print $1 / 1024 }')"
}

zz_start_display
# A first start warms the caches for all.
one "$ZZ_GAME" "$ZZ_TMP/warm"
: >"$ZZ_TMP/this"
: >"$ZZ_TMP/other"
for _ in $(seq "$runs"); do
    one "$ZZ_GAME" "$ZZ_TMP/this"
    [ -z "$other" ] || one "$(realpath "$other")" "$ZZ_TMP/other"
done
report "$ZZ_GAME" "$ZZ_TMP/this"
[ -z "$other" ] || report "$(realpath "$other")" "$ZZ_TMP/other"
