#!/usr/bin/env python3
"""Hunts for a round that stops by itself.

Plays rounds under a display of its own (Xvfb) for a given time, the way a
player met the freeze: one and two players, at the start speed and at
"lent", with stretches of key presses and long stretches of none, the
pointer resting on the board, and another client reading the screen
several times a second. The game logs its ticks (zigzard.tick); a round
has stopped when no tick came for a second while no box was up.

For each stop it keeps every thread's stack (gdb), the game's output and
two screenshots a second apart, says so in one line, then moves the
pointer off the board and tells whether the round went on. It ends with

    hunt: 0 stops in 120 min of rounds (412 rounds)

and exits 1 when it saw a stop. Two hunts side by side do not disturb each
other: each has its own display, folder and game.

    python3 scripts/freeze-hunt.py --minutes 120 [--game build/zigzard2] [--keep DIR]
"""

import argparse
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
STOP_AFTER = 1.0  # seconds without a tick, no box up
SELF_RESUME = 4.0  # a stall that ends by itself within this is not a stop
PLAYS = [(1, "start"), (1, "lent"), (2, "start"), (2, "lent")]


def run(*args, **kw):
    return subprocess.run(args, capture_output=True, text=True, check=False, **kw)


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
        self.last_tick = 0
        self.last_tick_at = 0.0
        self.lock = threading.Lock()
        self.reader_stop = threading.Event()
        self.rounds = 0
        self.stops = 0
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

    def read_ticks(self, stream):
        with open(self.log_path, "a", encoding="utf-8", errors="replace") as log:
            for line in stream:
                log.write(line)
                if "zigzard.tick: tick " in line:
                    try:
                        n = int(line.rsplit(" ", 1)[1])
                    except ValueError:
                        continue
                    with self.lock:
                        self.last_tick = n
                        self.last_tick_at = time.monotonic()

    def start_game(self, number):
        self.games += 1
        self.log_path = os.path.join(self.tmp, "game-%d.log" % number)
        env = dict(self.env, LANG="fr_FR.UTF-8", LANGUAGE="fr", LC_ALL="", QT_QPA_PLATFORM="xcb",
                   QT_LOGGING_RULES="zigzard.tick=true")
        self.proc = subprocess.Popen([self.game], env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, bufsize=1)
        threading.Thread(target=self.read_ticks, args=(self.proc.stdout,), daemon=True).start()
        pres = self.wait_window("Présentation")
        self.x("xdotool", "mousemove", "--window", pres, "250", "150", "click", "1")
        self.form1 = self.wait_window("Zigzard 2")
        geometry = self.x("xdotool", "getwindowgeometry", "--shell", self.form1).stdout
        height = int([g for g in geometry.split() if g.startswith("HEIGHT=")][0][7:])
        self.top = height - CLIENT_HEIGHT
        self.x("xdotool", "windowfocus", "--sync", self.form1)

    def stop_game(self):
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

    def screen_reader(self):
        # Another client reading the screen, as a screenshot tool or a
        # screen sharer does, several times a second.
        while not self.reader_stop.wait(0.3):
            self.x("import", "-window", "root", "-depth", "8", "ppm:/dev/null")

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

    def ticks(self):
        with self.lock:
            return self.last_tick, self.last_tick_at

    def stopped(self, started_tick):
        """True while the round has made no tick for STOP_AFTER with no box."""
        tick, at = self.ticks()
        if tick <= started_tick or time.monotonic() - at < STOP_AFTER:
            return False
        return not self.boxes() and self.ticks()[0] == tick

    def keep_stop(self, tick):
        self.stops += 1
        where = os.path.join(self.keep, "stop-%d" % self.stops)
        os.makedirs(where, exist_ok=True)
        first = self.shot(os.path.join(where, "board-1.png"))
        time.sleep(1)
        second = self.shot(os.path.join(where, "board-2.png"))
        same = run("cmp", "-s", first, second).returncode == 0
        stacks = run("gdb", "-p", str(self.proc.pid), "-batch", "-ex", "thread apply all bt")
        with open(os.path.join(where, "stacks.txt"), "w") as f:
            f.write(stacks.stdout + stacks.stderr)
        with open(os.path.join(where, "cpu.txt"), "w") as f:
            f.write(open("/proc/%d/stat" % self.proc.pid).read())
        shutil.copy(self.log_path, os.path.join(where, "game.log"))
        # What the player did: the pointer leaves the board.
        self.x("xdotool", "mousemove", "0", "0")
        time.sleep(2)
        went_on = self.ticks()[0] > tick
        print("hunt: STOP %d at tick %d, round %d: no tick for %.1f s, no box up, the board %s; "
              "after the pointer left, the round %s; kept in %s" % (
                  self.stops, tick, self.rounds, STOP_AFTER + SELF_RESUME,
                  "unchanged" if same else "changed", "went on" if went_on else "stayed stopped",
                  where), flush=True)
        return went_on

    def play_round(self, players, deadline):
        """One round; False when the game must be started again."""
        self.rounds += 1
        started = self.ticks()[0]
        begun = time.monotonic()
        self.click(JOUER)
        quiet_until = begun + (self.rng.uniform(5, 20) if self.rng.random() < 0.5 else 0)
        next_key = begun + self.rng.uniform(0.2, 2)
        keys = ["Left", "Up", "Right", "Down"] + (["q", "z", "d", "s"] if players == 2 else [])
        looks = 0
        while True:
            now = time.monotonic()
            if self.proc.poll() is not None:
                print("hunt: the game ended by itself (status %s), see %s" % (
                    self.proc.returncode, self.log_path), flush=True)
                return False
            # A look for boxes costs a few processes: twice a second, and
            # whenever the ticks have paused.
            looks += 1
            if (looks % 10 == 0 or now - self.ticks()[1] > 0.3) and self.boxes():
                break
            if self.stopped(started):
                tick, since = self.ticks()
                # A slow machine may hold a tick back for a while: a stop
                # is a round that does not go on by itself.
                while time.monotonic() - self.ticks()[1] < STOP_AFTER + SELF_RESUME:
                    if self.ticks()[0] != tick or self.boxes():
                        break
                    time.sleep(0.05)
                else:
                    self.round_time += time.monotonic() - begun
                    self.keep_stop(tick)
                    return False
                if self.ticks()[0] != tick:
                    self.stalls.append(round(self.ticks()[1] - since, 1))
            if now >= next_key and now >= quiet_until:
                self.x("xdotool", "key", "--delay", "30", self.rng.choice(keys))
                next_key = now + self.rng.uniform(0.1, 3)
                if self.rng.random() < 0.1:
                    quiet_until = now + self.rng.uniform(8, 15)
            if now > deadline + 120:  # a round that never ends is no freeze
                break
            time.sleep(0.05)
        self.round_time += time.monotonic() - begun
        self.answer_boxes()
        return True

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
                self.start_game(block)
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
        slow = ""
        if self.stalls:
            slow = ", %d slow ticks that went on by themselves (longest %.1f s)" % (
                len(self.stalls), max(self.stalls))
        print("hunt: %d stops in %d min of rounds (%d rounds, %d games, seed %d)%s; kept in %s" % (
            self.stops, round(self.round_time / 60), self.rounds, self.games, self.seed, slow,
            self.keep), flush=True)
        return 1 if self.stops else 0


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
