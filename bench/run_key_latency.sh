#!/usr/bin/env bash
# What a player feels: the time from a direction key to the turn on the
# screen. Each configuration runs under an X server of its own (Xvfb): the
# game in two-player rounds at the speed bar's start (10 000 polls, 0.1 s a
# tick) and at "lent" (30 000, 0.3 s), then KDE's KSnakeDuel at its own
# speed when it is installed (a peer to compare with; skipped with a word
# when it is not). A probe (key_latency.cpp), one X connection, reads the
# cells around the blue head about once a millisecond, follows its moves
# as the screen shows them and presses an arrow key itself (XTEST) at a
# random moment of the tick, for a turn that is open and safe; the rounds
# are played again until it has pressed enough keys.
#
# Printed for each: the tick (the median time between two moves seen), the
# key-to-turn time (from the key to the first look that shows the head
# moved the new way) in ms and in ticks, the median of key-to-turn plus the
# key's phase (its time after the last move seen before it: a key's turn
# shows at the first move after it when this is about 1 tick), how many
# turns showed at that first move, and where the tick's edge lay: the
# smallest time before the next move shown at which a key still made its
# tick, and the largest at which one missed it.
#
# The edge: a key is read by the tick's polls, which end when the tick
# does, so a key right before the next move may miss it. Measured with
# ZZ_END_PHASE=3 and 10 (every key in the last 3 or 10 ms of the tick) on a
# loaded 2-core machine: the nearest key to the next move shown that still
# made its tick came 0.5 to 0.9 ms before it, at both speeds (0.4 to 1.2 ms
# before the board was shown as soon as the moves are made); about a third
# of the keys in the last 3 ms missed, some up to 4 to 9 ms before the
# move: the tick's event pump and its moves come between the end of the
# polls and the move on the screen, and take longer on a busy machine.
# KSnakeDuel reads its keys as events and moves at its timer: its nearest
# key in time came 2.0 to 2.9 ms before its move showed, and 32 to 38 of 40
# keys in its last 3 ms missed.
#
# Usage: bench/run_key_latency.sh [build-dir] [presses]
#   presses: keys pressed in each configuration (40).
#   ZZ_END_PHASE=ms presses every key in the last ms of the tick (the edge),
#   and looks every 0.2 ms.
#   ZZ_SEED=n seeds the probe's choices (a new seed each run otherwise).
#   ZZ_RAW=file keeps the probe's lines of every round there; with
#   ZZ_TRACE=1 they tell every move and key too.
build=${1:-build}
presses=${2:-40}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ZZ_SEED=${ZZ_SEED:-$((RANDOM * 32768 + RANDOM))}

# The whole run: one configuration after the other, each by a run of this
# script of its own (its own display, its own failure report).
if [ -z "${ZZ_KEY_LATENCY_ONE:-}" ]; then
    set -u
    [ -x "$build/bench/key_latency" ] || { echo "FAIL: no $build/bench/key_latency: build the project first" >&2; exit 1; }
    echo "key to screen: $presses keys a configuration, seed $ZZ_SEED${ZZ_END_PHASE:+, every key in the last $ZZ_END_PHASE ms of the tick}"
    status=0
    for one in start lent ksnakeduel; do
        ZZ_KEY_LATENCY_ONE=$one bash "$here/run_key_latency.sh" "$build" "$presses" || status=1
    done
    exit "$status"
fi

ZZ_SCREEN=1024x768x24
# shellcheck source=../tests/xvfb/lib.sh
source "$here/../tests/xvfb/lib.sh" "$build/zigzard2" "$build"
probe=$ZZ_BUILD/bench/key_latency
[ -x "$probe" ] || zz_fail "no program $probe (build the target key_latency)"
one=$ZZ_KEY_LATENCY_ONE
results=$ZZ_TMP/results
: >"$results"

# The probe on one round: appends its lines to the results; `rounds`
# counts them for the seed.
rounds=0 noheads=0
probe_round() {
    local window=$1 out=$ZZ_TMP/probe.out left
    shift
    left=$((presses - $(keys_done)))
    rounds=$((rounds + 1))
    "$probe" --window "$window" --presses "$left" --seed $((ZZ_SEED + rounds)) \
        ${ZZ_END_PHASE:+--end-phase "$ZZ_END_PHASE" --every 0.2} "$@" >"$out" 2>"$ZZ_TMP/probe.err" || {
        zz_running || zz_fail "the game died in a round; the probe said: $(cat "$ZZ_TMP/probe.err")"
        zz_fail "the probe failed: $(cat "$ZZ_TMP/probe.err")"
    }
    cat "$out" >>"$results"
    [ -z "${ZZ_RAW:-}" ] || { echo "round $one $rounds" && cat "$out"; } >>"$ZZ_RAW"
    # A worm that starts facing an edge can be over before the probe looks;
    # three such rounds in a row are no chance.
    if grep -q '^nohead' "$out"; then
        noheads=$((noheads + 1))
        [ "$noheads" -lt 3 ] || zz_fail "no head found in three rounds in a row: $(cat "$out")"
    else
        noheads=0
    fi
}
keys_done() { grep -c -e '^press ' -e '^noturn ' "$results" || true; }

# The figures of one configuration from the probe's lines.
report() {
    awk -v label="$1" '
        function sorted(a, n,    i, j, t) {
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        }
        function median(a, n) { return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
        function rank(a, n, p,    k) { k = int(p * n + 0.999999); return a[k < 1 ? 1 : k] }
        $1 == "tick" { t[++nt] = $2 }
        $1 == "press" {
            turn[++np] = $3; sum[np] = $3 + $2; move[np] = $4; toend[np] = $5
            at[$4]++; if (usual == "" || $4 < usual) usual = $4
        }
        $1 == "noturn" { never++ }
        $1 == "lost" { lost++ }
        END {
            if (np == 0 || nt == 0) { print label ": no key turned the worm: no figure"; exit 1 }
            sorted(t, nt); tick = median(t, nt)
            # A key in time shows at the earliest move any key showed at.
            for (i = 1; i <= np; i++) {
                if (move[i] == usual && (made == "" || toend[i] < made)) made = toend[i]
                if (move[i] > usual && (missed == "" || toend[i] > missed)) missed = toend[i]
            }
            sorted(turn, np); sorted(sum, np)
            printf "%s: %d keys, a move every %.1f ms\n", label, np + never, tick
            printf "  key to turn: min / median / p90 / max %.0f / %.0f / %.0f / %.0f ms, %.2f / %.2f / %.2f / %.2f ticks\n",
                turn[1], median(turn, np), rank(turn, np, 0.9), turn[np],
                turn[1] / tick, median(turn, np) / tick, rank(turn, np, 0.9) / tick, turn[np] / tick
            printf "  key to turn + phase, median: %.2f ticks\n", median(sum, np) / tick
            printf "  the turn at the first move after the key: %d of %d (%.0f %%;", at[1], np + never, at[1] * 100 / (np + never)
            printf " second %d, third %d, later %d, not in 4 moves %d)\n", at[2], at[3], np - at[1] - at[2] - at[3], never
            printf "  the tick'"'"'s edge: the key nearest the next move that made its tick came %s before it; the farthest that missed, %s\n",
                made == "" ? "-" : sprintf("%.1f ms", made), missed == "" ? "none" : sprintf("%.1f ms", missed)
            if (lost) printf "  (%d keys left out: pressed as a round ended)\n", lost
        }' "$results" || zz_fail "no figure for $1"
}

# Keeps the probe's keys for the game: no window manager gives Form1 the
# focus back after a box.
focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || xdotool windowfocus --sync "$1"
}

play_zigzard() {
    local label=$1 grid
    zz_start_display
    zz_start_game
    zz_click "${ZZ_OPTION2[@]}"
    [ "$one" = lent ] && zz_slowest
    # Cell centres in Form1 (window pixels): the board's 600 x 400 units
    # lie on 598 x 398 pixels from (31, 31) below the menu bar.
    grid=(30 20 40.967 "$(awk -v t="$ZZ_TOP" 'BEGIN { print t + 40.95 }')" 19.9333 19.9)
    while [ "$(keys_done)" -lt "$presses" ]; do
        zz_running || zz_fail "the game ended"
        focus "$ZZ_FORM1"
        zz_play
        probe_round "$ZZ_FORM1" --grid "${grid[@]}"
        zz_running || zz_fail "the game ended in a round"
        zz_answer_all
        [ "$rounds" -lt $((presses * 2 + 10)) ] || zz_fail "$rounds rounds and only $(keys_done) keys"
    done
    report "$label"
}

# KSnakeDuel: the player against the computer; its blue snake starts on the
# right heading nowhere until a direction key, which starts the round. It
# needs a session bus; its settings go to the run's own folder.
play_ksnakeduel() {
    local program window WIDTH HEIGHT bus
    program=$(PATH=$PATH:/usr/games type -P ksnakeduel || true)
    if [ -z "$program" ]; then
        echo "KSnakeDuel: not installed, skipped"
        return 0
    fi
    zz_start_display
    dbus-daemon --session --nofork --print-address=3 3>"$ZZ_TMP/bus" >"$ZZ_TMP/dbus.log" 2>&1 &
    zz_also_stop $! "$ZZ_TMP/dbus.log"
    for _ in $(seq 100); do [ -s "$ZZ_TMP/bus" ] && break; sleep 0.05; done
    bus=$(head -n1 "$ZZ_TMP/bus")
    [ -n "$bus" ] || zz_fail "no session bus for KSnakeDuel"
    zz_new_run "$program"
    (zz_in_run_dir env DBUS_SESSION_BUS_ADDRESS="$bus" QT_QPA_PLATFORM=xcb "$program") >"$(zz_game_log)" 2>&1 &
    ZZ_GAME_PID=$!
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --pid "$ZZ_GAME_PID" --name '^KSnakeDuel$' 2>/dev/null | sed -n 1p || true)
        [ -n "$window" ] && break
        zz_running || zz_fail "KSnakeDuel ended at start"
        sleep 0.1
    done
    [ -n "$window" ] || zz_fail "no KSnakeDuel window in 30 s"
    sleep 1 # let it paint
    # Its board scales with the window: 52 x 32 cells of 13 pixels (a ring
    # of bushes around the field) in the window it opens with.
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -e '^WIDTH=' -e '^HEIGHT=')"
    [ "$WIDTH x $HEIGHT" = "700 x 472" ] ||
        zz_fail "KSnakeDuel's window is $WIDTH x $HEIGHT, not the 700 x 472 whose cells the probe knows"
    while [ "$(keys_done)" -lt "$presses" ]; do
        zz_running || zz_fail "KSnakeDuel ended"
        focus "$window"
        probe_round "$window" --grid 52 32 18 30 13 13 --start-key up
        zz_running || zz_fail "KSnakeDuel ended in a round"
        [ "$rounds" -lt $((presses * 2 + 10)) ] || zz_fail "$rounds rounds and only $(keys_done) keys"
        sleep 0.5 # its message between rounds
    done
    report "KSnakeDuel, its own speed"
}

case $one in
    start) play_zigzard "this game, start speed (10000 polls)" ;;
    lent) play_zigzard "this game, \"lent\" (30000 polls)" ;;
    ksnakeduel) play_ksnakeduel ;;
    *) zz_fail "no configuration $one" ;;
esac
