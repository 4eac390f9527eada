#!/usr/bin/env bash
# Game controllers under a real X server: a virtual controller attached to
# the game's own SDL presses the game's keys while the main window polls as
# a running round does, without pumping its events.
# Usage: test_pads.sh <path-to-zigzard2> <build-dir>
ZZ_SCREEN=1024x768x24
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
source "$ZZ_HERE/probe.sh"

zz_start_display
# SDL opened at once, as for a controller plugged in (none attached yet).
probe_start QT_LOGGING_RULES=zigzard.platform=true ZIGZARD_VIRTUAL_PADS=0
# shellcheck disable=SC2119 # X11: raw events or the keymap
probe_show >/dev/null
send "pad attach"
out=$(answer)
[ "$out" = "padded steering=1" ] || zz_fail "the virtual controller steers no worm: $out"
grep -q 'steers the blue worm' "$(zz_game_log)" ||
    zz_fail "the log does not say which worm the controller steers"
# A controller plugged in during a round is read from the round's next pump.
send pump
answer >/dev/null

# The polls a "pad" command was done at ("padded @AT by BY": the first poll
# whose moment came after the press was begun, and after the controllers'
# thread had it) and the poll that first saw <key>, "AT BY SEEN", in
# whichever order the probe says them.
press_seen() {
    local out='' at='' seen=''
    while [ -z "$at" ] || [ -z "$seen" ]; do
        out=
        read -r -t 30 -u "${PROBE[0]}" out || true
        case $out in
            "padded @"*" by "*) at=${out#padded @} ;;
            "seen $1@"*) seen=${out#seen "$1"@} ;;
            *) zz_fail "$2: ${out:-nothing in 30 s} (pressed at ${at:-?}, seen at ${seen:-?})" ;;
        esac
    done
    echo "${at% by *} ${at#* by } $seen"
}
# The poll a "pad" command was done at.
pressed_at() {
    local said
    said=$(answer)
    [[ $said == "padded @"* ]] || zz_fail "$1: the probe did not work the controller: $said"
    echo "${said#padded @}"
}

# Polls as a round does, the controller worked by a thread of the probe's
# own while they run and wait, 10 ms into a tick.
padwatch_start() {
    send padwatch
    [ "$(answer)" = watching ] || zz_fail "probe did not start watching"
}
tick=10000 # polls at the start speed

# 1. A direction pressed while the polls run is seen by a poll of the same
#    tick, so that it turns the worm at the next tick's step as a key does
#    (a wait that slept through it to the tick's end would leave it to the
#    next tick); held until let go, and no other key.
# Polls until <key> is no longer seen. A poll reads the keys at its own
# moment, and the probe's polls run behind real time by as much as the
# commands between them took (until the pace restarts its chain): an edge
# that came after those moments is seen a few runs of polls later, never
# lost. Fails when the key is still seen 10 s later.
gone() {
    local out until=$((SECONDS + 10))
    while out=$(polls 1000) && [ "$(hits "$out" "$1")" -gt 0 ]; do
        [ "$SECONDS" -le "$until" ] || zz_fail "$2: still seen 10 s after: $out"
    done
}

#    The polls are the game's own, counted as made: after a stall the game
#    restarts its chain of moments from then, so a poll's number says
#    nothing of the clock. The probe finds the polls whose moments follow
#    the press: none before the first of them may see it, and the one that
#    does is in its tick, or at the latest in the tick where the moments
#    reach the controllers' thread having it (a starved machine may keep
#    that thread from it past the tick's end; the game cannot see it sooner).
padwatch_start
send "pad down left"
read -r at by seen < <(press_seen Left "the controller's left")
send "pad up left"
pressed_at "left let go" >/dev/null
out=$(watch_stop)
echo "left: pressed from poll $at (taken in by poll $by), seen at poll $seen: $out"
only "$out" Left "the controller's left"
[ "$seen" -ge "$at" ] || zz_fail "left seen at poll $seen, before the press (poll $at)"
[ $(((seen - 1) / tick)) -le $(((by - 1) / tick)) ] || [ $(((seen - 1) / tick)) -eq $(((at - 1) / tick)) ] ||
    zz_fail "left pressed in tick $(((at - 1) / tick + 1)) (the controllers' thread had it by tick $(((by - 1) / tick + 1))), seen in tick $(((seen - 1) / tick + 1)) (polls $at, $by and $seen)"
gone Left "left let go"

# 2. A tap (down, a pump of the controllers' thread, up) is seen, by the
#    polls that ran while it was down (a tap between two polls counting
#    once is the unit tests' affair: SDL's virtual controllers have no
#    queue, their state is read at each pump), and not after it.
padwatch_start
send "pad tap right"
press_seen Right "the controller's tapped right" >/dev/null
out=$(watch_stop)
echo "tap:  $out"
only "$out" Right "the controller's tapped right"
gone Right "a tap"

# 3. Start is Escape, once per press, however long it is held: after a
#    pump (the pause and "Reprendre") it is still down and pauses no more.
padwatch_start
send "pad down start"
press_seen Escape "the controller's Start" >/dev/null
out=$(watch_stop)
echo "start: $out"
[ "$(hits "$out" Escape)" -eq 1 ] || zz_fail "Start held counted more than once: $out"
send pump
answer >/dev/null
out=$(polls 20000)
[ "$(hits "$out" Escape)" -eq 0 ] || zz_fail "Start held paused again after a pump: $out"
send "pad up start"
answer >/dev/null
send quit
zz_wait_game || zz_fail "the probe ended with status $ZZ_GAME_STATUS"
