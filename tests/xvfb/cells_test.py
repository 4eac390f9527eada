#!/usr/bin/env python3
"""cells.py on pictures made here: every look of a cell read back from a
screenshot-like PPM, and the judgements the play tests build on it (the
track of a computer worm, the autopilot, the swaps)."""
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cells  # noqa: E402

# The grabber the play tests look through (given by ctest): it must read a
# shot cell by cell as cells.py does.
GRABBER = sys.argv.pop(1) if len(sys.argv) > 1 else None

TOP = 23  # a menu bar of some height above the client area
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
# Where each of the 600 x 400 drawing units lands at 100 %: inside the
# board's one-pixel border at (30, 30), two columns and two rows of cells
# one pixel narrower.
XS = cells.unit_pixels(600, 31, 629, 1.0, 330)
YS = cells.unit_pixels(400, 31, 429, 1.0, 230)


class Window:
    """A white main window of 661 x (TOP + 533) pixels with a board."""

    def __init__(self):
        self.w, self.h = 661, TOP + 533
        self.px = bytearray(b"\xff" * (3 * self.w * self.h))

    def fill(self, x, y, w, h, colour):
        for j in range(y, y + h):
            for i in range(x, x + w):
                k = 3 * (j * self.w + i)
                self.px[k : k + 3] = bytes(colour)

    def cell(self, col, row, look):
        """Paints a cell (0-based) as the game draws it at 100 %: unit by
        unit of its 20 x 20, each on the screen pixel the board puts it."""
        for uy in range(20):
            for ux in range(20):
                colour = self.unit(look, ux, uy)
                if colour is not None:
                    self.fill(XS[20 * col + ux], TOP + YS[20 * row + uy], 1, 1, colour)

    @staticmethod
    def unit(look, ux, uy):
        if look == "#":
            return BLACK
        if look in "12345678":
            inside = 5 <= ux < 15 and 5 <= uy < 15
            return cells.WORM_COLOURS[int(look) - 1] if inside else BLACK
        if look in "abcdefgh":
            inside = 1 <= ux < 19 and 1 <= uy < 19
            return cells.WORM_COLOURS["abcdefgh".index(look)] if inside else BLACK
        if look == "F":
            return (255, 40, 0) if uy % 2 else (255, 220, 60)
        if look == "?":  # a head caught half painted
            return BLACK if uy < 10 else None
        return None

    def save(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n# made by cells_test\n%d %d\n255\n" % (self.w, self.h))
            f.write(self.px)


def grid_rows(lines):
    """A 20 x 30 grid from a few lines drawn at its top left, free elsewhere."""
    rows = [row.ljust(30, ".") for row in lines]
    return rows + ["." * 30] * (20 - len(rows))


class CellsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.dir.cleanup()

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def write_grids(self, grids, ticks=None):
        """Grid files, and with ticks, the "before after" of each look."""
        paths = []
        run = tempfile.mkdtemp(dir=self.dir.name)
        for i, rows in enumerate(grids):
            paths.append(os.path.join(run, f"g{i}.grid"))
            with open(paths[-1], "w") as f:
                f.write("\n".join(rows) + "\n")
            if ticks:
                with open(os.path.join(run, f"g{i}.ticks"), "w") as f:
                    f.write("%d %d\n" % ticks[i])
        return paths

    def test_board_mapping_at_100_percent(self):
        self.assertEqual((XS[0], XS[-1], YS[0], YS[-1]), (31, 628, 31, 428))
        self.assertEqual(len(set(XS)), 598)
        self.assertEqual(len(set(YS)), 398)
        narrow_cols = [c + 1 for c in range(30) if len(set(XS[20 * c : 20 * c + 20])) == 19]
        narrow_rows = [r + 1 for r in range(20) if len(set(YS[20 * r : 20 * r + 20])) == 19]
        self.assertEqual((narrow_cols, narrow_rows), ([8, 23], [5, 16]))

    def test_every_look_reads_back(self):
        want = grid_rows(["#.12345678", "abcdefgh.F", "?#"])
        want[19] = "#" * 29 + "1"  # the far corner lands where it should
        win = Window()
        for r, line in enumerate(want):
            for c, ch in enumerate(line):
                if ch != ".":
                    win.cell(c, r, ch)
        win.save(self.path("shot.ppm"))
        self.assertEqual(cells.grid(self.path("shot.ppm"), TOP), want)
        if GRABBER:
            out = subprocess.run([GRABBER, "file", self.path("shot.ppm"), str(TOP), "1"],
                                 capture_output=True, text=True)
            self.assertEqual((out.returncode, out.stdout.split()), (0, want), out.stdout)

    def test_ink_spans_the_dark_columns(self):
        win = Window()
        win.fill(100, TOP + 50, 30, 8, (40, 40, 40))  # a word in dark grey
        win.fill(140, TOP + 50, 2, 8, (150, 150, 150))  # a greyed dot, still dark enough
        win.save(self.path("ink.ppm"))
        got = cells.ink(self.path("ink.ppm"), 90, TOP + 45, 60, 20)
        self.assertEqual(got, "32 42 40")

    def test_track_counts_steps_and_free_sides(self):
        # Worm 2 goes down the left border column beside worm 1 (column 1):
        # no side free, three steps straight on that do not count.
        along = []
        for r in range(5):
            rows = grid_rows([])
            rows = [("2" if i == r else "b" if i < r else ".") + ("1" if i <= 6 else ".") +
                    row[2:] for i, row in enumerate(rows)]
            along.append(rows)
        got = cells.track(self.write_grids(along))
        self.assertEqual(got, ["2 cells=5 straight=3 turns=0 free_straight=0 drops=0"])
        # In open space: right, right, down, right, down (a look repeated,
        # one skipped): the straight step had free sides, two turns.
        heads = [(5, 5), (6, 5), (6, 5), (7, 5), (7, 6), (8, 6), (8, 7), (9, 8)]
        open_space = []
        for c, r in heads:
            rows = [list(row) for row in grid_rows([])]
            rows[r][c] = "2"
            open_space.append(["".join(row) for row in rows])
        got = cells.track(self.write_grids(open_space))
        self.assertEqual(got, ["2 cells=7 straight=1 turns=3 free_straight=1 drops=0"])

    def test_track_fills_missed_steps_from_the_body(self):
        # Looks too slow for the worm: it stepped right, down, right between
        # the first two, and right twice before the third; its body shows
        # the way. A 2 x 2 block of body leaves two ways: not guessed.
        def look(head, body):
            rows = [list(row) for row in grid_rows([])]
            for c, r in body:
                rows[r][c] = "b"
            rows[head[1]][head[0]] = "2"
            return ["".join(row) for row in rows]

        looks = [look((5, 5), [(4, 5)]),
                 look((7, 6), [(5, 5), (6, 5), (6, 6)]),
                 look((9, 6), [(6, 6), (7, 6), (8, 6)])]
        got = cells.track(self.write_grids(looks))
        self.assertEqual(got, ["2 cells=6 straight=2 turns=2 free_straight=2 drops=0"])
        block = [look((5, 5), []), look((6, 6), [(5, 5), (6, 5), (5, 6)])]
        got = cells.track(self.write_grids(block))
        self.assertEqual(got, ["2 cells=2 straight=0 turns=0 free_straight=0 drops=0"])

    def test_track_judges_a_lost_tail_only_within_a_tick(self):
        before = grid_rows(["..bb2"])
        after = grid_rows(["...b2"])  # shorter, the head stayed, a free cell beside it
        # A lone head (its body cut off) that came from the left, blocked
        # right and below: the free cell behind it is no way out.
        came = grid_rows(["..2.#", "...##"])
        lone = grid_rows(["b..2#", "...##"])
        lost = grid_rows(["...2#", "...##"])
        below_free = [row[:3] + "." + row[4:] if i == 1 else row for i, row in enumerate(lone)]
        cases = [
            ("a tick apart", [before, after], [(0, 0), (1, 1)], 1),
            ("ticks unknown", [before, after], None, 0),
            ("three ticks apart", [before, after], [(0, 0), (3, 3)], 0),
            ("a tick apart at most, by the ticks around each look", [before, after], [(4, 5), (5, 5)], 1),
            ("only the cell behind free", [came, lone, lost], [(0, 0), (1, 1), (2, 2)], 0),
            ("the cell below free too", [came, below_free, lost], [(0, 0), (1, 1), (2, 2)], 1),
        ]
        for what, grids, ticks, drops in cases:
            with self.subTest(what):
                got = cells.track(self.write_grids(grids, ticks))
                self.assertTrue(got[0].endswith(f" drops={drops}"), got)

    def test_plans_judge_steps_against_the_most_room(self):
        # Worm 2 heading left into a pocket of five cells: the planning
        # takes a side (up, the first), where "Facile" goes straight on.
        walls = "#####"
        t0 = grid_rows([walls, "......2b", walls])
        t1 = grid_rows([walls, ".....2bb", walls])
        up = grid_rows([walls + "2", ".....bbb", walls])
        on = grid_rows([walls, "....2bbb", walls])
        blocked = grid_rows([walls + "1", ".....bbb", walls + "2"])  # worm 1 took the cell first
        cases = [
            ("the side with the most room", [t1, up], [(1, 1), (2, 2)], "judged=1 deciding=1 wrong=0"),
            ("straight on into the pocket", [t1, on], [(1, 1), (1, 2)], "judged=1 deciding=0 wrong=1 ticks 1-2:"
             " at 6,2 heading Left it went Left, planned Up (room straight 5, sides 582 582)"),
            ("a way out, the planned cell taken", [t1, blocked], [(1, 1), (2, 2)], "judged=1 deciding=0 wrong=0"),
            ("looks two ticks apart", [t1, on], [(1, 1), (3, 3)], "judged=0 deciding=0 wrong=0"),
            ("the head not on", [t0, t0], [(0, 0), (1, 1)], "judged=0 deciding=0 wrong=0"),
            ("no look at all (a round over at once)", [], [], "judged=0 deciding=0 wrong=0"),
        ]
        for what, grids, ticks, want in cases:
            with self.subTest(what):
                self.assertEqual(cells.plans(self.write_grids(grids, ticks)), want)

    def test_steer_turns_away_from_a_wall_ahead(self):
        rows = grid_rows(["..#..", "aa1#.", "....."])
        self.assertEqual(cells.steer(rows, ""), "Right Down")
        rows = grid_rows(["aaaaaaaa1" + "." * 10])
        self.assertEqual(cells.steer(rows, "Right"), "Right Right")

    def test_swaps_seen_only_when_the_bodies_trade_places(self):
        a = grid_rows(["aaa1", "", "", "bbb2"])
        b = grid_rows(["bbb2", "", "", "aaa1"])
        moved = grid_rows([".bbb2", "", "", ".aaa1"])  # then on by a cell each
        got = cells.swaps(self.write_grids([a, b, moved]))
        self.assertEqual(got, ["1"])


if __name__ == "__main__":
    unittest.main()
