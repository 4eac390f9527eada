// A loaded game with helpers to lay worms and walls down in the record and
// to run the round loop for a given number of ticks, for the round and
// outcome tests.
#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include <string>
#include <utility>
#include <vector>

#include "FakeServices.h"
#include "Layouts.h"
#include "core/Game.h"

namespace zz {

using Cells = CellList;

class RoundTest : public ::testing::Test {
protected:
    RoundTest()
    {
        game.Form_Load();
        game.BuildTerrain(0);
        game.s.TickPolls = 1;
        fake.SetValue(Ctl::HScroll1, 1);

        // A round that never ends fails its test at once.
        fake.pumpLimit = 100000;
    }

    void AddWall(int c, int r)
    {
        game.s.Board[c][r] = false;
        game.s.TerrainFree[c][r] = false;
        game.PaintWall(XOf(c), YOf(r));
    }

    // Lays worm w along the cells, head first, and paints it.
    void PlaceWorm(int w, const Cells& cells, std::int16_t dir)
    {
        LayWorm(game.s, w, cells, dir);
        game.DrawWorm(w);
    }

    std::pair<int, int> Head(int w) const { return {ColOf(game.s.X(1, w)), RowOf(game.s.Y(1, w))}; }

    // Escape is seen by the first poll of tick n (counted from now), so the
    // loop pauses at the end of that tick.
    void PauseAtTick(long n)
    {
        const long start = fake.polls;
        const long polls = game.s.TickPolls;
        if (n == 1) fake.keysDown.insert(vk::Escape);
        fake.onPoll = [start, polls, n](FakeServices& f) {
            const long k = f.polls - start;
            if (k == 1) f.keysDown.erase(vk::Escape);
            if (n > 1 && k == (n - 1) * polls) f.keysTapped.insert(vk::Escape);
        };
    }

    // Runs the loop (a new round, or a resumption when paused) for n ticks.
    void RunTicks(long n)
    {
        PauseAtTick(n);
        game.PlayRound();
    }

    // The lockable controls, as a string that reads well in a failure.
    std::string Controls() const
    {
        std::string out;
        for (const SetUpControl& c : kSetUpControls)
            if (!c.hidden && fake.Enabled(c.ctl)) out += std::string(SpecOf(c.ctl).name) + " ";
        for (const SetUpControl& c : kSetUpControls)
            if (c.hidden && fake.Visible(c.ctl))
                out += std::string(SpecOf(c.ctl).name) + "(shown) ";
        if (fake.Visible(Ctl::Label1)) out += "Label1(shown) ";
        return out + "[" + fake.Caption(Ctl::Command1) + "]";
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
