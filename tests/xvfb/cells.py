#!/usr/bin/env python3
"""Reads the board off a screenshot of the main window, cell by cell.

Usage:
  cells.py grid SHOT.ppm TOP [SCALE]
                                 the 20 rows of 30 cells, one character each
  cells.py ink SHOT.ppm X Y W H  dark pixels of a box: "columns width darkest"
  cells.py steer GRID [LASTDIR]  worm 1's heading and the arrow key that keeps
                                 it alive ("Up Left"); LASTDIR: its last heading
  cells.py serve                 answers lines "steer GRID [LASTDIR]" from
                                 stdin, one line each (one process a test)
  cells.py track GRID...         what worms 2-8 did over a run of grids:
                                 "w cells= straight= turns= free_straight= drops="
                                 (each GRID's ticks, "before after", in the
                                 file beside it named .ticks)
  cells.py plans GRID...         worm 2's steps against the planning of the
                                 higher difficulties: "judged= deciding= wrong="
                                 and the first wrong step
  cells.py swaps GRID...         the grids in which worms 1 and 2 had just
                                 changed bodies (their 0-based places)

track, plans and swaps take no GRID too (a round over before any look):
they then tell what nothing showed.

SHOT is a binary PPM of the main window; TOP is the height of its menu bar,
so that the client area starts at (0, TOP); SCALE is the screen's scale (1
by default). The board's 600 x 400 drawing units lie inside its one-pixel
border, on the 598 x 398 pixels from (31, TOP + 31) at scale 1, mapped to
pixels as the game maps them (see src/qt/PixelGrid.h): two columns and two
rows of cells are a pixel narrower. Each cell is read back as 20 x 20
units, each unit from the first screen pixel it covers (a unit that covers
none, in the middle of a narrower cell, from the pixel beside it). A cell
reads as:
  .  free: all white              #  wall: all black
  1-8  the head of that worm: black with a 10 x 10 centre in its colour
  a-h  a body cell of worm 1-8: its colour inside a one-pixel black rim
  F  the flame: a picture of reds and yellows
  ?  anything else (a cell caught half drawn, a blend)
"""
import math
import sys

WORM_COLOURS = [
    (0, 0, 255),  # 1 blue
    (0, 255, 0),  # 2 green
    (255, 0, 0),  # 3 red
    (255, 255, 0),  # 4 yellow
    (255, 0, 255),  # 5 magenta
    (128, 64, 0),  # 6 brown
    (0, 255, 255),  # 7 cyan
    (0, 128, 128),  # 8 teal
]


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos : pos + 1].isspace():
            pos += 1
        if data[pos : pos + 1] == b"#":
            while data[pos : pos + 1] not in (b"\n", b""):
                pos += 1
            continue
        start = pos
        while not data[pos : pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6" or int(fields[3]) != 255:
        sys.exit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1 :]


class Shot:
    def __init__(self, path):
        self.width, self.height, self.pixels = read_ppm(path)

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i : i + 3])


WHITE_ROW = bytes([255]) * 60
BLACK_ROW = bytes(60)


def look(rows):
    """One character for a 20 x 20 block of pixels, given as 20 rows of
    60 bytes."""
    if all(r == WHITE_ROW for r in rows):
        return "."
    if all(r == BLACK_ROW for r in rows):
        return "#"

    def px(i, j):
        return tuple(rows[j][3 * i : 3 * i + 3])

    centre = {px(i, j) for j in range(5, 15) for i in range(5, 15)}
    head_rim = all(r == BLACK_ROW for r in rows[:5] + rows[15:]) and all(
        r[:15] == BLACK_ROW[:15] and r[45:] == BLACK_ROW[:15] for r in rows[5:15]
    )
    if head_rim and len(centre) == 1:
        colour = centre.pop()
        if colour in WORM_COLOURS:
            return str(WORM_COLOURS.index(colour) + 1)
    rim = (
        rows[0] == BLACK_ROW
        and rows[19] == BLACK_ROW
        and all(r[:3] == b"\0\0\0" and r[57:] == b"\0\0\0" for r in rows)
    )
    inside = {px(i, j) for j in range(1, 19) for i in range(1, 19)}
    if rim and len(inside) == 1:
        colour = inside.pop()
        if colour in WORM_COLOURS:
            return "abcdefgh"[WORM_COLOURS.index(colour)]
    flat = [px(i, j) for j in range(20) for i in range(20)]
    reds = sum(1 for r, g, b in flat if r > 180 and g < 140 and b < 90)
    yellows = sum(1 for r, g, b in flat if r > 200 and g > 170 and b < 140)
    if reds >= 20 and yellows >= 5 and not rim:
        return "F"
    return "?"


def round_away(v):
    """Half away from zero, as the game rounds."""
    return int(math.floor(abs(v) + 0.5)) * (1 if v >= 0 else -1)


def mirrored(c, centre, scale):
    """Where the window's logical coordinate c lands, in screen pixels: the
    window's pixel grid is mirrored about the board's centre."""
    return round_away(centre * scale) + round_away((c - centre) * scale)


def board_edge(e, units, pixels, cell=20):
    """Where the board's unit edge e lands inside its border: cell edges
    round to whole pixels, and inside a cell an offset counts from the
    nearer cell edge."""
    scale = pixels / units

    def cell_edge(k):
        if k <= 0:
            return 0
        if k >= units // cell:
            return pixels
        return min(max(pixels // 2 + round_away((k * cell - units // 2) * scale), 0), pixels)

    e = min(max(e, 0), units)
    k = min(e // cell, units // cell - 1)
    o = e - k * cell
    left = cell_edge(k)
    width = cell_edge(k + 1) - left
    from_left = min(round_away(min(o, cell // 2) * scale), width)
    if o <= cell // 2:
        return left + from_left
    return left + max(width - round_away((cell - o) * scale), from_left)


def unit_pixels(units, start, end, scale, centre):
    """The screen pixel (from the client area's edge) of each of the units
    of one board axis."""
    first = mirrored(start, centre, scale)
    pixels = mirrored(end, centre, scale) - first
    return [first + min(board_edge(u, units, pixels), pixels - 1) for u in range(units)]


def grid(path, top, scale=1.0):
    shot = Shot(path)
    stride = 3 * shot.width
    # Inside the border of the board at (30, 30), 600 x 400 with the border.
    xs = unit_pixels(600, 31, 629, scale, 330)
    ys = [top + y for y in unit_pixels(400, 31, 429, scale, 230)]
    rows = []
    for row in range(20):
        line = ""
        for col in range(30):
            cx = xs[col * 20 : col * 20 + 20]
            cy = ys[row * 20 : row * 20 + 20]
            if cx == list(range(cx[0], cx[0] + 20)):  # a whole cell of 20 pixels
                block = [shot.pixels[y * stride + 3 * cx[0] : y * stride + 3 * cx[0] + 60]
                         for y in cy]
            else:
                block = [b"".join(shot.pixels[y * stride + 3 * x : y * stride + 3 * x + 3]
                                  for x in cx) for y in cy]
            line += look(block)
        rows.append(line)
    return rows


def ink(path, x, y, w, h):
    """Where the dark pixels of a box are: the width they span, and the
    darkest grey level met (0 = black text, higher = greyed text)."""
    shot = Shot(path)
    cols = []
    darkest = 255
    for i in range(w):
        for j in range(h):
            r, g, b = shot.at(x + i, y + j)
            level = (r + g + b) // 3
            darkest = min(darkest, level)
            if level < 160:
                cols.append(i)
                break
    width = cols[-1] - cols[0] + 1 if cols else 0
    return f"{len(cols)} {width} {darkest}"


DIRS = {"Right": (1, 0), "Up": (0, -1), "Left": (-1, 0), "Down": (0, 1)}


def load(path):
    with open(path) as f:
        return f.read().split()


def load_ticks(path):
    """The ticks the game had logged before and after the look of a grid
    file, from the .ticks file beside it; None when there is none."""
    try:
        with open(path[: -len(".grid")] + ".ticks" if path.endswith(".grid") else path + ".ticks") as f:
            before, after = f.read().split()
        return int(before), int(after)
    except (OSError, ValueError):
        return None


def one_tick_apart(a, b):
    """Whether the looks with these ticks can lie at most one tick apart:
    what a worm did between them is then one step of the round."""
    return a is not None and b is not None and b[1] - a[0] <= 1


def find(rows, chars):
    return [(c, r) for r in range(20) for c in range(30) if rows[r][c] in chars]


def free(rows, c, r):
    return 0 <= c < 30 and 0 <= r < 20 and rows[r][c] in ".F"


def room(rows, start, taken):
    """Free cells reachable from start, start included."""
    if not free(rows, *start) or start in taken:
        return 0
    seen = {start} | taken
    todo = [start]
    n = 0
    while todo:
        c, r = todo.pop()
        n += 1
        for dc, dr in DIRS.values():
            nxt = (c + dc, r + dr)
            if nxt not in seen and free(rows, *nxt):
                seen.add(nxt)
                todo.append(nxt)
    return n


def heading(rows, head, last):
    """Worm 1's direction, from its neck; the last one known when the neck
    is not plain to see."""
    c, r = head
    necks = [n for n, (dc, dr) in DIRS.items() if 0 <= c - dc < 30 and 0 <= r - dr < 20
             and rows[r - dr][c - dc] == "a"]
    if last in necks or (last in DIRS and not necks):
        return last
    return necks[0] if len(necks) == 1 else last


def steer(rows, last):
    """Keeps worm 1 alive: straight on while that leaves it most of the room
    and two free cells ahead, else toward the most room. Cells next to other
    heads count as taken, as those heads may move there first."""
    heads = find(rows, "1")
    if len(heads) != 1:
        return ""
    head = heads[0]
    now = heading(rows, head, last)
    if now not in DIRS:
        return ""
    return f"{now} {choose(rows, head, now)}"


def choose(rows, head, now):
    danger = set()
    for oc, orow in find(rows, "2345678"):
        for dc, dr in DIRS.values():
            danger.add((oc + dc, orow + dr))
    back = (-DIRS[now][0], -DIRS[now][1])
    best = {}
    for name, (dc, dr) in DIRS.items():
        if (dc, dr) == back:
            continue
        nxt = (head[0] + dc, head[1] + dr)
        best[name] = room(rows, nxt, danger - {nxt}) if nxt not in danger else 0
        if nxt in danger and free(rows, *nxt):
            best[name] = 1
    most = max(best.values())
    dc, dr = DIRS[now]
    two_ahead = free(rows, head[0] + 2 * dc, head[1] + 2 * dr)
    if best[now] > 0 and best[now] * 10 >= most * 7 and (two_ahead or best[now] == most):
        return now
    return max(best, key=lambda n: (best[n], n == now))


def neck(rows, head, body_char):
    """The step from a head back to its neck: the one body cell beside it;
    None when there is not exactly one."""
    c, r = head
    backs = [(dc, dr) for dc, dr in DIRS.values()
             if 0 <= c + dc < 30 and 0 <= r + dr < 20 and rows[r + dr][c + dc] == body_char]
    return backs[0] if len(backs) == 1 else None


def near_heads(rows, head_char):
    """The cells a head other than head_char's may move onto next."""
    cells = set()
    for oc, orow in find(rows, "12345678".replace(head_char, "")):
        for dc, dr in DIRS.values():
            cells.add((oc + dc, orow + dr))
    return cells


def side_free(rows, cell, step, head_char):
    """Whether a cell beside `cell` (across the direction `step`) was free
    and no other head could take it first."""
    others = near_heads(rows, head_char)
    c, r = cell
    for dc, dr in ((step[1], step[0]), (-step[1], -step[0])):
        if free(rows, c + dc, r + dr) and (c + dc, r + dr) not in others:
            return True
    return False


def body_path(rows, start, end, body_char, steps):
    """The cells strictly between a head now at `start` and its earlier
    place `end`, `steps` cells away, along its body in rows: the one chain
    of body cells that joins them in that many steps, or None when there is
    none or more than one."""
    found = []

    def walk(cell, left, path):
        if len(found) > 1:
            return
        if left == 0:
            if cell == end:
                found.append(path[1:])
            return
        c, r = cell
        for dc, dr in DIRS.values():
            nxt = (c + dc, r + dr)
            if nxt in path or abs(nxt[0] - end[0]) + abs(nxt[1] - end[1]) > left - 1:
                continue
            if nxt == end or (0 <= nxt[0] < 30 and 0 <= nxt[1] < 20 and
                              rows[nxt[1]][nxt[0]] == body_char):
                walk(nxt, left - 1, path + [nxt])

    walk(start, steps, [start])
    if len(found) != 1:
        return None
    return list(reversed(found[0][:-1]))


def track(paths):
    """For each computer worm: the head cells it went through, in order
    (cells the looks missed between two sightings are read off its body in
    the later look when only one chain of body cells joins them); how many
    of its unit steps went straight on and how many turned; how many of the
    straight ones were taken with a free cell beside the head that no other
    head could take first (free in every look around that moment); and the
    times its length dropped although its head had such a free cell beside
    it, other than the one behind it (a worm never reverses), between two
    looks at most a tick apart with the head in the same place: the tail
    lost in that very step. Looks further apart cannot tell: the worm may
    have gone into that free cell and been stuck there a tick later."""
    grids = [load(p) for p in paths]
    ticks = [load_ticks(p) for p in paths]
    out = []
    for w in range(2, 9):
        head_char, body_char = str(w), "abcdefgh"[w - 1]
        seen = []  # [cell, first grid showing the head there, last one]
        drops = 0
        prev = None  # (length, rows, ticks) of the look before
        heading = None  # the head's last step, (dc, dr)
        for i, rows in enumerate(grids):
            h = find(rows, head_char)
            length = len(find(rows, head_char + body_char))
            if prev is not None and length < prev[0] and one_tick_apart(prev[2], ticks[i]):
                ph = find(prev[1], head_char)
                back = neck(prev[1], ph[0], body_char) if len(ph) == 1 else None
                if back is None and heading is not None:
                    back = (-heading[0], -heading[1])
                if h == ph and len(ph) == 1 and back is not None:
                    others = near_heads(prev[1], head_char)
                    c, r = ph[0]
                    if any(free(prev[1], c + dc, r + dr) and (c + dc, r + dr) not in others
                           for dc, dr in DIRS.values() if (dc, dr) != back):
                        drops += 1
            if len(h) == 1:
                if seen and seen[-1][0] == h[0]:
                    seen[-1][2] = i
                else:
                    if seen:
                        a = seen[-1][0]
                        if abs(h[0][0] - a[0]) + abs(h[0][1] - a[1]) == 1:
                            heading = (h[0][0] - a[0], h[0][1] - a[1])
                    seen.append([h[0], i, i])
            prev = (length, rows, ticks[i])
        if not seen:
            continue
        # Chains of known consecutive cells, each cell with the looks that
        # tell what lay beside it when the worm chose its next step.
        chains = [[(seen[0][0], [seen[0][2]])]]
        for (a, _, a_last), (b, b_first, b_last) in zip(seen, seen[1:]):
            steps = abs(b[0] - a[0]) + abs(b[1] - a[1])
            between = [] if steps == 1 else body_path(grids[b_first], b, a, body_char, steps)
            if between is None or steps > 12:
                chains.append([])
            else:
                chains[-1] += [(cell, [a_last, b_first]) for cell in between]
            chains[-1].append((b, [b_last]))
        straight = turns = free_straight = 0
        for chain in chains:
            for (a, _), (b, looks), (c, _) in zip(chain, chain[1:], chain[2:]):
                d1 = (b[0] - a[0], b[1] - a[1])
                d2 = (c[0] - b[0], c[1] - b[1])
                if d1 == d2:
                    straight += 1
                    if all(side_free(grids[i], b, d1, head_char) for i in looks):
                        free_straight += 1
                else:
                    turns += 1
        cells = sum(len(chain) for chain in chains)
        out.append(f"{w} cells={cells} straight={straight} turns={turns} "
                   f"free_straight={free_straight} drops={drops}")
    return out


def room_from(rows, cell):
    """The free cells connected to cell through free cells, cell included;
    0 when it is not free (the computer's measure of a direction)."""
    return room(rows, cell, set())


def planned(rows, head, heading):
    """The direction a computer worm that just advanced plans for its next
    step at "Tres difficile": the most room of straight on and the two sides,
    straight on first, then the first side (up when it moves across, right
    when it moves up or down)."""
    dc, dr = heading
    sides = [(0, -1), (0, 1)] if dr == 0 else [(1, 0), (-1, 0)]
    rooms = [room_from(rows, (head[0] + x, head[1] + y)) for x, y in [heading] + sides]
    if rooms[0] >= rooms[1] and rooms[0] >= rooms[2]:
        return heading, rooms
    return (sides[0] if rooms[1] >= rooms[2] else sides[1]), rooms


def plans(paths):
    """Worm 2's steps, each between two looks at most a tick apart in which
    its head went one cell on, judged against the planning of the higher
    difficulties on the board of the first look: the worm's heading there
    from its neck (the one body cell beside the head), and it has just
    advanced, as the planning assumes of a worm under way. A step away from
    the plan is wrong unless the planned cell was taken in that tick by a
    worm that moves first. A step is deciding when "Facile", which wants
    left at every tick, would have gone elsewhere."""
    looks = [(load(p), load_ticks(p)) for p in paths]
    judged = deciding = wrong = 0
    first_wrong = ""
    names = {v: k for k, v in DIRS.items()}
    for (rows, t0), (after, t1) in zip(looks, looks[1:]):
        if not one_tick_apart(t0, t1) or any("?" in r for r in rows):
            continue
        heads = [find(g, "2") for g in (rows, after)]
        if any(len(h) != 1 for h in heads):
            continue
        (b,), (c,) = heads
        went = (c[0] - b[0], c[1] - b[1])
        back = neck(rows, b, "b")
        if abs(went[0]) + abs(went[1]) != 1 or back is None:
            continue
        came = (-back[0], -back[1])
        plan, rooms = planned(rows, b, came)
        judged += 1
        if went != plan:
            if free(after, b[0] + plan[0], b[1] + plan[1]):
                wrong += 1
                first_wrong = first_wrong or (
                    f"ticks {t0[0]}-{t1[1]}: at {b[0] + 1},{b[1] + 1} heading {names[came]} it went "
                    f"{names[went]}, planned {names[plan]} (room straight {rooms[0]}, sides {rooms[1]} {rooms[2]})")
            continue  # else its way out: the cell was taken first
        left = DIRS["Left"]
        if left != back and free(rows, b[0] - 1, b[1]) and (free(after, b[0] - 1, b[1]) or plan == left):
            easy = left
        elif free(rows, b[0] + came[0], b[1] + came[1]):
            easy = came
        else:
            continue
        deciding += easy != plan
    return f"judged={judged} deciding={deciding} wrong={wrong}" + (f" {first_wrong}" if first_wrong else "")


def swaps(paths):
    """A swap shows as the blue colour jumping onto the green worm's cells
    and the green onto the blue's between two looks, blue's head far from
    where it was."""
    found = []
    prev = None
    for i, path in enumerate(paths):
        rows = load(path)
        blue, green = set(find(rows, "1a")), set(find(rows, "2b"))
        if prev and len(blue) >= 2 and len(green) >= 2:
            pblue, pgreen, phead = prev
            head = find(rows, "1")
            far = len(head) == 1 and len(phead) == 1 and (
                abs(head[0][0] - phead[0][0]) + abs(head[0][1] - phead[0][1]) > 2)
            if far and len(blue & pgreen) * 10 >= len(blue) * 6 and \
                    len(green & pblue) * 10 >= len(green) * 6:
                found.append(str(i))
        prev = (blue, green, find(rows, "1"))
    return found


def main(argv):
    if len(argv) in (4, 5) and argv[1] == "grid":
        scale = float(argv[4]) if len(argv) == 5 else 1.0
        print("\n".join(grid(argv[2], int(argv[3]), scale)))
    elif len(argv) == 7 and argv[1] == "ink":
        print(ink(argv[2], *map(int, argv[3:7])))
    elif len(argv) in (3, 4) and argv[1] == "steer":
        print(steer(load(argv[2]), argv[3] if len(argv) == 4 else ""))
    elif len(argv) == 2 and argv[1] == "serve":
        for line in sys.stdin:
            words = line.split()
            if len(words) in (2, 3) and words[0] == "steer":
                print(steer(load(words[1]), words[2] if len(words) == 3 else ""), flush=True)
            else:
                print(f"not a command: {line.strip()}", flush=True)
    elif len(argv) >= 2 and argv[1] == "plans":
        print(plans(argv[2:]))
    elif len(argv) >= 2 and argv[1] == "swaps":
        print("\n".join(swaps(argv[2:])))
    elif len(argv) >= 2 and argv[1] == "track":
        print("\n".join(track(argv[2:])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
