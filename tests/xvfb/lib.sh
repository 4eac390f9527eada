# shellcheck shell=bash
# The one harness for the tests under Xvfb: a display of our own, the game
# started and driven with real X input (xdotool), the board read back from
# the screen, cell by cell (grabber.cpp, which reads as cells.py does, in a
# few milliseconds a look), and failures that explain themselves.
#
# The game logs its ticks (zigzard.tick: "tick N at S s" once the moves of
# tick N are on their way to the screen): a look knows the ticks whose
# moves it fell between, and a negative verdict watches for a number of the
# game's own ticks, not for a fixed time.
#
# A test script starts with
#   source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
# which takes its two arguments (the program under test and the build
# directory), makes a scratch directory and sets up the cleanup. With
# ZZ_SHOTS_DIR set, the screenshots kept by zz_keep land there, named after
# the script. ZZ_SCREEN sets the size of the display (1280x1024x24) and
# ZZ_SCALE the game's QT_SCALE_FACTOR (1); zz_click and zz_start_game count
# in the game's own units at any scale.
#
# On any failure (zz_fail anywhere, in a $(...) or a function called with ||
# included, or a command failing under set -e) the cleanup prints the
# game's own output, and when the game died by a signal, one line naming
# the signal and its backtrace from the core file when gdb can read one,
# and the logs of the other processes given to zz_also_stop.
#
# No window manager runs: xdotool's windowactivate needs one, but
# windowfocus (a plain XSetInputFocus) is all the game needs to see keys,
# and a close request is sent the way a window manager would send it.
set -euo pipefail

ZZ_GAME=$(realpath -m "$1")  # the scripts change folders
ZZ_BUILD=${2:+$(realpath -m "$2")}
ZZ_HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ZZ_NAME=$(basename "$0" .sh)
ZZ_MAIN=$$     # the test script itself; $BASHPID differs in a subshell
ZZ_TMP=$(mktemp -d)
# Every start of a program under test gets a settings place of its own,
# empty, never the player's (zz_new_run): a game starts in the written
# start state whatever an earlier one chose. A test that checks what is
# kept across starts names one place for them all in ZZ_SETTINGS.
export XDG_CONFIG_HOME="$ZZ_TMP/config"
ZZ_SETTINGS=${ZZ_SETTINGS:-}
ZZ_SHOTS=${ZZ_SHOTS_DIR:-}
[ -n "$ZZ_SHOTS" ] && mkdir -p "$ZZ_SHOTS"
ZZ_PY=python3
[ -x /usr/bin/python3 ] && ZZ_PY=/usr/bin/python3  # skips a slow version shim
ZZ_SCREEN=${ZZ_SCREEN:-1280x1024x24}
ZZ_SCALE=${ZZ_SCALE:-1}
ZZ_XVFB_PID=
ZZ_GAME_PID=
ZZ_GAME_RUNS=0  # games started: each one's output is game-N.log
ZZ_GAME_STATUS= # how the latest game ended, once waited for
ZZ_LAUNCHED=    # the latest program started by zz_launch
ZZ_MORE_PIDS=() # other processes of the test, stopped at the end (zz_also_stop)
declare -A ZZ_MORE_LOG=() # and their logs, by PID, shown on failure
ZZ_FORM1=
ZZ_TOP=0       # height of Form1's menu bar: the client area starts below it
ZZ_GRID=       # the grid file of the latest zz_look
ZZ_LOOK_AT=0   # when its screenshot began, in microseconds
ZZ_LOOK_BOXES=0 # how many message boxes were up once it was taken
ZZ_GRAB_IN=    # the grabber's command and answer pipes (zz_start_display)
ZZ_GRAB_OUT=
ZZ_GRABBER_PID=
ZZ_GRABBED=    # its latest answer
ZZ_TICK_MS=100 # the game's tick as the tests last set the speed bar
ZZ_SPAN_US=0   # how long the game's latest ticks took (zz_tick_span)
ZZ_JOUER_WIDTH=0 # the width of the caption "Jouer" at start, in pixels
ZZ_CAPTION_WIDTH=0 ZZ_CAPTION_DARK=255 # Command1's caption in a shot (zz_caption)
ZZ_T0=$SECONDS
export ZZ_BUILD ZZ_SCALE

# Client-area places of the controls the tests use.
# shellcheck disable=SC2034  # read by the scripts that source this file
{
    ZZ_JOUER=(332 480)        # Command1, the middle of the button
    ZZ_OPTION1=(224 464)      # "1 joueur"
    ZZ_OPTION2=(224 488)      # "2 joueurs"
    ZZ_CHECK1=(86 518)        # the boxes of Check1..Check3
    ZZ_CHECK2=(302 518)
    ZZ_CHECK3=(486 518)
    ZZ_SPEED_RIGHT=(624 488)  # HScroll1's track, right of its slider
}

zz_log() { echo "[$((SECONDS - ZZ_T0))s] $*"; }

# The output of the latest game, and how it ended when it is over: a line
# naming the signal that killed it, with a backtrace from its core file.
zz_game_log() { echo "$ZZ_TMP/game-$ZZ_GAME_RUNS.log"; }
zz_report_game() {
    local log status=$ZZ_GAME_STATUS core
    log=$(zz_game_log)
    if [ -z "$status" ] && [ -n "$ZZ_GAME_PID" ] && ! kill -0 "$ZZ_GAME_PID" 2>/dev/null; then
        status=0
        wait "$ZZ_GAME_PID" 2>/dev/null || status=$?
        ZZ_GAME_PID=
    fi
    if [ -n "$status" ]; then
        if [ "$status" -gt 128 ]; then
            echo "the game died by signal SIG$(kill -l $((status - 128)))" >&2
            core=$(find "$ZZ_TMP/cwd-$ZZ_GAME_RUNS" -maxdepth 1 -name 'core*' 2>/dev/null | sed -n 1p)
            if [ -n "$core" ] && command -v gdb >/dev/null; then
                echo "its backtrace:" >&2
                timeout 120 gdb -batch -nx -q -ex 'bt 40' "$ZZ_LAUNCHED" "$core" 2>&1 |
                    grep -e '^#' -e '^Program terminated' | awk '!seen[$0]++' >&2 || true
            else
                echo "(no backtrace: ${core:+no gdb}${core:-no core file})" >&2
            fi
        else
            echo "the game ended with status $status" >&2
        fi
    fi
    if [ -s "$log" ]; then
        echo "the game said ($(grep -vc '^zigzard.tick: ' "$log") lines besides its ticks, the last 60 here;" \
            "its last tick: $(zz_tick)):" >&2
        grep -v '^zigzard.tick: ' "$log" | tail -n 60 >&2
    elif [ "$ZZ_GAME_RUNS" -gt 0 ]; then
        echo "the game printed nothing" >&2
    fi
}

zz_stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # Gone for good: its number may be another process's from now on.
    local kept=() p
    for p in "${ZZ_MORE_PIDS[@]}"; do [ "$p" = "$pid" ] || kept+=("$p"); done
    ZZ_MORE_PIDS=("${kept[@]}")
    unset "ZZ_MORE_LOG[$pid]"
}

zz_cleanup() {
    local status=$? pid log
    set +e
    [ -s "$ZZ_TMP/failed" ] && [ "$status" = 0 ] && status=1
    if [ "$status" != 0 ]; then
        [ -s "$ZZ_TMP/failed" ] || echo "FAIL: $ZZ_NAME stopped with status $status" >&2
        zz_report_game
        for pid in "${ZZ_MORE_PIDS[@]}"; do
            log=${ZZ_MORE_LOG[$pid]:-}
            [ -n "$log" ] || continue
            echo "$(basename "$log") ($(kill -0 "$pid" 2>/dev/null && echo running || echo ended), the last 20 lines):" >&2
            tail -n 20 "$log" >&2
        done
        if [ -n "$ZZ_XVFB_PID" ] && ! kill -0 "$ZZ_XVFB_PID" 2>/dev/null; then
            echo "Xvfb had ended by itself; it said:" >&2
            tail -n 20 "$ZZ_TMP/xvfb.log" >&2
        fi
    fi
    zz_stop "$ZZ_GAME_PID"
    for pid in "${ZZ_MORE_PIDS[@]}"; do zz_stop "$pid"; done
    # Xvfb waited for: the next test's display must not meet this one's end.
    zz_stop "$ZZ_XVFB_PID"
    rm -rf "$ZZ_TMP"
    echo "$ZZ_NAME: $((SECONDS - ZZ_T0)) s, status $status"
    exit "$status"
}
trap zz_cleanup EXIT
# A zz_fail in a subshell ($(...), a pipe) ends the script too.
trap 'exit 1' USR1

zz_fail() {
    echo "FAIL: $*" >&2
    echo "$*" >>"$ZZ_TMP/failed"
    if [ -n "${DISPLAY:-}" ] && [ -n "$ZZ_SHOTS" ]; then
        import -window root "$ZZ_SHOTS/$ZZ_NAME-failure.png" 2>/dev/null || true
    fi
    if [ -n "$ZZ_GRID" ] && [ -f "$ZZ_GRID" ]; then
        echo "last board seen:" >&2
        cat "$ZZ_GRID" >&2
    fi
    [ "$BASHPID" = "$ZZ_MAIN" ] || kill -USR1 "$ZZ_MAIN"
    exit 1
}

# --- display and game

# A display of our own, on a number Xvfb finds free. No reset when its last
# client leaves: a server regenerating drops the clients that connect
# meanwhile, and a game started then aborts in Qt's platform plugin.
zz_start_display() {
    : >"$ZZ_TMP/display" # there before Xvfb's shell opens it, for the wait below
    Xvfb -displayfd 3 -screen 0 "$ZZ_SCREEN" -nolisten tcp -noreset \
        3>"$ZZ_TMP/display" 2>"$ZZ_TMP/xvfb.log" &
    ZZ_XVFB_PID=$!
    for _ in $(seq 200); do
        [ "$(wc -l <"$ZZ_TMP/display")" -ge 1 ] && break
        kill -0 "$ZZ_XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    if [ "$(wc -l <"$ZZ_TMP/display")" -lt 1 ]; then
        tail -n 5 "$ZZ_TMP/xvfb.log" >&2
        zz_fail "Xvfb did not start"
    fi
    DISPLAY=:$(head -n1 "$ZZ_TMP/display")
    export DISPLAY
    zz_start_grabber
}

# The grabber (grabber.cpp): one X connection that takes every look of the
# test, driven through two pipes.
zz_start_grabber() {
    local grabber=$ZZ_BUILD/tests/zz_grabber
    [ -x "$grabber" ] || zz_fail "no program $grabber (build the project first)"
    mkfifo "$ZZ_TMP/grab.in" "$ZZ_TMP/grab.out"
    "$grabber" <"$ZZ_TMP/grab.in" >"$ZZ_TMP/grab.out" 2>"$ZZ_TMP/grabber.log" &
    ZZ_GRABBER_PID=$!
    zz_also_stop "$ZZ_GRABBER_PID" "$ZZ_TMP/grabber.log"
    exec {ZZ_GRAB_IN}>"$ZZ_TMP/grab.in" {ZZ_GRAB_OUT}<"$ZZ_TMP/grab.out"
    zz_grab ping
    [ "$ZZ_GRABBED" = pong ] || zz_fail "the grabber: $ZZ_GRABBED"
}
# One command to the grabber; its answer in ZZ_GRABBED.
zz_grab() {
    kill -0 "$ZZ_GRABBER_PID" 2>/dev/null || zz_fail "the grabber has ended"
    echo "$*" >&"$ZZ_GRAB_IN"
    read -r -t 30 -u "$ZZ_GRAB_OUT" ZZ_GRABBED || zz_fail "the grabber did not answer in 30 s"
}

# A new run of a program under test: its output goes to $(zz_game_log),
# its core file to its own folder, and it counts as the game for the
# failure output (set ZZ_GAME_PID once it runs).
zz_new_run() {
    [ -x "$1" ] || zz_fail "no program $1 (build the project first)"
    ZZ_GAME_RUNS=$((ZZ_GAME_RUNS + 1))
    ZZ_GAME_STATUS=
    ZZ_LAUNCHED=$1
    mkdir -p "$ZZ_TMP/cwd-$ZZ_GAME_RUNS"
    export XDG_CONFIG_HOME="${ZZ_SETTINGS:-$ZZ_TMP/config-$ZZ_GAME_RUNS}"
}
# Runs its arguments in the folder of the latest run, with core files on.
zz_in_run_dir() {
    cd "$ZZ_TMP/cwd-$ZZ_GAME_RUNS"
    ulimit -c unlimited 2>/dev/null || true
    exec "$@"
}

# Starts the program (the game unless given: a command and its arguments)
# in French on the display (or with LANG and LANGUAGE from ZZ_LANG and
# ZZ_LANGUAGE); sets ZZ_GAME_PID.
zz_launch() {
    [ "$#" -gt 0 ] || set -- "$ZZ_GAME"
    zz_new_run "$1"
    (zz_in_run_dir env LANG="${ZZ_LANG:-fr_FR.UTF-8}" LANGUAGE="${ZZ_LANGUAGE-fr}" LC_ALL='' \
        LC_MESSAGES='' QT_QPA_PLATFORM=xcb \
        QT_LOGGING_RULES="${QT_LOGGING_RULES:+$QT_LOGGING_RULES;}zigzard.tick=true" \
        QT_SCALE_FACTOR="$ZZ_SCALE" "$@") >"$(zz_game_log)" 2>&1 &
    ZZ_GAME_PID=$!
}

# Waits for the game to end; returns (and keeps) its status.
zz_wait_game() {
    local status=0
    wait "$ZZ_GAME_PID" || status=$?
    ZZ_GAME_STATUS=$status
    ZZ_GAME_PID=
    return "$status"
}

# Another process of the test, stopped (and waited for) at the end, or
# before by zz_stop; with a second argument, its log, shown on failure.
zz_also_stop() {
    ZZ_MORE_PIDS+=("$1")
    [ -z "${2:-}" ] || ZZ_MORE_LOG[$1]=$2
}

# Another program's window, for the focus to go to: starts it (stopped at
# the end) and sets ZZ_OTHER to its window id.
zz_other_window() {
    QT_QPA_PLATFORM=xcb "$ZZ_BUILD/tests/zz_key_probe" --other >"$ZZ_TMP/other" 2>"$ZZ_TMP/other.log" &
    zz_also_stop $! "$ZZ_TMP/other.log"
    for _ in $(seq 600); do
        grep -q '^other ' "$ZZ_TMP/other" && break
        sleep 0.05
    done
    ZZ_OTHER=$(sed -n 's/^other //p' "$ZZ_TMP/other")
    [ -n "$ZZ_OTHER" ] || zz_fail "no other program's window in 30 s"
}

# The game's visible windows, "id name" a line. Names are compared as text:
# xdotool's own name search misses accented titles.
zz_windows() {
    local id
    [ -n "$ZZ_GAME_PID" ] || return 0
    for id in $(xdotool search --all --onlyvisible --pid "$ZZ_GAME_PID" --name '' 2>/dev/null); do
        echo "$id $(xdotool getwindowname "$id" 2>/dev/null)"
    done
}
zz_names() { zz_windows | cut -d' ' -f2- | grep . | sort || true; }
zz_named() { zz_windows | awk -v n="$1" '{ id = $1; sub(/^[^ ]* /, ""); if ($0 == n) print id }'; }
# Names of the shown windows other than the main and rules windows: the
# message boxes.
zz_boxes() { zz_names | grep -v -x -e 'Zigzard 2' -e 'Règles' || true; }

# Waits (up to $2 seconds, 5 by default) for exactly one visible window
# with this name; prints its id. Fails at once when the game has ended.
zz_wait_window() {
    local name=$1 until=$((SECONDS + ${2:-5})) ids
    while :; do
        ids=$(zz_named "$name")
        if [ "$(echo "$ids" | grep -c .)" = 1 ]; then
            sleep 0.1  # let it paint
            echo "$ids"
            return 0
        fi
        zz_running || zz_fail "the game ended before a window '$name' showed"
        [ "$SECONDS" -le "$until" ] || break
        sleep 0.05
    done
    zz_fail "no single window '$name' (shown: $(zz_names | tr '\n' '|'))"
}

zz_wait_gone() {
    for _ in $(seq 100); do
        [ -z "$(zz_named "$1")" ] && return 0
        sleep 0.05
    done
    zz_fail "window '$1' still shown"
}

# Starts the game, clicks through the presentation and waits for Form1;
# sets ZZ_FORM1 and ZZ_TOP. The command in ZZ_GO_ON, if any, runs with the
# presentation window's id in place of the click (a key, a controller's
# button); the program started is ZZ_PROGRAM's (the game).
zz_start_game() {
    zz_launch ${ZZ_PROGRAM:+"${ZZ_PROGRAM[@]}"}
    local pres
    pres=$(zz_wait_window 'Présentation' 30)
    [ "$(zz_names)" = 'Présentation' ] || zz_fail "at start: $(zz_names | tr '\n' '|')"
    if [ -n "${ZZ_GO_ON:-}" ]; then
        "$ZZ_GO_ON" "$pres"
    else
        xdotool mousemove --window "$pres" $((250 * ZZ_SCALE)) $((150 * ZZ_SCALE)) click 1
    fi
    ZZ_FORM1=$(zz_wait_window 'Zigzard 2' 30)
    ZZ_TICK_MS=100
    zz_wait_gone 'Présentation'
    zz_form1_top
    # The caption "Jouer" is the measure of the others, read once the
    # window shows what the game painted: a window just mapped shows
    # whatever was on the screen until then (black under Xvfb). Painted is
    # a white board and a dark caption narrower than its button that reads
    # the same in two looks in a row, 30 s at most.
    local until=$((SECONDS + 30)) last=
    while :; do
        zz_look start
        zz_caption
        if [ "$ZZ_CAPTION_DARK" -lt 100 ] && [ "$ZZ_CAPTION_WIDTH" -gt 10 ] &&
            [ "$ZZ_CAPTION_WIDTH" -lt 70 ] && [ "$(zz_count "$ZZ_GRID" .)" -gt 0 ]; then
            [ "$last" = "$ZZ_CAPTION_WIDTH" ] && break
            last=$ZZ_CAPTION_WIDTH
        else
            last=
        fi
        [ "$SECONDS" -le "$until" ] ||
            zz_fail "no dark 'Jouer' caption at start in 30 s ($ZZ_CAPTION_WIDTH px, darkest $ZZ_CAPTION_DARK)"
        sleep 0.05
    done
    ZZ_JOUER_WIDTH=$ZZ_CAPTION_WIDTH
    zz_log "Form1 $ZZ_FORM1, menu bar $ZZ_TOP px, caption 'Jouer' $ZZ_JOUER_WIDTH px wide"
}

# Sets ZZ_TOP from Form1's height: its client area is 661 x 533 units.
zz_form1_top() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$ZZ_FORM1" | grep -e '^WIDTH=' -e '^HEIGHT=')"
    [ "$WIDTH" = $((661 * ZZ_SCALE)) ] || zz_fail "Form1 is $WIDTH pixels wide"
    ZZ_TOP=$((HEIGHT - 533 * ZZ_SCALE))
    [ "$ZZ_TOP" -gt 10 ] || zz_fail "Form1 has no menu bar above its 533-unit client area"
}

zz_running() { [ -n "$ZZ_GAME_PID" ] && kill -0 "$ZZ_GAME_PID" 2>/dev/null; }

# --- input

# Keys to a window, given first; zz_keys sends them to Form1.
zz_keys_to() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key --delay 60 "$@"
}
zz_keys() { zz_keys_to "$ZZ_FORM1" "$@"; }

# What a window manager does once a box has closed in the middle of a
# round: Form1 gets the focus back (with no window manager it goes to the
# root window, and the game reads no keys). Waits until the game says it
# reads the keys again (its platform log must be on). Returns 1 when a box
# showed meanwhile.
zz_front() {
    local log n until=$((SECONDS + 30))
    log=$(zz_game_log)
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$ZZ_FORM1" ] && return 0
    n=$(grep -c 'keys: the game is in front again' "$log" || true)
    xdotool windowfocus --sync "$ZZ_FORM1"
    while [ "$(grep -c 'keys: the game is in front again' "$log" || true)" = "$n" ]; do
        [ -z "$(zz_boxes)" ] || return 1
        [ "$SECONDS" -le "$until" ] ||
            zz_fail "$1: the game did not say it reads the keys again 30 s after the focus came back"
        sleep 0.02
    done
}

# A quick key for steering: no wait for the focus event when Form1 has it.
# A key given by its code goes through zz_key_code.
zz_steer() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$ZZ_FORM1" ] || xdotool windowfocus "$ZZ_FORM1"
    local k
    for k in "$@"; do
        if [[ $k =~ ^[0-9][0-9]+$ ]]; then zz_key_code "down:$k" "up:$k"; else xdotool key "$k"; fi
    done
}

# Presses (down:CODE) and releases (up:CODE) keys by key code, in order, as
# a keyboard does. xdotool, given a code, locks the layout's first group
# around the key and puts the group back after it: a game that reads the
# keys live sees that switch, and the key in the first group.
zz_key_code() {
    "$ZZ_PY" - "$@" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
if not display:
    sys.exit("zz_key_code: cannot open the display")
for step in sys.argv[1:]:
    what, code = step.split(":")
    xtst.XTestFakeKeyEvent(display, int(code), what == "down", 0)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
EOF
}

# Locks layout group <n> (from 0) of the keyboard's setting, as a
# desktop's layout switcher does. (xdotool puts back the group it found
# after every key, so a group-switch key pressed through it would not stay.)
zz_lock_group() {
    "$ZZ_PY" - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
x11.XkbLockGroup(display, 0x100, int(sys.argv[1]))  # XkbUseCoreKbd
x11.XCloseDisplay(display)
EOF
}

# Locks layout group <n> and waits (30 s at most) until the game's key log
# (zigzard.platform) says its keymap reads in it: "group <n + 1> (<name>)".
# The rest, if any, is a command run before each check: the key probe reads
# its keymap only when polled.
zz_use_group() {
    local n=$1 name=$2 until=$((SECONDS + 30)) said
    shift 2
    zz_lock_group "$n"
    while :; do
        [ $# = 0 ] || "$@" >/dev/null
        said=$({ grep 'keys: live keymap' "$(zz_game_log)" || true; } | tail -n1)
        [[ $said == *"group $((n + 1)) ($name)"* ]] && return 0
        [ "$SECONDS" -le "$until" ] || zz_fail "the game's keymap did not take group $n ($name) in: ${said:-nothing said}"
        sleep 0.05
    done
}

# A menu item by the keyboard: Alt and the menu's access key open it with
# its first item chosen, then arrows and Enter, e.g.
#   zz_menu alt+n Down Return            "&Niveau" > "Tres difficile"
#   zz_menu alt+m Down Right Return      "&Modes" > "&Murs" > "Toutes les 5s"
zz_menu() {
    zz_keys "$@"
    sleep 0.15
}

# Clicks a point of Form1's client area (in units), n times.
zz_click() {
    local cx=$1 cy=$2 n=${3:-1} k=$ZZ_SCALE
    xdotool mousemove --window "$ZZ_FORM1" $((cx * k)) $((ZZ_TOP + cy * k)) click --repeat "$n" --delay 40 1
    xdotool mousemove --window "$ZZ_FORM1" $((5 * k)) $((ZZ_TOP + 300 * k))  # out of the way of the board
}

# The speed bar, from its start value 10000 (0.1 s a tick): n clicks in
# its track right of the slider, 2000 polls (20 ms a tick) each; or its
# "lent" end, 30000 (0.3 s a tick), by ten clicks and one more that lands
# on the slider, now at the end. (Clicks, not a key: a key could reach
# another control before the bar has taken the focus.)
zz_slower() {
    zz_click "${ZZ_SPEED_RIGHT[@]}" "$1"
    ZZ_TICK_MS=$((ZZ_TICK_MS + 20 * $1))
    [ "$ZZ_TICK_MS" -le 300 ] || ZZ_TICK_MS=300
}
zz_slowest() {
    zz_click "${ZZ_SPEED_RIGHT[@]}" 11
    ZZ_TICK_MS=300
}

# A close request to a window, as a window manager's close button sends it.
zz_close_request() {
    if [ ! -x "$ZZ_TMP/close_request" ]; then
        c++ -O0 -o "$ZZ_TMP/close_request" "$ZZ_HERE/close_request.cpp" -lX11 ||
            zz_fail "cannot build close_request"
    fi
    "$ZZ_TMP/close_request" "$1"
}

# Waits for a message box with this title, keeps a shot of it, answers it
# with a key (Return: its default button) and waits for it to go.
zz_answer() {
    local title=$1 key=${2:-Return} box
    box=$(zz_wait_window "$title" "${3:-5}")
    zz_keep_window "$box" "box-$(echo "$title" | tr -c 'a-zA-Z0-9\n' '_')"
    zz_keys_to "$box" "$key"
    zz_wait_gone "$title"
}

# Answers every box that shows, the ones that follow included (a won
# round's box is followed by "Passage de niveau :"), until none has shown
# for half a second.
zz_answer_all() {
    local quiet=0
    while [ "$quiet" -lt 10 ]; do
        if [ -n "$(zz_boxes)" ]; then
            zz_answer "$(zz_boxes | sed -n 1p)"
            quiet=0
        else
            quiet=$((quiet + 1))
            sleep 0.05
        fi
    done
}

# --- screenshots and the board

# Shot of Form1 into $ZZ_TMP/<name>.ppm; prints the path.
zz_shot() {
    local out=$ZZ_TMP/${1:-now}.ppm
    import -window "$ZZ_FORM1" -depth 8 "ppm:$out" 2>/dev/null || zz_fail "no screenshot"
    echo "$out"
}

# Keeps a copy of a shot as PNG when ZZ_SHOTS_DIR is set.
zz_keep() {
    [ -n "$ZZ_SHOTS" ] && [ -f "$1" ] || return 0
    convert "$1" "$ZZ_SHOTS/$ZZ_NAME-$2.png"
}
zz_keep_window() {
    [ -n "$ZZ_SHOTS" ] || return 0
    import -window "$1" "$ZZ_SHOTS/$ZZ_NAME-$2.png" 2>/dev/null || true
}

zz_cells() { "$ZZ_PY" "$ZZ_HERE/cells.py" "$@"; }

# Shot of Form1 read as the 20 x 30 grid of cell looks (see cells.py) into
# $ZZ_TMP/<name>.grid; sets ZZ_GRID. The shot stays in <name>.ppm, and the
# ticks the game had logged before the grab and after it in <name>.ticks
# ("before after"); ZZ_LOOK_BOXES counts the boxes up once it was taken.
zz_look() {
    local name=${1:-now} before after
    ZZ_LOOK_AT=${EPOCHREALTIME//[!0-9]/}
    # No $(...) here: a fork a look counts on a loaded machine.
    zz_grab look "$ZZ_FORM1" "$ZZ_TOP" "$ZZ_SCALE" "${ZZ_GAME_PID:-0}" "$ZZ_TMP/game-$ZZ_GAME_RUNS.log" \
        "$ZZ_TMP/$name.grid" "$ZZ_TMP/$name.ppm"
    [[ $ZZ_GRABBED == looked* ]] || zz_fail "no look at the board: the grabber says $ZZ_GRABBED"
    read -r _ before after ZZ_LOOK_BOXES <<<"$ZZ_GRABBED"
    echo "$before $after" >"$ZZ_TMP/$name.ticks"
    ZZ_GRID=$ZZ_TMP/$name.grid
}

# The last tick the game has logged (0 before its first).
zz_tick() {
    { grep '^zigzard.tick: tick ' "$(zz_game_log)" || echo 'zigzard.tick: tick 0'; } | tail -n1 | cut -d' ' -f3
}

# The walls of a terrain as the screen must show them, "column row" lines
# (1-based) sorted by column then row: the one list of them the tests hold.
zz_terrain_walls() {
    local c r
    case $1 in
        croix)  # "Croix": two corner brackets each side, a cross of double lines
            for c in 2 3 4 27 28 29; do echo "$c 2"; echo "$c 19"; done
            echo "2 3"; echo "29 3"
            for r in 17 18; do echo "2 $r"; echo "29 $r"; done
            for r in 3 4 5 6 7 8 13 14 15 16 17 18; do echo "13 $r"; echo "18 $r"; done
            for c in 3 4 5 6 7 8 9 10 11 12 19 20 21 22 23 24 25 26 27 28; do echo "$c 8"; echo "$c 13"; done
            ;;
        carre)  # "Carré": a dashed ring one cell inside the edge
            for c in 2 3 4 7 8 9 10 13 14 15 16 17 18 21 22 23 24 27 28 29; do echo "$c 2"; echo "$c 19"; done
            for r in 3 6 7 10 11 14 15 18; do echo "2 $r"; echo "29 $r"; done
            ;;
        *) zz_fail "no wall list for the terrain '$1'" ;;
    esac | sort -n -k1,1 -k2,2
}

# Fails unless the latest look shows the terrain's walls black, and no
# other cell.
zz_walls_intact() {
    local want=$ZZ_TMP/want-$1.walls
    [ -s "$want" ] || zz_terrain_walls "$1" >"$want"
    # One process a look: it runs after every look of a round.
    awk 'NR == FNR { want[$0]; n++; next }
        { for (i = 1; i <= length($0); i++) if (substr($0, i, 1) == "#") { seen++; if (!((i " " FNR) in want)) bad = 1 } }
        END { exit bad || seen != n }' "$want" "$ZZ_GRID" && return 0
    zz_where "$ZZ_GRID" '#' | sort -n -k1,1 -k2,2 >"$ZZ_TMP/seen.walls"
    if ! cmp -s "$want" "$ZZ_TMP/seen.walls"; then
        zz_keep "${ZZ_GRID%.grid}.ppm" failure-walls
        zz_fail "not the walls of $1: $(diff "$want" "$ZZ_TMP/seen.walls" | grep '^[<>]' | tr '\n' ' ')"
    fi
}

# Looks (into <name>.grid) until the command given holds on the look, for
# 30 s at most; returns 1 if it never did. For what the game shows once it
# has taken in a choice just made, however long that takes.
zz_look_until() {
    local name=$1 until=$((SECONDS + 30))
    shift
    while :; do
        zz_look "$name"
        "$@" && return 0
        [ "$SECONDS" -le "$until" ] || return 1
        sleep 0.05
    done
}
zz_any_walls() { [ "$(zz_count "$ZZ_GRID" '#')" -gt 0 ]; }
# The terrain <terrain> just chosen: looks until the board shows walls,
# then checks them as zz_walls_intact does.
zz_look_walls() {
    zz_look_until "$1" zz_any_walls || true
    zz_walls_intact "$2"
}

# "column row" of every cell of a grid file showing one of the characters.
zz_where() { awk -v set="$2" '{ for (i = 1; i <= length($0); i++) if (index(set, substr($0, i, 1))) print i, NR }' "$1"; }
zz_count() { zz_where "$1" "$2" | grep -c . || true; }

# Dark text in a box of the client area: "columns width darkest".
zz_ink() {
    local shot=$1 x=$2 y=$3 w=$4 h=$5
    zz_cells ink "$shot" "$x" $((ZZ_TOP + y)) "$w" "$h"
}
# The caption of Command1 (288, 464, 89 x 33), inside its frame.
zz_button_ink() { zz_ink "$1" 292 468 81 25; }
# Command1's caption in the latest look into
# ZZ_CAPTION_WIDTH and ZZ_CAPTION_DARK; zz_reads tells whether it reads
# "Jouer" (as wide as at start) or "Reprendre" (about twice as wide),
# enabled.
zz_caption() {
    read -r _ ZZ_CAPTION_WIDTH ZZ_CAPTION_DARK <<<"$(zz_button_ink "${ZZ_GRID%.grid}.ppm")"
}
zz_reads() {
    local w=$ZZ_CAPTION_WIDTH j=$ZZ_JOUER_WIDTH
    [ "$ZZ_CAPTION_DARK" -lt 100 ] || return 1
    case $1 in
        Jouer) [ "$w" -ge $((j - 2)) ] && [ "$w" -le $((j + 2)) ] ;;
        Reprendre) [ "$w" -ge $((j * 17 / 10)) ] && [ "$w" -le $((j * 25 / 10)) ] ;;
        *) zz_fail "no caption '$1' to read" ;;
    esac
}

# --- the game's own states

# Starts a round with "Jouer" and waits until worm 1's head is on the
# board. Worm 1 starts on a random cell with three free cells ahead, but
# the fourth may be a wall: at a fast speed, on a loaded machine where a
# look takes half a second, such a round can be over before any look saw
# it. Nothing was checked then, so its boxes are answered and "Jouer"
# pressed again; ten such rounds in a row fail.
zz_play() {
    for _ in $(seq 10); do
        zz_look before
        zz_click "${ZZ_JOUER[@]}"
        zz_new_round "$ZZ_TMP/before.grid" && return 0
        zz_log "the round was over at once: $(zz_boxes | tr '\n' ' ')"
        zz_answer_all
    done
    zz_fail "ten rounds over before they could be seen"
}

# Once "Jouer" is pressed: the last round's board stays on the screen until
# the new round rebuilds it, so this looks (30 s at most) until the board
# differs from the grid file given and holds a new worm 1 (one head, at
# most eight body cells). Returns 1 when a box showed first: the round was
# over at once.
zz_new_round() {
    local until=$((SECONDS + 30))
    while :; do
        zz_look
        if ! cmp -s "$1" "$ZZ_GRID" && [ "$(zz_count "$ZZ_GRID" 1)" = 1 ] &&
            [ "$(zz_count "$ZZ_GRID" a)" -le 8 ]; then
            return 0
        fi
        [ "$ZZ_LOOK_BOXES" = 0 ] || return 1
        [ "$SECONDS" -le "$until" ] || zz_fail "no new round on the board 30 s after 'Jouer'"
        sleep 0.05
    done
}

# Waits for the game to log n more ticks (for the round under way) and
# keeps how long they took in ZZ_SPAN_US, from the first new tick seen to
# the last: what a negative verdict watches for is counted in these.
# Returns 1 when a box showed meanwhile (the round is over); fails when
# the game logs no tick for 30 s.
zz_tick_span() {
    local n=$1 from now t0='' until=$((SECONDS + 30))
    from=$(zz_tick)
    while :; do
        now=$(zz_tick)
        if [ -z "$t0" ] && [ "$now" -gt "$from" ]; then
            t0=${EPOCHREALTIME//[!0-9]/}
            from=$now
        elif [ -n "$t0" ] && [ "$now" -ge $((from + n)) ]; then
            ZZ_SPAN_US=$((${EPOCHREALTIME//[!0-9]/} - t0))
            zz_log "$n ticks took $((ZZ_SPAN_US / 1000)) ms"
            return 0
        fi
        [ -z "$(zz_boxes)" ] || return 1
        [ "$SECONDS" -le "$until" ] || zz_fail "the game logged no $n ticks in 30 s (its last: tick $now)"
        sleep 0.01
    done
}

# The negative verdict: the board, as the latest look shows it, stays as it
# is, and the game logs no tick, for as long as n ticks (3 by default) took
# at the last zz_tick_span, and over three looks at least.
zz_still() {
    local what=$1 n=${2:-3} first=$ZZ_TMP/still-first.grid tick0 tick looks=0 until
    cp "$ZZ_GRID" "$first"
    tick0=$(zz_tick)
    until=$((${EPOCHREALTIME//[!0-9]/} + n * ZZ_SPAN_US / 2))
    while [ "$looks" -lt 3 ] || [ "${EPOCHREALTIME//[!0-9]/}" -lt "$until" ]; do
        sleep 0.02
        zz_look still
        looks=$((looks + 1))
        cmp -s "$first" "$ZZ_GRID" || zz_fail "$what: the board changed: $(diff "$first" "$ZZ_GRID" | grep '^[<>]' | tr '\n' ' ')"
        read -r _ tick <"$ZZ_TMP/still.ticks"
        [ "$tick" = "$tick0" ] || zz_fail "$what: the game went on from tick $tick0 to tick $tick"
    done
    zz_log "$what: still over $looks looks, $(((${EPOCHREALTIME//[!0-9]/} - until) / 1000 + n * ZZ_SPAN_US / 2000)) ms"
}

# Escape in a running round, and the pause it brings: waits (30 s at most)
# for the button to come back enabled; it must read "Reprendre". Returns 1
# when a box showed instead (the round ended in the tick under way). The
# paused board is the latest look (paused.grid, paused.ppm).
zz_pause() {
    local until=$((SECONDS + 30))
    zz_steer Escape
    while :; do
        zz_look paused
        [ "$ZZ_LOOK_BOXES" = 0 ] || return 1
        zz_caption
        [ "$ZZ_CAPTION_DARK" -lt 100 ] && [ "$ZZ_CAPTION_WIDTH" -gt 0 ] && break
        [ "$SECONDS" -le "$until" ] || zz_fail "the button did not come back in 30 s after Escape"
        sleep 0.05
    done
    zz_reads Reprendre || zz_fail "the paused button's caption is $ZZ_CAPTION_WIDTH px wide (darkest" \
        "$ZZ_CAPTION_DARK); 'Reprendre' is about twice 'Jouer' ($ZZ_JOUER_WIDTH)"
}

# Waits (30 s at most) for the set-up state: no box, no worm on the board,
# the button reading "Jouer" and the options enabled ("1 joueur" in dark
# ink, greyed in a round and between rounds).
zz_wait_setup() {
    local until=$((SECONDS + 30)) seen worms option
    while :; do
        zz_look setup-state
        worms=$(zz_count "$ZZ_GRID" 12345678abcdefgh)
        seen="$ZZ_LOOK_BOXES boxes, $worms worm cells"
        if [ "$ZZ_LOOK_BOXES" = 0 ] && [ "$worms" = 0 ]; then
            zz_caption
            read -r _ _ option <<<"$(zz_ink "${ZZ_GRID%.grid}.ppm" 230 456 45 15)"
            zz_reads Jouer && [ "$option" -lt 100 ] && return 0
            seen="button $ZZ_CAPTION_WIDTH px darkest $ZZ_CAPTION_DARK, '1 joueur' darkest $option"
        fi
        [ "$SECONDS" -le "$until" ] || zz_fail "$1: no set-up state in 30 s (last seen: $seen)"
        sleep 0.05
    done
}

# From a running round back to the set-up state: Escape pauses, then
# "&Partie" > "&Nouvelle Partie".
zz_abandon_round() {
    # The round may end by itself first: its boxes are answered.
    zz_pause || zz_answer_all
    zz_menu alt+p Return
    zz_wait_setup "Nouvelle Partie"
}

# Ends the program through the leaving dialog: a close request, Yes, the
# farewell box; the process must end with status 0.
zz_quit_yes() {
    local until=$((SECONDS + 10)) boxes resent=
    zz_close_request "$ZZ_FORM1"
    # A round that ended by itself just before the request: its box blocks
    # the window, which then takes no close request. Once, the box is
    # answered as a player would, and the window closed again.
    while boxes=$(zz_boxes) && [ "$boxes" != 'Mauvais joueur !' ] && [ "$SECONDS" -le "$until" ]; do
        if [ -n "$boxes" ] && [ -z "$resent" ] && ! grep -qx 'Mauvais joueur !' <<<"$boxes"; then
            zz_log "the round's box came first ($(tr '\n' ' ' <<<"$boxes")): answered, and the window closed again"
            zz_answer_all
            zz_close_request "$ZZ_FORM1"
            resent=1
        fi
        sleep 0.05
    done
    zz_yes_and_exit
}

# The leaving dialog is up: Yes, the farewell box, and the process must end
# with status 0.
zz_yes_and_exit() {
    local status=0
    zz_answer 'Mauvais joueur !' alt+o  # "&Oui": Qt's French stock button
    zz_answer 'Zigzard'
    for _ in $(seq 100); do zz_running || break; sleep 0.05; done
    zz_running && zz_fail "still running after Yes"
    zz_wait_game || status=$?
    [ "$status" = 0 ] || zz_fail "ended with status $status after Yes"
}

# "column row" of worm n's head in the latest grid; empty when not seen.
zz_head() { zz_where "$ZZ_GRID" "$1" | sed -n 1p; }

# Follows worm n's head from look to look, for zz_expect_turn and the
# scripts' own watches: zz_head_start takes where it is now (failing when
# it is not on the screen) into ZZ_HEAD; each zz_head_step looks again and
# sets ZZ_WAS to the head before, ZZ_HEAD to the head now and ZZ_MX, ZZ_MY
# to the cells it went between them (0 0 when it has not moved). A step
# returns 1 when a box showed: the end of the round (a head gone is one
# when its box follows; it fails when none does).
ZZ_HEAD='' ZZ_WAS='' ZZ_MX=0 ZZ_MY=0
zz_head_start() {
    ZZ_HEAD=$(zz_head "$1")
    [ -n "$ZZ_HEAD" ] || zz_fail "$2: worm $1 has no head on the screen"
}
zz_head_step() {
    local worm=$1 what=$2 cur c r pc pr until
    zz_look
    [ "$ZZ_LOOK_BOXES" = 0 ] || return 1  # the round ended under us
    cur=$(zz_head "$worm")
    if [ -z "$cur" ]; then
        # A worm whose last cell went ends the round: its box may come a
        # moment after the look.
        until=$((SECONDS + 5))
        while [ "$SECONDS" -le "$until" ]; do
            [ -z "$(zz_boxes)" ] || return 1
            sleep 0.05
        done
        zz_fail "$what: worm $worm's head is gone, and no box showed in 5 s"
    fi
    ZZ_WAS=$ZZ_HEAD
    read -r pc pr <<<"$ZZ_WAS"
    read -r c r <<<"$cur"
    ZZ_MX=$((c - pc))
    ZZ_MY=$((r - pr))
    ZZ_HEAD=$cur
}

# The look of cell (column, row) in the latest grid; "#" off the board.
zz_cell_at() {
    if [ "$1" -lt 1 ] || [ "$1" -gt 30 ] || [ "$2" -lt 1 ] || [ "$2" -gt 20 ]; then
        echo '#'
    else
        sed -n "${2}p" "$ZZ_GRID" | cut -c"$1"
    fi
}

# Of the cells a head went through from "column row" by (mx, my), not
# counting where it is now: how many had the cell beside them in the
# direction (dx, dy) free in the latest look, so that a turn there was
# open. A move that is not along one line counts every cell.
zz_open_turns() {
    local c r mx=$2 my=$3 dx=$4 dy=$5 n sx=0 sy=0 open=0
    read -r c r <<<"$1"
    n=$((${mx#-} + ${my#-}))
    if [ "$mx" != 0 ] && [ "$my" != 0 ]; then
        echo "$n"
        return 0
    fi
    [ "$mx" -gt 0 ] && sx=1
    [ "$mx" -lt 0 ] && sx=-1
    [ "$my" -gt 0 ] && sy=1
    [ "$my" -lt 0 ] && sy=-1
    for _ in $(seq "$n"); do
        case $(zz_cell_at $((c + dx)) $((r + dy))) in
            . | F) open=$((open + 1)) ;;
        esac
        c=$((c + sx))
        r=$((r + sy))
    done
    echo "$open"
}

# Presses a key and watches worm n's head on the screen until it has gone
# `need` cells in the direction (dx, dy) (one of them 0, the other +-1).
# Up to `early` cells (6 by default) still in the old direction, with the
# turn open beside them, are allowed before the turn shows: the tick under
# way, the time of a look. Cells where a body or a wall stood in the way of
# the turn do not count: the worm waits there for a free cell. A move in
# any other direction after the turn fails. A turn made whose way on then
# closes (the next cell of the new line taken while the head waits) is a
# turn made: it returns 0 and says so. The end of the round returns 1, and
# so does a worm that went on with the turn shut beside every cell it
# passed: nothing then tells whether the key was seen.
# Sets ZZ_GRID to the last look.
zz_expect_turn() {
    local worm=$1 key=$2 dx=$3 dy=$4 need=${5:-2} what=$6 early=${7:-6}
    local moved=0 before=0 went=0 mx my along elapsed allowed hx hy ahead
    zz_head_start "$worm" "$what"
    zz_steer "$key"
    elapsed=$(((${EPOCHREALTIME//[!0-9]/} - ZZ_LOOK_AT) / 1000))
    allowed=$((elapsed / ZZ_TICK_MS + 4))
    [ "$allowed" -ge "$early" ] || allowed=$early
    for _ in $(seq 80); do
        zz_head_step "$worm" "$what" || return 1
        mx=$ZZ_MX
        my=$ZZ_MY
        if [ "$mx,$my" != 0,0 ]; then
            along=$((mx * dx + my * dy))
            if [ "$along" -gt 0 ]; then
                moved=$((moved + along))
                # Past the turn, the head keeps to the new line.
                if [ "$moved" -gt "$along" ] && [ $((mx * dy + my * dx)) != 0 ]; then
                    zz_fail "$what: worm $worm went off its new direction ($ZZ_WAS -> $ZZ_HEAD)"
                fi
            elif [ "$moved" -gt 0 ]; then
                zz_fail "$what: worm $worm turned again ($ZZ_WAS -> $ZZ_HEAD)"
            else
                # Only the cells where the turn was open count: a body or a
                # wall beside the head in the new direction holds it back.
                went=$((went + ${mx#-} + ${my#-}))
                before=$((before + $(zz_open_turns "$ZZ_WAS" "$mx" "$my" "$dx" "$dy")))
                [ "$before" -le "$allowed" ] ||
                    zz_fail "$what: worm $worm went $before cells on without turning where it could" \
                        "($allowed allowed: $elapsed ms from the look to the key, $ZZ_TICK_MS ms a tick)"
            fi
        fi
        [ "$moved" -ge "$need" ] && return 0
        # Turned, and the way on closed after the turn: a body or a wall
        # now stands in the next cell of the new line, so the worm waits
        # there. The turn was made; going on is no longer up to the keys.
        if [ "$moved" -gt 0 ] && [ "$mx,$my" = 0,0 ]; then
            read -r hx hy <<<"$ZZ_HEAD"
            ahead=$(zz_cell_at $((hx + dx)) $((hy + dy)))
            case $ahead in
                . | F) ;;
                *)
                    zz_log "$what: worm $worm turned; the next cell on its new line ($((hx + dx)) $((hy + dy))) is taken ('$ahead'), so it waits at $ZZ_HEAD"
                    return 0
                    ;;
            esac
        fi
        sleep 0.03
    done
    # The worm went on, and the new way was shut beside every cell it
    # passed (another worm running alongside): nothing tells whether the
    # key was seen. The caller plays another round.
    if [ "$moved" = 0 ] && [ "$before" = 0 ] && [ "$went" -gt 0 ]; then
        zz_log "$what: worm $worm could not turn: the way was shut beside all $went cells it went (head at $ZZ_HEAD)"
        return 1
    fi
    zz_fail "$what: worm $worm did not turn (head at $ZZ_HEAD)"
}

# Keeps worm 1 alive: one look at the latest grid, and an arrow key when
# it must turn (cells.py steer, in one process that serves the whole test).
ZZ_PILOT_DIR=
ZZ_PILOT_IN=
ZZ_PILOT_OUT=
zz_autopilot() {
    local now key said
    if [ -z "$ZZ_PILOT_IN" ]; then
        mkfifo "$ZZ_TMP/pilot.in" "$ZZ_TMP/pilot.out"
        "$ZZ_PY" "$ZZ_HERE/cells.py" serve <"$ZZ_TMP/pilot.in" >"$ZZ_TMP/pilot.out" 2>"$ZZ_TMP/pilot.log" &
        zz_also_stop $! "$ZZ_TMP/pilot.log"
        exec {ZZ_PILOT_IN}>"$ZZ_TMP/pilot.in" {ZZ_PILOT_OUT}<"$ZZ_TMP/pilot.out"
    fi
    echo "steer $ZZ_GRID $ZZ_PILOT_DIR" >&"$ZZ_PILOT_IN"
    read -r -t 30 -u "$ZZ_PILOT_OUT" said || zz_fail "the autopilot did not answer in 30 s"
    read -r now key <<<"$said"
    [ -n "$key" ] || return 0
    ZZ_PILOT_DIR=$key
    [ "$key" = "$now" ] || zz_steer "$key"
}

# Plays the running round for up to $1 seconds: looks at the board again
# and again into $ZZ_TMP/run-NNNN.grid (ZZ_RUN counts them), calls the
# function $2 after each look, and steers worm 1 with the autopilot unless
# $3 is "nopilot". Returns 0 when the time is up, 1 when a box showed up
# (the round is over): the look that saw the box is left out, as the box
# may cover the board in it.
ZZ_RUN=0
zz_fly() {
    local until=$((SECONDS + $1)) check=${2:-true} pilot=${3:-pilot}
    ZZ_PILOT_DIR=
    local name
    while [ "$SECONDS" -lt "$until" ]; do
        ZZ_RUN=$((ZZ_RUN + 1))
        printf -v name 'run-%04d' "$ZZ_RUN"
        zz_look "$name"
        if [ "$ZZ_LOOK_BOXES" != 0 ]; then
            rm -f "$ZZ_GRID" "${ZZ_GRID%.grid}.ppm" "${ZZ_GRID%.grid}.ticks"
            ZZ_RUN=$((ZZ_RUN - 1))
            printf -v name 'run-%04d' "$ZZ_RUN"
            ZZ_GRID=$ZZ_TMP/$name.grid
            return 1
        fi
        "$check"
        [ "$pilot" = pilot ] && zz_autopilot
    done
    return 0
}
