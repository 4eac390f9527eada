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
    man:man-db groff:groff-base identify:imagemagick python3:python3

prefix=$(mktemp -d)
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    rm -rf "$prefix"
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

# The installed game starts on its own, away from the build tree.
QT_QPA_PLATFORM=offscreen "$bin" >/dev/null 2>&1 &
game_pid=$!
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the installed game did not keep running"
echo "install layout OK"
