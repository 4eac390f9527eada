// The board as text: every look has its character, the record's text and the
// painted board's agree, and a record that contradicts itself shows '?'.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakeServices.h"
#include "Invariants.h"
#include "ModesFixture.h"
#include "core/BoardText.h"

namespace zz {
namespace {

class BoardTextTest : public ModesTest {
protected:
    // Row r (1-based) of a board text.
    static std::string Row(const std::string& text, int r)
    {
        return text.substr(static_cast<std::size_t>(r - 1) * (kCols + 1), kCols);
    }

    // Walls in two corners, worms 1 and 8, a waiting flame.
    void Lay()
    {
        AddWall(1, 1);
        AddWall(kCols, kRows);
        PlaceWorm(1, {{5, 3}, {4, 3}, {3, 3}}, kRight);
        PlaceWorm(8, {{10, 3}, {10, 4}}, kUp);
        game.s.FlameX = static_cast<std::int16_t>(XOf(7));
        game.s.FlameY = static_cast<std::int16_t>(YOf(3));
        game.s.FlameTaken = false;
        game.PaintFlame(game.s.FlameX, game.s.FlameY);
    }
};

TEST_F(BoardTextTest, EveryLookHasTheCharacterOfTheScreenshotReader)
{
    Lay();
    const std::string text = BoardText(game.s);
    ASSERT_EQ(text.size(), static_cast<std::size_t>((kCols + 1) * kRows));
    EXPECT_EQ(Row(text, 1), "#" + std::string(kCols - 1, '.'));
    EXPECT_EQ(Row(text, 3), "..aa1.F..8" + std::string(kCols - 10, '.'));
    EXPECT_EQ(Row(text, 4), ".........h" + std::string(kCols - 10, '.'));
    EXPECT_EQ(Row(text, kRows), std::string(kCols - 1, '.') + "#");
    // What was painted reads the same.
    EXPECT_EQ(fake.ScreenText(), text);
}

// The record alone decides: a flame taken or gone, a dead worm, and every
// way the record can contradict itself.
TEST_F(BoardTextTest, WhatTheRecordSays)
{
    struct Case {
        const char* name;
        std::function<void(GameState&)> change;
        std::string row3;
    };
    const std::string rest(kCols - 10, '.');
    const Case cases[] = {
        {"as laid", [](GameState&) {}, "..aa1.F..8" + rest},
        {"flame taken", [](GameState& s) { s.FlameTaken = true; }, "..aa1....8" + rest},
        {"no flame", [](GameState& s) { s.FlameX = s.FlameY = kNoFlame; }, "..aa1....8" + rest},
        {"worm 8 dead", [](GameState& s) { s.Alive[8] = false; }, "..aa1.F..?" + rest},
        {"free under a body", [](GameState& s) { s.Board[4][3] = true; }, "..a?1.F..8" + rest},
        {"taken with nothing on it", [](GameState& s) { s.Board[2][3] = false; },
         ".?aa1.F..8" + rest},
        {"two worms on a cell",
         [](GameState& s) {
             s.X(3, 1) = static_cast<std::int16_t>(XOf(10));
             s.Board[3][3] = true;
         },
         "...a1.F..?" + rest},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        game.s = GameState{};
        game.Form_Load();
        OpenBoard();
        Lay();
        k.change(game.s);
        EXPECT_EQ(Row(BoardText(game.s), 3), k.row3);
    }
}

// The record and the painted board differ only where a flame's picture and
// the record part: a flame that a moving wall passed over is no longer
// painted yet still waits in the record, and a resumption forgets a waiting
// flame whose picture stays until a worm crosses it.
std::string FirstDifference(const std::string& record, const std::string& screen)
{
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (record[i] == screen[i] || (record[i] == 'F' && screen[i] == '.') ||
            (record[i] == '.' && screen[i] == 'F'))
            continue;
        return "row " + std::to_string(i / (kCols + 1) + 1) + " column " +
               std::to_string(i % (kCols + 1) + 1);
    }
    return "";
}

// Through whole games with the three modes acting every few ticks, the
// painted board shows what the record holds after every tick.
TEST(BoardTextRound, ScreenFollowsTheRecordEveryTick)
{
    for (unsigned seed = 1; seed <= 3; ++seed) {
        FakeServices fake;
        fake.rng.seed(seed);
        Game game{fake};
        game.Form_Load();
        for (Ctl c : {Ctl::mnuhard, Ctl::mnufive, Ctl::mnu5w, Ctl::mnuf5f, Ctl::mnuterrain1})
            game.Click(c);
        game.s.InversionOn = game.s.WallsOn = game.s.FireOn = true;
        fake.SetValue(Ctl::HScroll1, 2);
        fake.clockStepPerPoll = kTicksPerSecond / 8;
        fake.pumpLimit = 100000;  // should the pause below fail to end a round
        long ticks = 0;
        std::string first;
        fake.onDoEvents = [&](FakeServices& f) {
            if (f.Enabled(Ctl::Command1) || !first.empty()) return;  // a set-up pump
            ++ticks;
            const std::string where = FirstDifference(BoardText(game.s), f.ScreenText());
            if (!where.empty())
                first =
                    "tick " + std::to_string(ticks) + ", " + where + "\n" + BoardReport(game.s, f);
        };
        // Long rounds are cut short by a pause, and the game goes on.
        long roundStart = 0;
        fake.onPoll = [&](FakeServices& f) {
            if (ticks - roundStart > 300) f.keysTapped.insert(vk::Escape);
        };
        while (ticks < 800 && first.empty()) {
            roundStart = ticks;
            game.Click(Ctl::Command1);
        }
        EXPECT_EQ(first, "") << "seed " << seed;
    }
}

}  // namespace
}  // namespace zz
