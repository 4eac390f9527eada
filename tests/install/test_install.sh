#!/usr/bin/env bash
# A desktop install into a scratch prefix (cmake --install): the game in
# bin/, its menu entry, its icons in the hicolor theme, its AppStream
# metainfo and its manual page, each valid for the desktop's own tools, and
# nothing else.
# Usage: test_install.sh <path-to-zigzard2> <build-dir> <version>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$2
version=$3
need cmake:cmake desktop-file-validate:desktop-file-utils appstreamcli:appstream \
    man:man-db groff:groff-base identify:imagemagick python3:python3 Xvfb:xvfb xdotool:xdotool

prefix=$(mktemp -d)
run=$(mktemp -d)  # the display's number and the game's output
game_pid=
xvfb_pid=
cleanup() {
    local pid
    for pid in $game_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$prefix" "$run"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

bin=$prefix/bin/zigzard2
[ -f "$bin" ] || fail "no $bin"
[ -x "$bin" ] || fail "$bin is not executable"

# The menu entry carries the desktop id the metainfo is named after.
mapfile -t entries < <(find "$prefix/share/applications" -name '*.desktop')
[ "${#entries[@]}" = 1 ] || fail "not one menu entry: ${entries[*]}"
id=$(basename "${entries[0]}" .desktop)
check_desktop "${entries[0]}" zigzard2
check_metainfo "$prefix/share/metainfo/$id.metainfo.xml" "$id" "$version"
check_keywords "${entries[0]}" "$prefix/share/metainfo/$id.metainfo.xml"
check_manpage "$prefix/share/man/man6/zigzard2.6.gz" fr
check_manpage "$prefix/share/man/en/man6/zigzard2.6.gz" en

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zigzard2.png
    [ -f "$icon" ] || fail "no $icon"
    got=$(identify -format '%m %wx%h' "$icon")
    [ "$got" = "PNG ${size}x${size}" ] || fail "$icon is '$got', not a ${size}x${size} PNG"
done

# Nothing else lands in the prefix: the package's own files (the game in
# games/, the copyright and changelog) stay out of a plain install.
extra=$(cd "$prefix" && { find . -type f | grep -v -e '^./bin/zigzard2$' \
    -e "^./share/applications/$id.desktop$" \
    -e '^./share/icons/hicolor/[0-9]*x[0-9]*/apps/zigzard2.png$' \
    -e "^./share/metainfo/$id.metainfo.xml$" \
    -e '^./share/man/man6/zigzard2.6.gz$' -e '^./share/man/en/man6/zigzard2.6.gz$' || true; })
[ -z "$extra" ] || fail "unexpected files installed: $extra"

# The installed game starts on its own, away from the build tree, on a
# display of our own: its presentation window maps, a click on it brings
# the main window, and the game still runs then.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$run/display" 2>"$run/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$run/display" ] && break
    sleep 0.05
done
[ -s "$run/display" ] || fail "Xvfb did not start: $(tail -n 3 "$run/xvfb.log")"
DISPLAY=:$(head -n1 "$run/display")
export DISPLAY
(cd "$run" && exec env LANG=fr_FR.UTF-8 LANGUAGE=fr LC_ALL='' QT_QPA_PLATFORM=xcb "$bin") >"$run/game.log" 2>&1 &
game_pid=$!

# Waits (30 s at most) for a visible window of the game with this name;
# prints its id. Fails at once when the game has ended.
installed_window() {
    local until=$((SECONDS + 30)) id status=0
    while :; do
        for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
        done
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid" || status=$?
            fail "the installed game ended (status $status) before its window '$1' showed; it said: $(tail -n 5 "$run/game.log")"
        fi
        [ "$SECONDS" -le "$until" ] || fail "the installed game showed no window '$1' in 30 s; it said: $(tail -n 5 "$run/game.log")"
        sleep 0.1
    done
}
presentation=$(installed_window 'Présentation')
xdotool mousemove --window "$presentation" 250 150 click 1
installed_window 'Zigzard 2' >/dev/null
kill -0 "$game_pid" 2>/dev/null || fail "the installed game ended once its main window showed"
echo "install layout OK, the installed game runs"
