#!/usr/bin/env python3
"""Reads the board off a screenshot of the main window, cell by cell.

Usage:
  cells.py grid SHOT.ppm TOP     the 20 rows of 30 cells, one character each
  cells.py ink SHOT.ppm X Y W H  dark pixels of a box: "columns width darkest"

SHOT is a binary PPM of the main window; TOP is the height of its menu bar,
so that the client area starts at (0, TOP) and the board's cells at
(30, TOP + 30). A cell reads as:
  .  free: all white              #  wall: all black
  1-8  the head of that worm: black with a 10 x 10 centre in its colour
  a-h  a body cell of worm 1-8: its colour inside a one-pixel black rim
  F  the flame: a picture of reds and yellows
  ?  anything else (a cell caught half drawn, a blend)
"""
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
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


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


def grid(path, top):
    shot = Shot(path)
    stride = 3 * shot.width
    rows = []
    for row in range(20):
        line = ""
        for col in range(30):
            x = 30 + col * 20
            y = top + 30 + row * 20
            start = y * stride + 3 * x
            block = [shot.pixels[start + j * stride : start + j * stride + 60] for j in range(20)]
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


def main(argv):
    if len(argv) >= 4 and argv[1] == "grid":
        print("\n".join(grid(argv[2], int(argv[3]))))
    elif len(argv) == 7 and argv[1] == "ink":
        print(ink(argv[2], *map(int, argv[3:7])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
