// Where drawing coordinates land on the screen's device pixels, at any
// pixel ratio (100 %, 125 %, 150 %, 200 % ...). Every box edge falls on a
// whole pixel: nothing is smoothed, so every line stays sharp.
#pragma once

#include <algorithm>
#include <cmath>

namespace zz {

// Half away from zero: a layout mirrored about its centre rounds alike on
// both sides.
inline int RoundAway(double v) { return static_cast<int>(std::lround(v)); }

// One axis of the window's client area, mirrored about a centre line (the
// board's): a logical coordinate c lands on the device pixel edge Map(c).
// Plain rounding would turn the frame's one-pixel lines, 1.5 pixels wide at
// 150 %, into 1 pixel on one side of the board and 2 on the other; mirrored,
// each line comes out alike on all four sides. Map(0) is 0.
struct MirroredAxis {
    int centre = 0;
    double ratio = 1;

    int Map(int c) const { return RoundAway(centre * ratio) + RoundAway((c - centre) * ratio); }
};

// One axis of the board: `units` drawing units in cells of `cell` units,
// spread over `pixels` device pixels (598 for 600 units at 100 %). Each cell
// edge rounds to a whole pixel, so a few cells come out a pixel narrower.
// Inside a cell an offset is measured from the nearer cell edge: a cell's
// rims (a body's outline, the black around a head) keep their width in
// every cell, and a narrower cell loses its pixel in the middle, never an
// outline.
struct BoardAxis {
    int units = 600;
    int cell = 20;
    int pixels = 598;

    double Scale() const { return static_cast<double>(pixels) / units; }

    // The pixel edge of cell edge k (0 to units / cell), mirrored about the
    // middle.
    int CellEdge(int k) const
    {
        const int cells = units / cell;
        if (k <= 0) return 0;
        if (k >= cells) return pixels;
        return std::clamp(pixels / 2 + RoundAway((k * cell - units / 2) * Scale()), 0, pixels);
    }

    int Map(int e) const
    {
        e = std::clamp(e, 0, units);
        const int k = std::min(e / cell, units / cell - 1);
        const int o = e - k * cell;
        const int left = CellEdge(k);
        const int width = CellEdge(k + 1) - left;
        const int half = cell / 2;
        const int fromLeft = std::min(RoundAway(std::min(o, half) * Scale()), width);
        if (o <= half) return left + fromLeft;
        return left + std::max(width - RoundAway((cell - o) * Scale()), fromLeft);
    }
};

}  // namespace zz
