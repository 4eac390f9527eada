#!/usr/bin/env bash
# Live key state under a real X server: keys pressed with xdotool while the
# main window busy-polls without pumping its events, read the way the game
# says it reads them.
# Usage: test_keys.sh <path-to-zigzard2> <build-dir>
ZZ_SCREEN=1024x768x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
source "$ZZ_HERE/probe.sh"

zz_start_display
# The way the keys are read, as the game must say it: raw XInput 2 events
# where the server has them; the keymap with ZIGZARD_KEYS=keymap, and with
# ZZ_NO_XINPUT=1, where the probe reaches the display through a relay that
# hides the XInput extension (no_xinput.py: Xvfb cannot leave it out).
probe_display=()
if [ "${ZZ_NO_XINPUT:-}" = 1 ]; then
    "$ZZ_PY" "$ZZ_HERE/no_xinput.py" "$DISPLAY" >"$ZZ_TMP/relay.out" 2>"$ZZ_TMP/relay.log" &
    zz_also_stop $! "$ZZ_TMP/relay.log"
    for _ in $(seq 600); do
        read -r relayed <"$ZZ_TMP/relay.out" && break
        kill -0 $! 2>/dev/null || zz_fail "the relay without XInput ended"
        sleep 0.05
    done
    [ -n "${relayed:-}" ] || zz_fail "the relay without XInput did not start in 30 s"
    # (Read whole first: grep -q leaving early would fail the pipe.)
    extensions=$(xdpyinfo -queryExtensions)
    grep -q XInputExtension <<<"$extensions" || zz_fail "no XInput on $DISPLAY itself"
    extensions=$(xdpyinfo -display ":$relayed" -queryExtensions)
    ! grep -q XInputExtension <<<"$extensions" || zz_fail "the relay :$relayed still shows XInput"
    probe_display=(DISPLAY=":$relayed")
    said="keys: keymap queries on the game's own X connection (*XInput*)"
elif [ "${ZIGZARD_KEYS:-}" = keymap ]; then
    said="keys: keymap queries on the game's own X connection (ZIGZARD_KEYS=keymap)"
else
    said="keys: raw key events (XInput 2) on the game's own X connection"
fi
probe_start QT_LOGGING_RULES=zigzard.platform=true "${probe_display[@]}"
# shellcheck disable=SC2119 # X11: the keymap
wid=$(probe_show)
keys_said=$(grep -e '^zigzard.platform: keys: raw key events' -e '^zigzard.platform: keys: keymap queries' \
    -e '^zigzard.platform: keys: events only' "$(zz_game_log)" || true)
# shellcheck disable=SC2053 # a pattern
[[ $keys_said == "zigzard.platform: "$said ]] ||
    zz_fail "the key path: the game said '${keys_said:-nothing}', not '$said'"
echo "path:     ${keys_said#zigzard.platform: }"

# 1. A key held down is seen by the polls running at the time, with no
#    event pumped, and no longer once it is released, as soon as the
#    keymap is asked again (its queries are spaced out to eight round
#    trips when the X server is slow to answer); its key events, pumped
#    afterwards, do not count the press a second time.
watch_start
xdotool keydown Right
watch_seen Right "held Right"
xdotool keyup Right
out=$(watch_stop)
echo "held:     $out"
only "$out" Right "held Right"
until=$((SECONDS + 10))
while out=$(polls 1000) && [ "$(hits "$out" Right)" -gt 0 ]; do
    [ "$SECONDS" -le "$until" ] || zz_fail "Right still seen by the polls 10 s after its release: $out"
done
echo "released: $out"
settle_all Right "held Right, once its events came"

# 2. A short tap while the polls run is counted once: by the polls, or,
#    when they missed it, through its event at the next pump; never by
#    both, never lost. Which of the two it was is the X server's affair
#    (it may take the press and the release in one go while it serves the
#    polls), so the test says which and judges the count.
for tap in 1 2 3; do
    watch_start
    xdotool keydown Left sleep 0.01 keyup Left
    out=$(watch_stop)
    only "$out" Left "tapped Left"
    if [ "$(hits "$out" Left)" -ge 1 ]; then
        echo "tap $tap, seen by the polls: $out"
        settle_all Left "tapped Left seen by the polls, once its event came"
    else
        echo "tap $tap, missed by the polls: $out"
        later=$(settle_until Left "tapped Left")
        echo "tap $tap, through its event: $later"
        [ "$(hits "$later" Left)" -eq 1 ] || zz_fail "a tap the polls missed not seen once through its event: $later"
        only "$later" Left "a tap the polls missed"
    fi
done

# 3. A tap nobody polled for (the probe only waits on its input) counts
#    once: the raw events bring it to the next polls as a press since the
#    last read, if they have come by then; the keymap, asked afresh, no
#    longer shows it, and it comes through its event at the next pump.
#    Never both, never lost.
xdotool key Up
out=$(polls 100)
echo "missed:   $out"
only "$out" Up "a tap nobody polled for"
if [ "$(hits "$out" Up)" -ge 1 ]; then
    [ "$(hits "$out" Up)" -eq 1 ] || zz_fail "a tap nobody polled for seen more than once: $out"
    settle_all Up "a tap nobody polled for, seen by the polls, once its event came"
else
    out=$(settle_until Up "missed tap")
    echo "pumped:   $out"
    [ "$(hits "$out" Up)" -eq 1 ] || zz_fail "missed tap not seen exactly once after the pump: $out"
    [ "$(first "$out" Up)" -eq 1 ] || zz_fail "missed tap not seen by the first poll: $out"
    only "$out" Up "missed tap"
fi

# 4. Keys typed while another program's window is active are not seen.
zz_other_window
xdotool windowfocus --sync "$ZZ_OTHER"
wait_active 0
watch_start
xdotool keydown Down sleep 0.2 keyup Down key s Escape
out=$(watch_stop)
echo "other:    $out"
only "$out" none "typed in another window"
out=$(settle)
[[ $out != *@* ]] || zz_fail "keys typed elsewhere seen after the pump: $out"

# And back: once the game is active again, its keys count again.
xdotool windowfocus --sync "$wid"
wait_active 1
watch_start
xdotool keydown Escape
watch_seen Escape "Escape once the game was active again"
xdotool keyup Escape
out=$(watch_stop)
echo "back:     $out"
only "$out" Escape "Escape once the game was active again"

send quit
echo "PASS"
