#!/usr/bin/env bash
# With no display to reach, the game says so in one line naming the display
# and exits with status 1: no abort, no core file. Two cases: DISPLAY not
# set at all (no Qt platform chosen), DISPLAY naming a display where no
# X server answers (on X11 as chosen, and with no platform chosen), and a
# Wayland display that is gone.
# Usage: test_no_display.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
[ -x "$ZZ_GAME" ] || zz_fail "no game at $ZZ_GAME"

# A display number no X server holds: neither its socket file nor its
# abstract socket exists.
silent=
for n in $(seq 900 999); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
        silent=:$n
        break
    fi
done
[ -n "$silent" ] || zz_fail "no free display number between 900 and 999"

# case name | environment for env(1) | what the one line must say
cases=(
    "unset|-u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY|zigzard2: no display: DISPLAY is not set."
    "silent xcb|DISPLAY=$silent QT_QPA_PLATFORM=xcb|zigzard2: cannot open the display \"$silent\": no X server answers there."
    "silent default|-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=$silent|zigzard2: cannot open the display \"$silent\""
    "wayland gone|-u DISPLAY XDG_RUNTIME_DIR=$ZZ_TMP QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zz-no-such-compositor|zigzard2: no display could be opened (QT_QPA_PLATFORM=\"wayland\", WAYLAND_DISPLAY=\"zz-no-such-compositor\""
)
for case in "${cases[@]}"; do
    IFS='|' read -r name envs want <<<"$case"
    cwd=$ZZ_TMP/$name
    mkdir -p "$cwd"
    status=0
    # shellcheck disable=SC2086  # envs is a list of env(1) words
    (cd "$cwd" && ulimit -c unlimited 2>/dev/null; exec timeout 20 env $envs "$ZZ_GAME") \
        >"$cwd/out" 2>&1 || status=$?
    echo "$name: status $status: $(cat "$cwd/out")"
    [ "$status" = 1 ] || zz_fail "$name: status $status, not 1; the game said: $(cat "$cwd/out")"
    [ "$(wc -l <"$cwd/out")" = 1 ] || zz_fail "$name: not one line: $(cat "$cwd/out")"
    grep -qF "$want" "$cwd/out" || zz_fail "$name: the line does not say '$want'"
    [ -z "$(find "$cwd" -name 'core*')" ] || zz_fail "$name: a core file was left"
done
echo "PASS"
