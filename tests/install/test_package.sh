#!/usr/bin/env bash
# The Debian package made by cpack from the build: its exact file list, its
# control fields (dependencies computed from the binary by dpkg-shlibdeps),
# the menu entry, metainfo and manual page inside it, and lintian's verdict.
# Usage: test_package.sh <path-to-zigzard2> <build-dir> <version>
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build=$2
version=$3
need cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev lintian:lintian file:file \
    desktop-file-validate:desktop-file-utils appstreamcli:appstream man:man-db \
    groff:groff-base python3:python3 strings:binutils

# Tags lintian may give that a package made by cpack cannot avoid:
# - initial-upload-closes-no-bugs: this package is not uploaded to Debian,
#   so there is no "intent to package" bug for its changelog to close.
allowed_tags=initial-upload-closes-no-bugs

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed (above)"; }
mapfile -t debs < <(find "$work/out" -maxdepth 1 -name '*.deb')
[ "${#debs[@]}" = 1 ] || fail "cpack made not one package: ${debs[*]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "zigzard2_${version}-1_amd64.deb" ] ||
    [ "$(dpkg --print-architecture)" != amd64 ] || fail "package named $(basename "$deb")"

echo "--- dpkg-deb -c $(basename "$deb")"
dpkg-deb -c "$deb" | tee "$work/contents"

# The files, exactly; the desktop id from the menu entry's name.
id=$(awk '{ print $6 }' "$work/contents" | sed -n 's|^\./usr/share/applications/\(.*\)\.desktop$|\1|p')
[ -n "$id" ] || fail "no menu entry in the package"
awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort >"$work/files"
{
    echo ./usr/games/zigzard2
    echo "./usr/share/applications/$id.desktop"
    echo ./usr/share/doc/zigzard2/changelog.Debian.gz
    echo ./usr/share/doc/zigzard2/copyright
    for size in 16 32 48 64 128 256; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/zigzard2.png"
    done
    echo ./usr/share/man/man6/zigzard2.6.gz
    echo ./usr/share/man/en/man6/zigzard2.6.gz
    echo "./usr/share/metainfo/$id.metainfo.xml"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/files" >&2 || fail "the package's files differ from the list (above: - wanted, + found)"
grep -q '^-rwxr-xr-x root/root .* \./usr/games/zigzard2$' "$work/contents" ||
    fail "/usr/games/zigzard2 is not an executable owned by root"
if grep -v -e '^-rw-r--r-- root/root' -e '^drwxr-xr-x root/root' "$work/contents" |
    grep -v ' \./usr/games/zigzard2$' >&2; then
    fail "files or folders above have other modes or owners than 644/755 root"
fi

# The control fields; the dependencies come from the binary's libraries.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zigzard2 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
echo "Depends: $depends"
libs=(libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6)
for lib in "${libs[@]}"; do
    grep -q "\\b$lib\\b (>= [0-9.]*)" <<<"$depends" || fail "Depends lacks a versioned $lib: $depends"
done
# Built with game controllers, the game opens SDL 2.24 or later (the
# controllers' device paths) once one shows; it runs without: recommended,
# not a dependency.
! grep -q '\blibsdl2' <<<"$depends" || fail "Depends names SDL, which the game runs without: $depends"
# (The strings kept whole first: grep -q leaving early would kill strings
# with SIGPIPE, a failure under pipefail, and the check would not run.)
strings "$1" >"$work/program-strings"
if grep -q 'libSDL2-2.0.so.0' "$work/program-strings"; then
    recommends=$(field Recommends)
    echo "Recommends: $recommends"
    grep -q '\blibsdl2-2.0-0\b (>= 2\.24)' <<<"$recommends" ||
        fail "Recommends lacks libsdl2-2.0-0 (>= 2.24): $recommends"
fi

# What is inside, unpacked.
dpkg-deb -x "$deb" "$work/root"
root=$work/root
file "$root/usr/games/zigzard2" | grep -q 'ELF .*, stripped' ||
    fail "/usr/games/zigzard2 is not a stripped ELF program: $(file -b "$root/usr/games/zigzard2")"
# Every catalogue is compiled into the program (its texts are UTF-16,
# big-endian). The strings are kept whole first: grep -q leaving early would
# kill strings with SIGPIPE, a failure under pipefail.
strings -eb "$root/usr/games/zigzard2" >"$work/strings"
for lang in $(catalogue_languages); do
    grep -qxF "zigzard2_$lang.qm" "$work/strings" ||
        fail "/usr/games/zigzard2 carries no catalogue zigzard2_$lang.qm"
done
grep -qF 'Sore loser!' "$work/strings" || fail "/usr/games/zigzard2 carries no English texts"
check_desktop "$root/usr/share/applications/$id.desktop" /usr/games/zigzard2
check_metainfo "$root/usr/share/metainfo/$id.metainfo.xml" "$id" "$version"
check_keywords "$root/usr/share/applications/$id.desktop" "$root/usr/share/metainfo/$id.metainfo.xml"
check_manpage "$root/usr/share/man/man6/zigzard2.6.gz" fr
check_manpage "$root/usr/share/man/en/man6/zigzard2.6.gz" en
copyright=$root/usr/share/doc/zigzard2/copyright
head -n1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$copyright is not in the Debian copyright format"
grep -qxF 'License: GPL-3+' "$copyright" || fail "$copyright names no GPL-3+"
zcat "$root/usr/share/doc/zigzard2/changelog.Debian.gz" | head -n1 |
    grep -q "^zigzard2 ($version-1) " || fail "changelog.Debian does not start with version $version-1"

# lintian: no error, and no warning but the allowed ones.
echo "--- lintian"
status=0
lintian --fail-on error,warning --suppress-tags "$allowed_tags" "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian" || true
[ "$status" = 0 ] || fail "lintian finds errors or warnings in the package (above)"
echo "package OK"
