// Setting the record up by hand for a test: an open board, worms laid along
// given cells.
#pragma once

#include <utility>
#include <vector>

#include "core/GameState.h"

namespace zz {

using Cell = std::pair<int, int>;  // column, row
using CellList = std::vector<Cell>;

// Where worms 2 to 8 start each round, and where they head: the start
// table, written out once for the tests in cells.
struct Start {
    int worm;
    Cell cell;
    std::int16_t dir;
};
inline constexpr Start kStarts[] = {{2, {30, 20}, kLeft}, {3, {1, 20}, kUp},   {4, {30, 1}, kDown},
                                    {5, {14, 20}, kUp},   {6, {16, 1}, kDown}, {7, {8, 11}, kLeft},
                                    {8, {24, 11}, kLeft}};

// Every playing cell free and wall-free; the border ring taken.
inline void OpenBoard(GameState& s)
{
    for (int c = 0; c <= kCols + 1; ++c)
        for (int r = 0; r <= kRows + 1; ++r)
            s.Board[c][r] = c >= 1 && c <= kCols && r >= 1 && r <= kRows;
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) s.TerrainFree[c][r] = true;
}

// Lays worm w along the cells, head first, heading `dir`; alive when it has
// a cell. Draws nothing.
inline void LayWorm(GameState& s, int w, const CellList& cells, std::int16_t dir)
{
    int seg = 0;
    for (auto [c, r] : cells) {
        ++seg;
        s.X(seg, w) = static_cast<std::int16_t>(XOf(c));
        s.Y(seg, w) = static_cast<std::int16_t>(YOf(r));
        s.Board[c][r] = false;
    }
    s.WormLen[w] = static_cast<std::int16_t>(seg);
    s.Alive[w] = seg > 0;
    s.WormDir[w] = s.WantDir[w] = s.PrevDir[w] = dir;
}

}  // namespace zz
