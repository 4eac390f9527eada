#!/usr/bin/env bash
# A desktop install into a scratch prefix: the game in bin/, its menu entry
# (valid for the freedesktop tools) and its icons in the hicolor theme.
# Usage: test_install.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
prefix=$ZZ_TMP/prefix
fail() { zz_fail "$@"; }

cmake --install "$ZZ_BUILD" --prefix "$prefix" >"$ZZ_TMP/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$ZZ_TMP/install.log")"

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
extra=$(find "$prefix" -type f | sed "s|^$prefix/||" | grep -v -e '^bin/zigzard2$' \
    -e '^share/applications/zigzard2.desktop$' \
    -e '^share/icons/hicolor/[0-9]*x[0-9]*/apps/zigzard2.png$' || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"

# The installed game starts on its own, away from the build tree.
zz_new_run "$bin"
(zz_in_run_dir env QT_QPA_PLATFORM=offscreen "$bin") >"$(zz_game_log)" 2>&1 &
ZZ_GAME_PID=$!
sleep 1  # it must not end by itself within this second
zz_running || fail "the installed game did not keep running"
echo "install layout OK"
