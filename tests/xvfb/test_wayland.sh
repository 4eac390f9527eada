#!/usr/bin/env bash
# The game on a Wayland desktop, in Weston's headless compositor: with
# XWayland beside it (DISPLAY and WAYLAND_DISPLAY both set) and no platform
# chosen, it runs on X11, where keys are read live, and says nothing; on
# Wayland alone it runs natively and says once, on stderr, that keys are
# read at the end of each tick; a platform the user chose stands.
# Usage: test_wayland.sh <path-to-zigzard2> <build-dir>
set -euo pipefail
game=$1
for tool in weston Xwayland xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
qt_plugins=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland*' -print -quit)
[ -n "$qt_plugins" ] || { echo "FAIL: Qt's Wayland platform (qt6-wayland) is not installed" >&2; exit 1; }

tmp=$(mktemp -d)
weston_pid=
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    if [ -n "$weston_pid" ]; then kill "$weston_pid" 2>/dev/null || true; fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    for f in "$tmp"/*.log; do
        echo "--- $(basename "$f"):" >&2
        tail -n 15 "$f" >&2
    done
    exit 1
}

export XDG_RUNTIME_DIR=$tmp/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE

# start_weston <name> [--xwayland]: a headless compositor on a socket of
# its own; with XWayland, sets x_display to the X display it opened.
start_weston() {
    local name=$1
    shift
    weston --backend=headless-backend.so --width=1031 --height=769 --socket="$name" \
        --idle-time=0 "$@" \
        >"$tmp/weston-$name.log" 2>&1 &
    weston_pid=$!
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/$name" ] && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/$name" ] || fail "weston did not open its socket"
    x_display=
    [ $# -gt 0 ] || return 0
    for _ in $(seq 200); do
        x_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' \
            "$tmp/weston-$name.log")
        [ -n "$x_display" ] && break
        sleep 0.05
    done
    [ -n "$x_display" ] || fail "weston started no XWayland"
    # The display must be this compositor's, not another X server's: its
    # screen takes the odd size of the compositor's output, once XWayland
    # (started at the first X client) has seen it.
    local size=
    for _ in $(seq 100); do
        size=$(xdpyinfo -display "$x_display" 2>/dev/null | sed -n 's/ *dimensions: *\([0-9x]*\) .*/\1/p')
        [ "$size" = 1031x769 ] && return 0
        sleep 0.1
    done
    fail "$x_display is not this compositor's XWayland (screen '$size')"
}
stop_weston() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    weston_pid=
}

# run_game <case> [VAR=value...]: starts the game with that environment,
# waits until it has said which platform it runs on, then ends it. Its
# stderr is left in $tmp/<case>.log.
run_game() {
    local name=$1
    shift
    env "$@" QT_LOGGING_RULES=zigzard.platform=true "$game" >/dev/null 2>"$tmp/$name.log" &
    game_pid=$!
    for _ in $(seq 400); do
        grep -q '^zigzard.platform: platform' "$tmp/$name.log" && break
        kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended at start-up"
        sleep 0.05
    done
    grep -q '^zigzard.platform: platform' "$tmp/$name.log" || fail "$name: the game did not start"
    # A moment more for anything it would say after its first window.
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "$name: the game did not keep running"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    echo "$name: $(grep -v '^QStandardPaths' "$tmp/$name.log" | tr '\n' '|')"
}
# expect <case> <platform> <lines>: the platform the game ran on and how many
# times it said that keys are read at the end of each tick.
expect() {
    grep -q "^zigzard.platform: platform $2 " "$tmp/$1.log" || fail "$1: not run on $2"
    local said
    said=$(grep -c '^zigzard2: on Wayland the keys are read at the end of each tick' \
        "$tmp/$1.log" || true)
    [ "$said" -eq "$3" ] || fail "$1: said $said times that keys are read at the end of each tick"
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

echo PASS
