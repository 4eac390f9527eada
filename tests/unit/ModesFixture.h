// A loaded game on an open board, with helpers that lay worms and walls down
// directly in the record (and on the screen), for the steering and mode tests.
#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include <initializer_list>
#include <utility>
#include <vector>

#include "FakeServices.h"
#include "Layouts.h"
#include "core/Game.h"

namespace zz {

class ModesTest : public ::testing::Test {
protected:
    ModesTest()
    {
        game.Form_Load();
        OpenBoard();
        game.s.FlameX = game.s.FlameY = kNoFlame;
        game.s.FlameTaken = true;
        game.s.FireHoldStart = kNoFireYet;

        // A round that never ends fails its test at once.
        fake.pumpLimit = 100000;
    }

    // Every playing cell free, the border ring taken, no wall.
    void OpenBoard() { zz::OpenBoard(game.s); }

    void AddWall(int c, int r)
    {
        game.s.Board[c][r] = false;
        game.s.TerrainFree[c][r] = false;
        game.PaintWall(XOf(c), YOf(r));
    }

    // Lays worm w along the cells, head first, and paints it.
    void PlaceWorm(int w, const CellList& cells, std::int16_t dir = kRight)
    {
        LayWorm(game.s, w, cells, dir);
        if (!cells.empty()) game.DrawWorm(w);
    }

    // A straight run of n cells from (c, r), one step of `dir` apart.
    static CellList Run(int c, int r, std::int16_t dir, int n)
    {
        CellList cells;
        const Step d = StepOf(dir);
        for (int i = 0; i < n; ++i) cells.push_back({c + i * d.dc, r + i * d.dr});
        return cells;
    }

    // Cells that hold a wall now.
    int WallCount() const
    {
        int n = 0;
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) n += !game.s.TerrainFree[c][r];
        return n;
    }

    // A failing test shows the board: the record's beside the painted one.
    void TearDown() override
    {
        if (HasFailure()) std::cout << BoardReport(game.s, fake);
    }

    FakeServices fake;
    Game game{fake};
};

}  // namespace zz
