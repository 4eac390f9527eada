// Computer steering: a computer worm weighs straight on and its two sides by
// the free room behind each, and takes the direction with the most room.
#include <array>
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

}  // namespace

// Counts into Room(candidate) the free cells of WorkBoard connected to the
// cell one step from (col, row) in `dir`, marking each one as it is counted.
// An explicit stack stands in for recursion: the count is the same (the
// region the cell belongs to) and a wide open board needs no deep call chain.
void Game::MeasureRoom(int col, int row, int dir, int candidate)
{
    const Step d = StepOf(dir);
    if (d.dc == 0 && d.dr == 0) return;
    const int c0 = col + d.dc;
    const int r0 = row + d.dr;
    if (!InField(c0, r0) || !s.WorkBoard[c0][r0]) return;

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
    auto spread = [&](int c, int r, int cameFromC, int cameFromR) {
        if (c < kCols && c + 1 != cameFromC) visit(c + 1, r);
        if (r > 1 && r - 1 != cameFromR) visit(c, r - 1);
        if (c > 1 && c - 1 != cameFromC) visit(c - 1, r);
        if (r < kRows && r + 1 != cameFromR) visit(c, r + 1);
    };
    // The first cell never steps straight back to where the fill stands
    // (the head, in play); every later cell tries all four neighbours, its
    // own way back being marked already.
    spread(c0, r0, d.dc == 0 ? -1 : col, d.dr == 0 ? -1 : row);
    while (top > 0) {
        const Cell cell = stack[--top];
        spread(cell.c, cell.r, -1, -1);
    }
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
