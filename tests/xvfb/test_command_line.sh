#!/usr/bin/env bash
# The command line with no display at all: --help and --version answer on
# stdout with status 0; a word the game does not know is refused on stderr
# with status 2, naming it; Qt's own options, with their values, are
# passed over (so that they still reach Qt), and a Qt option missing its
# value is refused too. With neither DISPLAY nor WAYLAND_DISPLAY nor
# QT_QPA_PLATFORM, a command line that got past the options would end on
# "no display" with status 1 instead.
# Usage: test_command_line.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
[ -x "$ZZ_GAME" ] || zz_fail "no game at $ZZ_GAME"

version=$(sed -n 's/^project(zigzard2 VERSION \([0-9.]*\).*/\1/p' "$ZZ_HERE/../../CMakeLists.txt")
[ -n "$version" ] || zz_fail "no project version in CMakeLists.txt"
usage='Usage: zigzard2 [OPTION]...'
refused='"zigzard2 --help" lists the options'

# case | arguments | status | the first line of stdout ("" for none) | a part of stderr ("" for none)
cases=(
    "help|--help|0|$usage|"
    "help, short|-h|0|$usage|"
    "help, one dash as Qt's options|-help|0|$usage|"
    "version|--version|0|zigzard2 $version|"
    "version, short|-v|0|zigzard2 $version|"
    "version twice|--version --version|0|zigzard2 $version|"
    "help and version: the help|--version --help|0|$usage|"
    "Qt's options and their values passed over|-platform offscreen -display :5 -style fusion -reverse -session s1 -qwindowgeometry 640x480+0+0 -stylesheet=none.qss -graphicssystem raster -name zz --version|0|zigzard2 $version|"
    "Qt's options with two dashes|--platform offscreen --style=fusion --help|0|$usage|"
    "unknown long option|--fullscreen|2||zigzard2: unknown option \"--fullscreen\"; $refused"
    "unknown short option|-x|2||zigzard2: unknown option \"-x\"; $refused"
    "unknown among known ones|--version --bogus|2||zigzard2: unknown option \"--bogus\""
    "a word|level3|2||zigzard2: the game takes no argument, only options: \"level3\"; $refused"
    "after --|-- --help|2||zigzard2: the game takes no argument, only options: \"--help\""
    "a value to --help|--help=yes|2||zigzard2: the option --help takes no value; $refused"
    "a Qt option without its value|-platform|2||zigzard2: the option -platform needs a value; $refused"
    "-style without its value|--version -style|2||zigzard2: the option -style needs a value"
    "nothing asked: the display is looked for|-reverse|1||zigzard2: no display: DISPLAY is not set."
)
for case in "${cases[@]}"; do
    IFS='|' read -r name args want_status want_out want_err <<<"$case"
    cwd=$ZZ_TMP/$name
    mkdir -p "$cwd"
    status=0
    # shellcheck disable=SC2086  # args is a list of words
    (cd "$cwd" && exec timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_CONFIG_HOME="$cwd" "$ZZ_GAME" $args) >"$cwd/out" 2>"$cwd/err" || status=$?
    said="stdout: $(head -c 2000 "$cwd/out"); stderr: $(cat "$cwd/err")"
    echo "$name ($args): status $status, $(head -n1 "$cwd/out")$(head -n1 "$cwd/err")"
    [ "$status" = "$want_status" ] || zz_fail "$name: status $status, not $want_status; $said"
    if [ -n "$want_out" ]; then
        [ "$(head -n1 "$cwd/out")" = "$want_out" ] || zz_fail "$name: stdout does not start with '$want_out'; $said"
    else
        [ ! -s "$cwd/out" ] || zz_fail "$name: something on stdout; $said"
    fi
    if [ -n "$want_err" ]; then
        [ "$(wc -l <"$cwd/err")" = 1 ] || zz_fail "$name: not one line on stderr; $said"
        grep -qF -- "$want_err" "$cwd/err" || zz_fail "$name: stderr does not say '$want_err'; $said"
    else
        [ ! -s "$cwd/err" ] || zz_fail "$name: something on stderr; $said"
    fi
done

# The help is the game's own and lists both options; the version is one line.
help=$(env -u DISPLAY "$ZZ_GAME" --help)
for want in "-h, --help" "-v, --version" "-platform NAME" "zigzard2(6)"; do
    grep -qF -- "$want" <<<"$help" || zz_fail "the help does not mention '$want': $help"
done
[ "$(env -u DISPLAY "$ZZ_GAME" --version | wc -l)" = 1 ] || zz_fail "the version is not one line"

# -display stands for DISPLAY, which is unset here: the game goes to the
# display it names, where nothing answers, and names it.
silent=
for n in $(seq 900 999); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && ! grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix; then
        silent=:$n
        break
    fi
done
[ -n "$silent" ] || zz_fail "no free display number between 900 and 999"
status=0
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$ZZ_GAME" -display "$silent" 2>&1) ||
    status=$?
echo "-display $silent: status $status, $err"
[ "$status" = 1 ] || zz_fail "-display $silent: status $status, not 1: $err"
grep -qF "zigzard2: cannot open the display \"$silent\"" <<<"$err" ||
    zz_fail "-display $silent: the display is not named: $err"

# Qt's options still reach Qt: the game starts on the platform the last
# -platform names, as Qt takes it (not xcb, which has no display here), and
# runs until stopped, saying nothing.
cwd=$ZZ_TMP/qt-options
mkdir -p "$cwd"
status=0
(cd "$cwd" && exec timeout 5 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    XDG_CONFIG_HOME="$cwd" XDG_RUNTIME_DIR="$cwd" "$ZZ_GAME" -platform xcb -platform offscreen \
    -style fusion -reverse) >"$cwd/out" 2>"$cwd/err" || status=$?
echo "started with Qt's options: status $status (124: still running when stopped)"
[ "$status" = 124 ] || zz_fail "the game with -platform offscreen ended with status $status: $(cat "$cwd/err")"
! grep -q '^zigzard2:' "$cwd/err" || zz_fail "the game said: $(cat "$cwd/err")"
echo "PASS"
