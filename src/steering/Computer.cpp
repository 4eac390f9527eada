// Computer steering: a computer worm weighs straight on and its two sides by
// the free room behind each, and takes the direction with the most room.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/Game.h"

namespace zz {

namespace {

// The playing cells of Board into WorkBoard: the scratch copy each fill
// starts from.
void CopyField(GameState& s)
{
    for (int c = 1; c <= kCols; ++c)
        std::memcpy(&s.WorkBoard[c][1], &s.Board[c][1], kRows * sizeof(bool));
}

bool InField(int c, int r) { return c >= 1 && c <= kCols && r >= 1 && r <= kRows; }

// The runs of set bits of `f` that hold a bit of `s` (s within f). Adding
// the seeds carries each one up to the top of its run; the shifts then
// spread every run down to its bottom.
std::uint32_t RunsHolding(std::uint32_t s, std::uint32_t f)
{
    std::uint32_t g = (((f + s) ^ f ^ s) & f) | s;
    std::uint32_t p = f;
    g |= p & (g >> 1);
    p &= p >> 1;
    g |= p & (g >> 2);
    p &= p >> 2;
    g |= p & (g >> 4);
    p &= p >> 4;
    g |= p & (g >> 8);
    p &= p >> 8;
    g |= p & (g >> 16);
    return g;
}

// The free region of WorkBoard around (c0, r0), a free cell, with each row
// held as a bit mask (bit c - 1 for column c): whole runs of a row are taken
// at once and handed to the rows above and below until nothing grows. Marks
// the region in WorkBoard and returns its size.
int FillByRows(GameState& s, int c0, int r0)
{
    std::array<std::uint32_t, kRows + 2> freeRow{}, region{};  // rows 0 and 21 stay empty
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) freeRow[r] |= std::uint32_t{s.WorkBoard[c][r]} << (c - 1);

    region[r0] = RunsHolding(1u << (c0 - 1), freeRow[r0]);
    std::uint32_t pending = 1u << r0;  // rows whose region grew
    while (pending != 0) {
        const int r = std::countr_zero(pending);
        pending &= pending - 1;
        for (const int nr : {r - 1, r + 1}) {
            const std::uint32_t seeds = region[r] & freeRow[nr] & ~region[nr];
            if (seeds == 0) continue;
            region[nr] |= RunsHolding(seeds, freeRow[nr]);
            pending |= 1u << nr;
        }
    }

    int counted = 0;
    for (int r = 1; r <= kRows; ++r) counted += std::popcount(region[r]);
    for (int r = 1; r <= kRows; ++r)
        for (std::uint32_t m = region[r]; m != 0; m &= m - 1)
            s.WorkBoard[std::countr_zero(m) + 1][r] = false;
    return counted;
}

// The same region by an explicit stack, for a fill that stands on a free
// cell: the first cell never steps straight back onto it, though the fill
// may come round to it by another way.
int FillByCells(GameState& s, int col, int row, int c0, int r0)
{
    struct Cell {
        std::int8_t c, r;
    };
    std::array<Cell, kCols * kRows> stack;  // each cell is pushed at most once
    int top = 0;
    int counted = 1;
    s.WorkBoard[c0][r0] = false;

    auto visit = [&](int c, int r) {
        if (!s.WorkBoard[c][r]) return;
        s.WorkBoard[c][r] = false;
        ++counted;
        stack[top++] = {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r)};
    };
    auto spread = [&](int c, int r, int backC, int backR) {
        if (c < kCols && !(c + 1 == backC && r == backR)) visit(c + 1, r);
        if (r > 1 && !(c == backC && r - 1 == backR)) visit(c, r - 1);
        if (c > 1 && !(c - 1 == backC && r == backR)) visit(c - 1, r);
        if (r < kRows && !(c == backC && r + 1 == backR)) visit(c, r + 1);
    };
    spread(c0, r0, col, row);
    while (top > 0) {
        const Cell cell = stack[--top];
        spread(cell.c, cell.r, 0, 0);
    }
    return counted;
}

}  // namespace

// Counts into Room(candidate) the free cells of WorkBoard connected to the
// cell one step from (col, row) in `dir`, marking each one as it is counted:
// the region that cell belongs to, whatever order the cells are visited in,
// and without a deep chain of calls on a wide open board.
void Game::MeasureRoom(int col, int row, int dir, int candidate)
{
    const Step d = StepOf(dir);
    if (d.dc == 0 && d.dr == 0) return;
    const int c0 = col + d.dc;
    const int r0 = row + d.dr;
    if (!InField(c0, r0) || !s.WorkBoard[c0][r0]) return;

    // In play the fill stands on the worm's head, which is never free.
    const bool standsOnFree = InField(col, row) && s.WorkBoard[col][row];
    const int counted = standsOnFree ? FillByCells(s, col, row, c0, r0) : FillByRows(s, c0, r0);
    s.Room[candidate] = static_cast<std::int16_t>(s.Room[candidate] + counted);
}

std::int16_t Game::ChooseDirection(int w)
{
    CopyField(s);

    // Straight on, then the two sides: up before down for a worm moving
    // across, right before left for one moving up or down.
    const std::int16_t straight = s.WormDir[w];
    const bool across = straight == kRight || straight == kLeft;
    const std::array<std::int16_t, 3> cand{straight, across ? kUp : kRight, across ? kDown : kLeft};

    const int hc = ColOf(s.X(1, w));
    const int hr = RowOf(s.Y(1, w));
    s.Room = {0, 0, 0};

    const bool weighStraight = s.AheadFree[w] && !s.AlwaysTurn;

    // Each candidate is measured on a fresh copy of the board. When a
    // candidate's first cell lies in the region the previous fill has just
    // marked, its room is that region again, and the marked copy is exactly
    // what a fresh fill from it would leave: the fill can be skipped.
    // (In play the head's cell is always taken; were it free, a fill could
    // pass through it and the regions would differ from candidate to
    // candidate, so nothing is shared then.)
    const bool share = !s.Board[hc][hr];
    int last = -1;  // the candidate whose fill WorkBoard holds
    for (int k = weighStraight ? 0 : 1; k <= 2; ++k) {
        if (last >= 0) {
            const Step d = StepOf(cand[k]);
            const int c = hc + d.dc;
            const int r = hr + d.dr;
            if (share && InField(c, r) && s.Board[c][r] && !s.WorkBoard[c][r]) {
                s.Room[k] = s.Room[last];
                continue;
            }
            if (s.Room[last] > 0) CopyField(s);  // an empty fill marked nothing
        }
        MeasureRoom(hc, hr, cand[k], k);
        last = k;
    }

    if (weighStraight && s.Room[0] >= s.Room[1] && s.Room[0] >= s.Room[2]) return cand[0];
    if (s.Room[1] >= s.Room[2]) return cand[1];
    return cand[2];
}

}  // namespace zz
