#!/usr/bin/env bash
# A desktop install into a scratch prefix: the game in bin/, its menu entry
# (valid for the freedesktop tools) and its icons in the hicolor theme.
# Usage: test_install.sh <path-to-zigzard2> <build-dir>
set -euo pipefail
build=$2
prefix=$(mktemp -d)
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    rm -rf "$prefix"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

bin=$prefix/bin/zigzard2
{ [ -f "$bin" ] && [ -x "$bin" ]; } || fail "no executable $bin"

desktop=$prefix/share/applications/zigzard2.desktop
[ -f "$desktop" ] || fail "no $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
for line in 'Type=Application' 'Name=Zigzard 2' 'Exec=zigzard2' 'Icon=zigzard2' \
    'Terminal=false' 'Categories=Game;ArcadeGame;'; do
    grep -qxF "$line" "$desktop" || fail "$desktop lacks '$line'"
done
grep -q '^Comment=.*serpents' "$desktop" || fail "no French comment in $desktop"

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zigzard2.png
    [ -f "$icon" ] || fail "no $icon"
    got=$(identify -format '%m %wx%h' "$icon")
    [ "$got" = "PNG ${size}x${size}" ] || fail "$icon is '$got', not a ${size}x${size} PNG"
done

# Nothing else lands in the prefix.
extra=$(cd "$prefix"; find . -type f | grep -v -e '^./bin/zigzard2$' \
    -e '^./share/applications/zigzard2.desktop$' \
    -e '^./share/icons/hicolor/[0-9]*x[0-9]*/apps/zigzard2.png$' || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"

# The installed game starts on its own, away from the build tree.
QT_QPA_PLATFORM=offscreen "$bin" >/dev/null 2>&1 &
game_pid=$!
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the installed game did not keep running"
echo "install layout OK"
