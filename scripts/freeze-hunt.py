#!/usr/bin/env python3
"""Hunts for a round that stops by itself.

Plays rounds under a display of its own (Xvfb) for a given time, the way a
player met the freeze: one and two players, at the start speed and at
"lent", with stretches of key presses and long stretches of none, the
pointer resting on the board, and another client reading the screen
several times a second. The game logs its ticks (zigzard.tick); every
round is timed from the click on "Jouer" that starts it.

What it counts, each apart:
- a stop: no tick for STOP_AFTER + SELF_RESUME seconds while no box was
  up, the first tick of a round included;
- a still board: the board read the same in two grabs of the screen
  reader that the game's own log puts ticks apart (every tick moves or
  shortens a worm, so the board cannot stand still over ticks);
- a crash: the game ended by itself;
- a stall: a gap of over STOP_AFTER seconds between two ticks of a round
  (or from its click to its first tick, or from its last tick to its box)
  that ended by itself; told with their lengths, not as stops.

For each stop and still board it keeps every thread's stack (gdb), the
game's output and two screenshots a second apart, says so in one line,
then moves the pointer off the board and tells whether the round went on.
It ends with

    hunt: 0 stops, 0 still boards, 0 crashes in 120 min of rounds (412 rounds,
    24 games, 9000 looks at the board, seed 123); 0 stalls over 1 s that went on by
    themselves; kept in DIR

and exits 1 when it saw a stop, a still board or a crash. Two hunts side
by side do not disturb each other: each has its own display, folder and
game.

    python3 scripts/freeze-hunt.py --minutes 120 [--game build/zigzard2] [--keep DIR]
"""

import argparse
import collections
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# Places in Form1's client area, in units (scale 1).
JOUER = (332, 480)
OPTION = {1: (224, 464), 2: (224, 488)}
SPEED_RIGHT = (624, 488)  # the speed bar's track, right of its slider
BOARD = (330, 230)  # on the board, where the pointer rests
CLIENT_HEIGHT = 533
STOP_AFTER = 1.0  # seconds without a tick, no box up: a stall
SELF_RESUME = 4.0  # a stall that ends by itself within this is not a stop
STILL_TICKS = 3  # ticks between two grabs of a board that must have changed
PLAYS = [(1, "start"), (1, "lent"), (2, "start"), (2, "lent")]


def run(*args, **kw):
    return subprocess.run(args, capture_output=True, text=True, check=False, **kw)


class Round:
    """What the tick log told of one round, from the click that started it."""

    def __init__(self, number, click_at):
        self.number = number
        self.ticks = 0  # ticks of this round
        self.last_at = click_at  # the click stands for the tick before the first
        self.gaps = []  # gaps over STOP_AFTER that ended by themselves
        self.over = False  # its box came up, or the hunt gave it up
        self.still = None  # what the screen reader saw of a board that stood still


def ppm_pixels(data):
    """Width, height and the RGB bytes of a binary PPM of depth 8."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not a PPM of depth 8")
    return int(fields[1]), int(fields[2]), data[at + 1:]


class Hunt:
    def __init__(self, game, keep, seed):
        self.game = os.path.realpath(game)
        self.tmp = tempfile.mkdtemp(prefix="zz-hunt-")
        self.keep = keep or os.path.join(self.tmp, "kept")
        os.makedirs(self.keep, exist_ok=True)
        self.rng = random.Random(seed)
        self.seed = seed
        self.env = dict(os.environ)
        self.xvfb = None
        self.proc = None
        self.log_path = None
        self.form1 = None
        self.top = 0
        self.board_at = (0, 0)  # the board's first pixel inside its border, on the screen
        self.round = None  # the Round being played, shared with the tick and screen readers
        self.game_ticks = 0  # ticks of the game under way, in rounds or not
        self.lock = threading.Lock()
        self.reader_stop = threading.Event()
        self.rounds = 0
        self.stops = 0
        self.stills = 0
        self.crashes = 0
        self.kept = 0
        self.board_looks = 0  # grabs the screen reader compared, in rounds
        self.stalls = []  # stalls that ended by themselves, in seconds
        self.round_time = 0.0
        self.games = 0

    # --- display, game and windows

    def start_display(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.tmp, "xvfb.log"), "w"))
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                sys.exit("hunt: Xvfb did not start (see %s/xvfb.log)" % self.tmp)
            number += chunk
        os.close(r)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def x(self, *args):
        return run(*args, env=self.env)

    def windows(self):
        if not self.proc or self.proc.poll() is not None:
            return {}
        out = self.x("xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.proc.pid),
                     "--name", "").stdout.split()
        names = {}
        for wid in out:
            names[wid] = self.x("xdotool", "getwindowname", wid).stdout.rstrip("\n")
        return names

    def boxes(self):
        return {w: n for w, n in self.windows().items() if n not in ("Zigzard 2", "Règles")}

    def wait_window(self, name, seconds=30):
        until = time.monotonic() + seconds
        while time.monotonic() < until:
            for wid, n in self.windows().items():
                if n == name:
                    time.sleep(0.1)
                    return wid
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        raise RuntimeError("no window '%s' (the game %s)" % (
            name, "ended" if self.proc.poll() is not None else "runs"))

    def read_ticks(self, stream, log_path):
        with open(log_path, "a", encoding="utf-8", errors="replace") as log:
            for line in stream:
                log.write(line)
                log.flush()
                if "zigzard.tick: tick " not in line:
                    continue
                now = time.monotonic()
                with self.lock:
                    self.game_ticks += 1
                    r = self.round
                    if r is None or r.over:
                        continue
                    # Every gap counts, whether the watching loop was looking
                    # or busy with its keys and boxes at that moment.
                    if now - r.last_at > STOP_AFTER:
                        r.gaps.append(now - r.last_at)
                    r.ticks += 1
                    r.last_at = now

    def start_game(self, number):
        self.games += 1
        self.log_path = os.path.join(self.tmp, "game-%d.log" % number)
        with self.lock:
            self.game_ticks = 0
        # Each game in an empty settings place of its own: the hunt moves the
        # speed bar from its start value, and never touches the player's.
        config = tempfile.mkdtemp(prefix="config-%d-" % number, dir=self.tmp)
        env = dict(self.env, LANG="fr_FR.UTF-8", LANGUAGE="fr", LC_ALL="", QT_QPA_PLATFORM="xcb",
                   QT_LOGGING_RULES="zigzard.tick=true", XDG_CONFIG_HOME=config)
        self.proc = subprocess.Popen([self.game], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, bufsize=1)
        threading.Thread(target=self.read_ticks, args=(self.proc.stdout, self.log_path),
                         daemon=True).start()
        pres = self.wait_window("Présentation")
        self.x("xdotool", "mousemove", "--window", pres, "250", "150", "click", "1")
        form1 = self.wait_window("Zigzard 2")
        geometry = dict(g.split("=", 1) for g in self.x(
            "xdotool", "getwindowgeometry", "--shell", form1).stdout.split() if "=" in g)
        top = int(geometry["HEIGHT"]) - CLIENT_HEIGHT
        with self.lock:
            self.form1, self.top = form1, top
            # Inside the board's one-pixel border at (30, 30) of the client area.
            self.board_at = (int(geometry["X"]) + 31, int(geometry["Y"]) + top + 31)
        self.x("xdotool", "windowfocus", "--sync", self.form1)

    def stop_game(self):
        with self.lock:
            self.round = None
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        self.proc = None

    def click(self, place, times=1, rest=BOARD):
        self.x("xdotool", "mousemove", "--window", self.form1, str(place[0]),
               str(self.top + place[1]), "click", "--repeat", str(times), "--delay", "40", "1")
        self.x("xdotool", "mousemove", "--window", self.form1, str(rest[0]), str(self.top + rest[1]))

    def shot(self, name):
        path = os.path.join(self.keep, name)
        self.x("import", "-window", "root", path)
        return path

    def board_pixels(self, screen, at):
        """The board's 598 x 398 pixels (scale 1) out of a PPM of the screen."""
        width, _, pixels = ppm_pixels(screen)
        x, y = at
        return b"".join(pixels[3 * ((y + row) * width + x):3 * ((y + row) * width + x + 598)]
                        for row in range(398))

    def screen_reader(self):
        # Another client reading the screen, as a screenshot tool or a
        # screen sharer does, several times a second. Its grabs also watch
        # the board: one that reads the same over ticks was not painted.
        grabs = collections.deque(maxlen=40)  # (round, ticks before, after, board)
        while not self.reader_stop.wait(0.3):
            with self.lock:
                r, at = self.round, self.board_at
                before = r.ticks if r else 0
            screen = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                                    capture_output=True, env=self.env, check=False).stdout
            with self.lock:
                after = r.ticks if r else 0
                watching = r is not None and r is self.round and not r.over and not r.still
            if not watching or not screen:
                continue
            try:
                board = self.board_pixels(screen, at)
            except (ValueError, IndexError):
                continue
            self.board_looks += 1
            for (then, then_before, then_after, then_board) in grabs:
                if then is r and before - then_after >= STILL_TICKS and then_board == board:
                    with self.lock:
                        r.still = (then_before, then_after, before, after, then_board, board)
                    break
            grabs.append((r, before, after, board))

    # --- rounds

    def answer_boxes(self):
        quiet = 0
        while quiet < 10:
            boxes = self.boxes()
            if boxes:
                wid = sorted(boxes)[0]
                self.x("xdotool", "windowfocus", "--sync", wid)
                self.x("xdotool", "key", "Return")
                quiet = 0
                time.sleep(0.1)
            else:
                quiet += 1
                time.sleep(0.05)
        self.x("xdotool", "windowfocus", "--sync", self.form1)

    def since_tick(self, r):
        with self.lock:
            return r.ticks, r.last_at

    def keep_round(self, r, what):
        """Keeps the stacks, the output and two screenshots; returns the folder
        and whether the round went on once the pointer left the board."""
        self.kept += 1
        where = os.path.join(self.keep, "%s-%d" % (what, self.kept))
        os.makedirs(where, exist_ok=True)
        first = self.shot(os.path.join(where, "screen-1.png"))
        time.sleep(1)
        second = self.shot(os.path.join(where, "screen-2.png"))
        same = run("cmp", "-s", first, second).returncode == 0
        stacks = run("gdb", "-p", str(self.proc.pid), "-batch", "-ex", "thread apply all bt")
        with open(os.path.join(where, "stacks.txt"), "w") as f:
            f.write(stacks.stdout + stacks.stderr)
        with open(os.path.join(where, "cpu.txt"), "w") as f:
            f.write(open("/proc/%d/stat" % self.proc.pid).read())
        shutil.copy(self.log_path, os.path.join(where, "game.log"))
        with self.lock:
            ticks = self.game_ticks
        # What the player did: the pointer leaves the board.
        self.x("xdotool", "mousemove", "0", "0")
        time.sleep(2)
        with self.lock:
            went_on = self.game_ticks > ticks
        return where, ("the screen unchanged" if same else "the screen changed") + (
            "; after the pointer left, the game " + ("ticked on" if went_on else "made no tick"))

    def keep_stop(self, r, since):
        with self.lock:
            r.over = True
        self.stops += 1
        ticks = r.ticks
        where, after = self.keep_round(r, "stop")
        print("hunt: STOP %d in round %d (game %d) %s: no tick for %.1f s, no box up, %s; "
              "kept in %s" % (self.stops, r.number, self.games,
                              "after its tick %d" % ticks if ticks else "before its first tick",
                              since, after, where), flush=True)

    def keep_still(self, r):
        with self.lock:
            r.over = True
        self.stills += 1
        a_before, a_after, b_before, b_after, a_board, b_board = r.still
        where, after = self.keep_round(r, "still")
        for name, board in (("board-a.ppm", a_board), ("board-b.ppm", b_board)):
            with open(os.path.join(where, name), "wb") as f:
                f.write(b"P6\n598 398\n255\n" + board)
        print("hunt: STILL BOARD %d in round %d (game %d): the board read the same between its "
              "ticks %d-%d and %d-%d, %d ticks apart; %s; kept in %s" % (
                  self.stills, r.number, self.games, a_before, a_after, b_before, b_after,
                  b_before - a_after, after, where), flush=True)

    def crashed(self, where):
        self.crashes += 1
        status = self.proc.returncode
        how = "killed by signal %d" % -status if status < 0 else "status %d" % status
        kept = os.path.join(self.keep, "crash-%d.log" % self.crashes)
        shutil.copy(self.log_path, kept)
        print("hunt: CRASH %d %s (game %d): the game ended by itself, %s; its output in %s" % (
            self.crashes, where, self.games, how, kept), flush=True)

    def play_round(self, players, deadline):
        """One round; False when the game must be started again."""
        self.rounds += 1
        self.click(JOUER)
        begun = time.monotonic()
        r = Round(self.rounds, begun)
        with self.lock:
            self.round = r
        quiet_until = begun + (self.rng.uniform(5, 20) if self.rng.random() < 0.5 else 0)
        next_key = begun + self.rng.uniform(0.2, 2)
        keys = ["Left", "Up", "Right", "Down"] + (["q", "z", "d", "s"] if players == 2 else [])
        looks = 0
        clear_at = begun
        went_on = True
        while True:
            now = time.monotonic()
            if self.proc.poll() is not None:
                self.crashed("in round %d" % r.number)
                went_on = False
                break
            if r.still:
                self.keep_still(r)
                went_on = False
                break
            # A look for boxes costs a few processes: twice a second, and
            # whenever the ticks have paused.
            looks += 1
            ticks, last_at = self.since_tick(r)
            if looks % 10 == 0 or now - last_at > 0.3:
                if self.boxes():
                    break
                clear_at = now  # no box up at this moment
            if time.monotonic() - last_at > STOP_AFTER:
                # No tick for a second: seen with no box up. A slow machine
                # may hold a tick back for a while (the reader counts that
                # gap as a stall); a stop is a round that does not go on.
                while self.since_tick(r)[0] == ticks:
                    looked = time.monotonic()
                    if self.proc.poll() is not None:
                        break
                    if self.boxes():
                        if self.since_tick(r)[0] == ticks and clear_at - last_at > STOP_AFTER:
                            with self.lock:
                                r.gaps.append(clear_at - last_at)  # ended by its box
                        break
                    clear_at = looked
                    if looked - last_at >= STOP_AFTER + SELF_RESUME:
                        self.keep_stop(r, looked - last_at)
                        went_on = False
                        break
                    time.sleep(0.05)
                if not went_on:
                    break
                continue
            if now >= next_key and now >= quiet_until:
                self.x("xdotool", "key", "--delay", "30", self.rng.choice(keys))
                next_key = now + self.rng.uniform(0.1, 3)
                if self.rng.random() < 0.1:
                    quiet_until = now + self.rng.uniform(8, 15)
            if now > deadline + 120:  # a round that never ends is no freeze
                break
            time.sleep(0.05)
        with self.lock:
            r.over = True
            self.stalls += [round(g, 1) for g in r.gaps]
        self.round_time += time.monotonic() - begun
        if went_on:
            self.answer_boxes()
        return went_on

    def hunt(self, minutes):
        self.start_display()
        reader = threading.Thread(target=self.screen_reader, daemon=True)
        reader.start()
        deadline = time.monotonic() + minutes * 60
        block = 0
        try:
            while time.monotonic() < deadline:
                players, speed = PLAYS[block % len(PLAYS)]
                block += 1
                try:
                    self.start_game(block)
                except RuntimeError as e:
                    if self.proc.poll() is None:
                        raise
                    self.crashed("at its start (%s)" % e)
                    self.stop_game()
                    continue
                self.click(OPTION[players])
                if speed == "lent":
                    self.click(SPEED_RIGHT, 11)
                block_end = min(deadline, time.monotonic() + 300)
                while time.monotonic() < block_end:
                    if not self.play_round(players, deadline):
                        break
                self.stop_game()
        except RuntimeError as e:
            print("hunt: %s; output in %s" % (e, self.log_path), flush=True)
            self.stops += 1
        finally:
            self.reader_stop.set()
            self.stop_game()
            self.xvfb.terminate()
            self.xvfb.wait()
        stalls = "%d stalls over %g s that went on by themselves" % (len(self.stalls), STOP_AFTER)
        if self.stalls:
            stalls += " (longest %.1f s)" % max(self.stalls)
        print("hunt: %d stops, %d still boards, %d crashes in %d min of rounds (%d rounds, %d games, "
              "%d looks at the board, seed %d); %s; kept in %s" % (
                  self.stops, self.stills, self.crashes, round(self.round_time / 60), self.rounds,
                  self.games, self.board_looks, self.seed, stalls, self.keep), flush=True)
        return 1 if self.stops or self.stills or self.crashes else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--minutes", type=float, default=120)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--game", default=os.path.join(here, "..", "build", "zigzard2"))
    parser.add_argument("--keep", help="where stops are kept (default: a new temporary folder)")
    parser.add_argument("--seed", type=int, default=int(time.time()) % 100000)
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "import", "gdb"):
        if not shutil.which(tool):
            sys.exit("hunt: %s is missing: bash scripts/deps.sh installs it" % tool)
    if not os.access(args.game, os.X_OK):
        sys.exit("hunt: no game at %s (build it first)" % args.game)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("hunt: stopped"))
    sys.exit(Hunt(args.game, args.keep, args.seed).hunt(args.minutes))


if __name__ == "__main__":
    main()
