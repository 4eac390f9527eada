// Fire: placing the flame, and the holder breaking the cell ahead open.
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ModesFixture.h"

namespace zz {
namespace {

class FireTest : public ModesTest {
protected:
    FireTest() { fake.now = 50000 * kTicksPerSecond; }

    // Worm w holds a fire taken `ago` ticks of the clock before now.
    void Hold(int w, Ticks ago)
    {
        game.s.FireHolder = static_cast<std::uint8_t>(w);
        game.s.FireHoldStart = fake.now - ago;
    }

    // Scripted draws that land on cell (c, r): two numbers, column first.
    void Draw(int c, int r)
    {
        fake.randoms.push_back((c - 1 + 0.5) / kCols);
        fake.randoms.push_back((r - 1 + 0.5) / kRows);
    }
};

// Who may burn, and when: the holder only, for less than five seconds, and
// never into the border ring.
TEST_F(FireTest, BurnsOnlyForTheHolderWithinFiveSecondsAndNeverTheBorder)
{
    struct Case {
        const char* what;
        int holder;
        Ticks ago;
        std::pair<int, int> head;
        std::int16_t dir;
        bool burns;
    };
    const Ticks s = kTicksPerSecond;
    const Case cases[] = {
        {"just taken", 2, 0, {10, 10}, kRight, true},
        {"at 4.9999 s", 2, 5 * s - 1, {10, 10}, kRight, true},
        {"at exactly 5 s", 2, 5 * s, {10, 10}, kRight, false},
        {"long over", 2, 60 * s, {10, 10}, kRight, false},
        {"someone else holds it", 3, 0, {10, 10}, kRight, false},
        {"nobody holds it", 0, 0, {10, 10}, kRight, false},
        {"border right", 2, 0, {30, 10}, kRight, false},
        {"border up", 2, 0, {10, 1}, kUp, false},
        {"border left", 2, 0, {1, 10}, kLeft, false},
        {"border down", 2, 0, {10, 20}, kDown, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        OpenBoard();
        game.s.WormCount = 3;
        PlaceWorm(2, {k.head}, k.dir);
        PlaceWorm(3, {{25, 18}}, kLeft);
        const Step d = StepOf(k.dir);
        const int ac = k.head.first + d.dc, ar = k.head.second + d.dr;
        if (ac >= 1 && ac <= kCols && ar >= 1 && ar <= kRows) AddWall(ac, ar);
        Hold(k.holder, k.ago);
        const GameState before = game.s;

        EXPECT_EQ(game.BurnAhead(2), k.burns);
        EXPECT_EQ(game.s.Board[ac][ar], k.burns);
        if (!k.burns) {
            EXPECT_EQ(game.s.Board, before.Board);
            EXPECT_EQ(game.s.TerrainFree, before.TerrainFree);
        }
        EXPECT_EQ(game.s.FireHolder, k.holder) << "the holder is not changed by burning";
    }
}

// Cutting a cell, as the holder's burn does it and as ClearCell does it
// for the burner: a wall only leaves the wall list, a living worm is cut at
// that segment with everything behind it, and nothing else on the board
// changes. The holder is worm 2, its head next to the cell, heading into it;
// worms 3 and 4 lie over the cell.
TEST_F(FireTest, ACutTakesAWallOrAWormFromTheCellOn)
{
    struct Case {
        const char* what;
        CellList worm2 = {{10, 10}, {9, 10}};  // the holder
        std::int16_t dir2 = kRight;
        bool wall = false;         // on the cell
        bool burntBefore = false;  // that wall cut once already, before worm 3 came
        CellList worm3 = {};
        bool dead3 = false;  // worm 3's segments are a dead worm's, in its record only
        CellList worm4 = {};
        Cell cut = {11, 10};
        std::array<int, 3> lens = {};  // of worms 2, 3 and 4 after the cut
        CellList freed = {};
    };
    const Case cases[] = {
        {.what = "a free cell: nothing to cut", .lens = {2, 0, 0}},
        {.what = "a wall: out of the wall list, and still black until a head covers it",
         .wall = true,
         .lens = {2, 0, 0}},
        {.what = "another worm's head: the whole worm goes",
         .worm3 = Run(11, 10, kDown, 4),
         .lens = {2, 0, 0},
         .freed = Run(11, 10, kDown, 4)},
        {.what = "the middle of a worm: cut there, the head part lives",
         .worm3 = Run(11, 7, kDown, 7),
         .lens = {2, 3, 0},
         .freed = Run(11, 10, kDown, 4)},
        {.what = "its own body: cut at that segment",
         .worm2 = {{10, 10}, {11, 10}, {11, 11}, {10, 11}, {9, 11}, {8, 11}},
         .dir2 = kDown,
         .cut = {10, 11},
         .lens = {3, 0, 0},
         .freed = {{10, 11}, {9, 11}, {8, 11}}},
        {.what = "a dead worm's stale segments there: passed over, the living worm is cut",
         .worm3 = {{11, 10}, {12, 10}},
         .dead3 = true,
         .worm4 = {{11, 10}, {11, 11}},
         .lens = {2, 2, 0},
         .freed = {{11, 10}, {11, 11}}},
        {.what = "a wall cut before, with a worm on it since: cut like any other cell",
         .wall = true,
         .burntBefore = true,
         .worm3 = {{11, 9}, {11, 10}, {11, 11}},
         .lens = {2, 1, 0},
         .freed = {{11, 10}, {11, 11}}},
    };
    const std::pair<const char*, std::function<void(Cell)>> kWays[] = {
        {"the holder's burn",
         [this](Cell) {
             Hold(2, 0);
             EXPECT_TRUE(game.BurnAhead(2));
         }},
        {"ClearCell",
         [this](Cell at) {
             game.s.Board[at.first][at.second] = true;  // as the burner leaves it
             game.ClearCell(at.first, at.second);
         }},
    };
    for (const auto& [way, cut] : kWays)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(way) + ", " + k.what);
            OpenBoard();
            fake.Clear(Surface::Picture1);
            game.s.WormCount = 4;
            for (int w = 1; w <= kMaxWorms; ++w) {
                game.s.Alive[w] = false;
                game.s.WormLen[w] = 0;
            }
            auto [cc, cr] = k.cut;
            PlaceWorm(2, k.worm2, k.dir2);
            if (k.wall) AddWall(cc, cr);
            if (k.burntBefore) {
                game.s.Board[cc][cr] = true;
                game.ClearCell(cc, cr);
            }
            if (k.dead3) {
                LayWorm(game.s, 3, k.worm3, kUp);
                game.s.Alive[3] = false;
                for (auto [c, r] : k.worm3) game.s.Board[c][r] = true;
            } else {
                PlaceWorm(3, k.worm3, kUp);
            }
            PlaceWorm(4, k.worm4, kUp);
            const GameState before = game.s;
            std::vector<Look> looks;
            for (int c = 1; c <= kCols; ++c)
                for (int r = 1; r <= kRows; ++r) looks.push_back(fake.LookAt(c, r));
            fake.touched.clear();

            cut(k.cut);

            for (int w = 2; w <= 4; ++w) {
                const int len = k.lens[static_cast<std::size_t>(w - 2)];
                EXPECT_EQ(game.s.WormLen[w], len) << "worm " << w;
                EXPECT_EQ(game.s.Alive[w], before.Alive[w] && len > 0) << "worm " << w;
            }
            const std::set<Cell> freed(k.freed.begin(), k.freed.end());
            EXPECT_EQ(fake.touched, freed) << "cells painted";
            std::size_t i = 0;
            for (int c = 1; c <= kCols; ++c)
                for (int r = 1; r <= kRows; ++r, ++i) {
                    const bool isFreed = freed.count({c, r}) > 0, isCut = Cell(c, r) == k.cut;
                    EXPECT_EQ(game.s.Board[c][r], isFreed || isCut || before.Board[c][r])
                        << c << "," << r;
                    EXPECT_EQ(game.s.TerrainFree[c][r], isCut || before.TerrainFree[c][r])
                        << c << "," << r;
                    EXPECT_EQ(fake.LookAt(c, r), isFreed ? Look::Free : looks[i]) << c << "," << r;
                }
            if (!before.TerrainFree[k.cut.first][k.cut.second]) {
                // A later shift has no wall left to move.
                game.s.WallsRandom = false;
                game.ShiftWalls();
                EXPECT_EQ(fake.touched, freed) << "a wall moved";
            }
        }
}

// The flame goes on the first free cell drawn; after 299 taken cells the
// 300th draw is made but not looked at.
TEST_F(FireTest, PlaceFlameTriesAtMost299Cells)
{
    struct Case {
        const char* what;
        int takenDraws;  // draws onto the wall before the free cell (12, 7)
        bool placed;
    };
    const Case cases[] = {
        {"first draw free", 0, true},
        {"two taken, then free", 2, true},
        {"298 taken: the 299th draw is tried", 298, true},
        {"299 taken: the 300th draw is not tried", 299, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        OpenBoard();
        fake.Clear(Surface::Picture1);
        AddWall(3, 4);
        game.s.FlameX = game.s.FlameY = 77;  // something stale
        game.s.FlameTaken = true;
        fake.randoms.clear();
        for (int i = 0; i < k.takenDraws; ++i) Draw(3, 4);
        Draw(12, 7);
        Draw(13, 8);  // one more free draw: never reached
        fake.touched.clear();

        game.PlaceFlame();

        EXPECT_EQ(fake.randoms.size(), 2u) << "numbers taken beyond the first free cell";
        if (k.placed) {
            EXPECT_EQ(game.s.FlameX, XOf(12));
            EXPECT_EQ(game.s.FlameY, YOf(7));
            EXPECT_FALSE(game.s.FlameTaken);
            EXPECT_EQ(fake.LookAt(12, 7), Look::Flame);
            EXPECT_EQ(fake.touched, (std::set<std::pair<int, int>>{{12, 7}}));
            EXPECT_TRUE(game.s.Board[12][7]) << "the flame does not take its cell";
        } else {
            EXPECT_EQ(game.s.FlameX, kNoFlame);
            EXPECT_EQ(game.s.FlameY, kNoFlame);
            EXPECT_TRUE(game.s.FlameTaken);
            EXPECT_TRUE(fake.touched.empty());
        }
    }
}

}  // namespace
}  // namespace zz
