#!/usr/bin/env bash
# The game on a Wayland desktop, in Weston's headless compositor: with
# XWayland beside it (DISPLAY and WAYLAND_DISPLAY both set) and no platform
# chosen, it runs on X11, where keys are read live, and says nothing; on
# Wayland alone it runs natively and says once, on stderr, that keys are
# read at the end of each tick; a platform the user chose stands. On
# Wayland, where keys come from events only, a key held when another window
# takes the focus is forgotten: its release goes to that window.
# Usage: test_wayland.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
source "$ZZ_HERE/probe.sh"
for tool in weston Xwayland xdpyinfo; do
    command -v "$tool" >/dev/null || zz_fail "$tool is not installed"
done
qt_plugins=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland*' -print -quit)
[ -n "$qt_plugins" ] || zz_fail "Qt's Wayland platform (qt6-wayland) is not installed"

# No Xvfb here: each case's compositor is started below, on sockets of a
# runtime folder of our own.
export XDG_RUNTIME_DIR=$ZZ_TMP/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
weston_pid=

# start_weston <name> [--xwayland]: a headless compositor on a socket of
# its own; with XWayland, sets x_display to the X display it opened.
start_weston() {
    local name=$1
    shift
    # Pixman draws the output, and --debug lets weston-screenshooter read it.
    weston --backend=headless-backend.so --use-pixman --debug --width=1031 --height=769 \
        --socket="$name" --idle-time=0 "$@" \
        >"$ZZ_TMP/weston-$name.log" 2>&1 &
    weston_pid=$!
    weston_socket=$name
    zz_also_stop "$weston_pid" "$ZZ_TMP/weston-$name.log"
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/$name" ] && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/$name" ] || zz_fail "weston did not open its socket"
    x_display=
    [ $# -gt 0 ] || return 0
    for _ in $(seq 200); do
        x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
            "$ZZ_TMP/weston-$name.log")
        [ -n "$x_display" ] && break
        sleep 0.05
    done
    [ -n "$x_display" ] || zz_fail "weston started no XWayland"
    # The display must be this compositor's, not another X server's: its
    # screen takes the odd size of the compositor's output, once XWayland
    # (started at the first X client) has seen it.
    local size=
    for _ in $(seq 100); do
        size=$(xdpyinfo -display "$x_display" 2>/dev/null | sed -n 's/ *dimensions: *\([0-9x]*\) .*/\1/p')
        [ "$size" = 1031x769 ] && return 0
        sleep 0.1
    done
    zz_fail "$x_display is not this compositor's XWayland (screen '$size')"
}
stop_weston() {
    zz_stop "$weston_pid"
    weston_pid=
}

# Whether the game's presentation shows: on X11, its window mapped on the
# X display; on Wayland, its dark blue picture on the compositor's output
# (a screenshot of it).
presentation_shown() {
    local shot
    if grep -q '^zigzard.platform: platform xcb' "$(zz_game_log)"; then
        [ -n "$(DISPLAY=$x_display xdotool search --onlyvisible --pid "$ZZ_GAME_PID" --name 'Pr.sentation' 2>/dev/null)" ]
        return
    fi
    rm -rf "$ZZ_TMP/shots"
    mkdir "$ZZ_TMP/shots"
    (cd "$ZZ_TMP/shots" && WAYLAND_DISPLAY=$weston_socket timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    shot=$(find "$ZZ_TMP/shots" -name '*.png' -print -quit)
    [ -n "$shot" ] || return 1
    convert "$shot" -depth 8 "ppm:$ZZ_TMP/shots/output.ppm" || return 1
    "$ZZ_PY" - "$ZZ_HERE" "$ZZ_TMP/shots/output.ppm" <<'EOF'
import sys
sys.path.insert(0, sys.argv[1])
import cells
_, _, px = cells.read_ppm(sys.argv[2])
navy = sum(1 for i in range(0, len(px), 3) if px[i] < 60 and px[i + 1] < 70 and 60 < px[i + 2] < 160)
sys.exit(0 if navy > 20000 else 1)
EOF
}

# run_game <case> [VAR=value...]: starts the game with that environment,
# waits until it has said which platform it runs on and its presentation
# shows, then ends it. Its output is left in $(zz_game_log).
run_game() {
    local name=$1 log
    shift
    zz_new_run "$ZZ_GAME"
    log=$(zz_game_log)
    (zz_in_run_dir env "$@" QT_LOGGING_RULES=zigzard.platform=true "$ZZ_GAME") >"$log" 2>&1 &
    ZZ_GAME_PID=$!
    for _ in $(seq 400); do
        grep -q '^zigzard.platform: platform' "$log" && break
        zz_running || zz_fail "$name: the game ended at start-up"
        sleep 0.05
    done
    grep -q '^zigzard.platform: platform' "$log" || zz_fail "$name: the game did not start"
    # What it says is judged once its first window shows: anything said
    # at start-up has been said by then.
    local until=$((SECONDS + 30))
    until presentation_shown; do
        zz_running || zz_fail "$name: the game ended before its presentation showed"
        [ "$SECONDS" -le "$until" ] || zz_fail "$name: no presentation shown in 30 s"
        sleep 0.1
    done
    zz_running || zz_fail "$name: the game did not keep running"
    # Ended on purpose: no status of its own to report.
    zz_stop "$ZZ_GAME_PID"
    ZZ_GAME_PID=
    echo "$name: $(grep -v '^QStandardPaths' "$log" | tr '\n' '|')"
}
# expect <case> <platform> <lines>: the platform the game ran on in the case
# just run and how many times it said that keys are read at the end of each
# tick.
expect() {
    local log said
    log=$(zz_game_log)
    grep -q "^zigzard.platform: platform $2 " "$log" || zz_fail "$1: not run on $2"
    said=$(grep -c '^zigzard2: on Wayland the keys are read at the end of each tick' \
        "$log" || true)
    [ "$said" -eq "$3" ] || zz_fail "$1: said $said times that keys are read at the end of each tick"
}

# 1. Wayland alone: natively, said once.
start_weston zz-wayland
run_game wayland-alone WAYLAND_DISPLAY=zz-wayland XDG_SESSION_TYPE=wayland
expect wayland-alone wayland 1
stop_weston

# 2. Wayland with XWayland: on X11, nothing said; unless the user chose.
start_weston zz-xwayland --xwayland
run_game xwayland WAYLAND_DISPLAY=zz-xwayland DISPLAY="$x_display" XDG_SESSION_TYPE=wayland
expect xwayland xcb 0
run_game user-chose-wayland WAYLAND_DISPLAY=zz-xwayland DISPLAY="$x_display" \
    XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland
expect user-chose-wayland wayland 1
stop_weston

# 3. Focus on Wayland: the key probe natively in a Weston of its own, shown
#    in a window of an X display (Weston's x11 backend), so that xdotool's
#    keys reach it through the compositor. Right is held, a second client
#    takes the focus, Right is released there, the game gets the focus back:
#    Right must be seen no more.
zz_start_display
weston --backend=x11-backend.so --shell=kiosk-shell.so --width=800 --height=600 --socket=zz-focus \
    --idle-time=0 >"$ZZ_TMP/weston-focus.log" 2>&1 &
weston_pid=$!
zz_also_stop "$weston_pid" "$ZZ_TMP/weston-focus.log"
output=
for _ in $(seq 200); do
    output=$(sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$ZZ_TMP/weston-focus.log")
    [ -n "$output" ] && [ -S "$XDG_RUNTIME_DIR/zz-focus" ] && break
    sleep 0.05
done
[ -n "$output" ] || zz_fail "weston showed no output window on the X display"
xdotool windowfocus --sync "$output"
on_weston=(WAYLAND_DISPLAY=zz-focus QT_QPA_PLATFORM=wayland)
probe_start "${on_weston[@]}" QT_LOGGING_RULES=zigzard.platform=true
probe_show events >/dev/null
xdotool keydown Right
out=$(settle_until Right "Right held in the game's window")
# Held, not latched: once its press is in, every poll sees it, pump after
# pump, for as long as it is down. (A key seen once per press would pass
# what follows without the game ever holding it.)
for _ in 1 2 3; do
    out=$(settle)
    [ "$(hits "$out" Right)" -eq 10 ] || zz_fail "Right held down is not seen by every poll: $out"
    only "$out" Right "Right held"
done
echo "held: $out"
(zz_in_run_dir env "${on_weston[@]}" "$probe" --other) >"$ZZ_TMP/other.log" 2>&1 &
other=$!
zz_also_stop "$other" "$ZZ_TMP/other.log"
wait_active 0
xdotool keyup Right
zz_stop "$other"
xdotool mousemove --window "$output" 400 300 click 1 # the game's window, alone again
wait_active 1
settle_all Right "Right released in another window, the focus back"
send quit
echo "focus on Wayland: a key released elsewhere is not held"

echo PASS
