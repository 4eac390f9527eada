// Moving walls: the diagonal shift, the random shift, and what a wall may
// never move onto.
#include <algorithm>
#include <random>
#include <set>

#include "Invariants.h"
#include "ModesFixture.h"

namespace zz {
namespace {

class WallsTest : public ModesTest {
protected:
    std::set<std::pair<int, int>> Walls() const
    {
        std::set<std::pair<int, int>> walls;
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r)
                if (!game.s.TerrainFree[c][r]) walls.insert({c, r});
        return walls;
    }

    // The board, the wall map and the screen agree: a wall is taken in the
    // board and shows black; a free cell shows free.
    void ExpectBoardMatchesWalls(const std::set<std::pair<int, int>>& worms = {},
                                 bool screen = true)
    {
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) {
                const bool wall = !game.s.TerrainFree[c][r];
                const bool worm = worms.count({c, r}) > 0;
                ASSERT_EQ(game.s.Board[c][r], !wall && !worm) << c << "," << r;
                if (screen && !worm) {
                    ASSERT_EQ(fake.LookAt(c, r), wall ? Look::Wall : Look::Free) << c << "," << r;
                }
            }
    }

    // Scripted draws that land on cell (c, r): two numbers, column first.
    void Draw(int c, int r)
    {
        fake.randoms.push_back((c - 1 + 0.5) / kCols);
        fake.randoms.push_back((r - 1 + 0.5) / kRows);
    }
};

TEST_F(WallsTest, RegularPassMovesALoneWallDownRightUntilItWrapsIntoColumnOne)
{
    struct Case {
        std::pair<int, int> from, to;
    };
    const Case cases[] = {
        {{5, 5}, {1, 11}},
        {{30, 20}, {1, 1}},
        {{30, 7}, {1, 8}},
        {{28, 20}, {1, 3}},
    };
    game.s.WallsRandom = false;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "from " << k.from.first << "," << k.from.second);
        OpenBoard();
        fake.Clear(Surface::Picture1);
        AddWall(k.from.first, k.from.second);
        game.ShiftWalls();
        EXPECT_EQ(Walls(), (std::set<std::pair<int, int>>{k.to}));
        ExpectBoardMatchesWalls();
    }
}

TEST_F(WallsTest, RegularPassOverAFreshChecker)
{
    game.BuildTerrain(1);
    game.s.WallsRandom = false;
    ASSERT_EQ(Walls().size(), 28u);
    game.ShiftWalls();

    std::set<std::pair<int, int>> want;
    for (int c : {10, 14, 18, 22, 26}) want.insert({c, 3});
    for (int r : {7, 11, 15})
        for (int c : {6, 10, 14, 18, 22, 26}) want.insert({c, r});
    for (int r : {4, 8, 12, 16, 20}) want.insert({1, r});
    ASSERT_EQ(want.size(), 28u);
    EXPECT_EQ(Walls(), want);
    ExpectBoardMatchesWalls();
}

// A wall stops before a worm or another wall; it never jumps them.
TEST_F(WallsTest, RegularWallStopsBeforeATakenCell)
{
    game.s.WallsRandom = false;
    game.s.WormCount = 2;
    AddWall(3, 3);
    PlaceWorm(2, {{6, 6}, {7, 6}});
    AddWall(20, 2);
    AddWall(21, 3);
    game.ShiftWalls();
    // (3, 3) walks to (5, 5) and stops before the worm; (20, 2) finds (21, 3)
    // still taken, the scan not having reached that wall yet, which then
    // walks on to column 30 and wraps.
    EXPECT_EQ(Walls(), (std::set<std::pair<int, int>>{{5, 5}, {20, 2}, {1, 13}}));
    ExpectBoardMatchesWalls({{6, 6}, {7, 6}});
}

// Walls at (10, 10) and (20, 20), a worm on (12, 4); the scan meets
// (10, 10) first. Every script ends with a free cell that no wall may draw.
TEST_F(WallsTest, RandomShiftDrawsAtMostFourCandidatesPerVisit)
{
    using Cells = std::vector<std::pair<int, int>>;
    const Cells stay = {{20, 20}, {20, 20}, {20, 20}, {20, 20}};  // (20, 20) stays put
    auto join = [](Cells a, const Cells& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Case {
        const char* what;
        Cells draws;
        std::pair<int, int> end;  // where the wall from (10, 10) ends
    };
    const Case cases[] = {
        {"first candidate free", join({{3, 3}}, stay), {3, 3}},
        {"own cell, a wall and the worm, then free",
         join({{10, 10}, {20, 20}, {12, 4}, {2, 9}}, stay),
         {2, 9}},
        {"four taken: it stays", join({{10, 10}, {20, 20}, {12, 4}, {12, 4}}, stay), {10, 10}},
        {"moved ahead of the scan, moved again there",
         join(join({{25, 2}}, stay), {{4, 4}}),
         {4, 4}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        OpenBoard();
        fake.Clear(Surface::Picture1);
        game.s.WormCount = 2;
        PlaceWorm(2, {{12, 4}});
        AddWall(10, 10);
        AddWall(20, 20);
        fake.randoms.clear();
        for (auto [c, r] : k.draws) Draw(c, r);
        Draw(5, 5);
        game.ShiftWalls();
        EXPECT_EQ(fake.randoms.size(), 2u) << "draws taken beyond the script";
        EXPECT_EQ(Walls(), (std::set<std::pair<int, int>>{k.end, {20, 20}}));
        ExpectBoardMatchesWalls({{12, 4}});
    }
}

// Whatever the draws, walls land only on free cells, their number holds, and
// board, wall map and screen stay in step.
TEST_F(WallsTest, NeverOntoAWormAWallOrTheBorderAndTheCountHolds)
{
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 rng(seed);
        fake.rng.seed(seed);
        game.BuildTerrain(static_cast<std::uint8_t>(seed % 4));
        game.s.WallsRandom = seed % 3 != 0;
        // A few worms snaking over the free cells.
        game.s.WormCount = 5;
        std::set<std::pair<int, int>> wormCells;
        for (int w = 1; w <= 5; ++w) {
            CellList cells;
            int c = 0, r = 0;
            do {
                c = std::uniform_int_distribution<int>(1, kCols)(rng);
                r = std::uniform_int_distribution<int>(1, kRows)(rng);
            } while (!game.s.Board[c][r]);
            for (int g = 0; g < 60; ++g) {
                cells.push_back({c, r});
                game.s.Board[c][r] = false;
                const Step d = StepOf(std::uniform_int_distribution<int>(0, 3)(rng));
                if (!game.s.Board[c + d.dc][r + d.dr]) break;
                c += d.dc;
                r += d.dr;
            }
            PlaceWorm(w, cells);
            wormCells.insert(cells.begin(), cells.end());
        }
        const std::size_t walls = Walls().size();
        const auto wormPos = game.s.WormPos;
        for (int pass = 0; pass < 5; ++pass) {
            game.ShiftWalls();
            ASSERT_EQ(Walls().size(), walls);
            ASSERT_EQ(CheckRoundInvariants(game.s), "");
            ASSERT_NO_FATAL_FAILURE(ExpectBoardMatchesWalls(wormCells, pass == 4));
            for (int c = 0; c <= kCols + 1; ++c) {
                ASSERT_FALSE(game.s.Board[c][0]);
                ASSERT_FALSE(game.s.Board[c][kRows + 1]);
            }
            for (int r = 0; r <= kRows + 1; ++r) {
                ASSERT_FALSE(game.s.Board[0][r]);
                ASSERT_FALSE(game.s.Board[kCols + 1][r]);
            }
        }
        ASSERT_EQ(game.s.WormPos, wormPos);
    }
}

// The flame does not hold its cell: a wall may land on it and cover the
// picture. The fire keeps the flame there all the same, and once the wall
// has moved on (leaving a free-looking cell) the next head there takes it.
TEST_F(WallsTest, WallOverTheFlameHidesItButTheFlameStaysThere)
{
    game.s.WormCount = 2;
    PlaceWorm(2, {{25, 18}}, kLeft);
    AddWall(3, 3);
    Draw(12, 10);
    game.PlaceFlame();
    ASSERT_EQ(fake.LookAt(12, 10), Look::Flame);

    // Onto the flame, found there again by the scan, and kept there by four
    // draws of its own cell.
    Draw(12, 10);
    for (int i = 0; i < 4; ++i) Draw(12, 10);
    game.ShiftWalls();
    EXPECT_EQ(Walls(), (std::set<std::pair<int, int>>{{12, 10}}));
    EXPECT_EQ(fake.LookAt(12, 10), Look::Wall);
    EXPECT_EQ(game.s.FlameX, XOf(12));
    EXPECT_EQ(game.s.FlameY, YOf(10));
    EXPECT_FALSE(game.s.FlameTaken) << "the flame still waits";

    // Away again: the cell shows free, the flame is still live there.
    Draw(2, 2);
    game.ShiftWalls();
    EXPECT_EQ(Walls(), (std::set<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(fake.LookAt(12, 10), Look::Free);
    ASSERT_TRUE(fake.randoms.empty());

    PlaceWorm(1, {{11, 10}}, kRight);
    fake.now = 70 * kTicksPerSecond;
    game.s.X(2, 1) = game.s.X(1, 1);
    game.s.Y(2, 1) = game.s.Y(1, 1);
    game.s.WormLen[1] = 2;
    game.StepWorm(1);
    EXPECT_EQ(game.s.FireHolder, 1);
    EXPECT_EQ(game.s.FireHoldStart, 70 * kTicksPerSecond);
    EXPECT_TRUE(game.s.FlameTaken);
}

TEST_F(WallsTest, NoWallsNothingHappens)
{
    game.BuildTerrain(0);
    for (bool random : {true, false}) {
        game.s.WallsRandom = random;
        const GameState before = game.s;
        fake.touched.clear();
        fake.randoms.assign({0.5, 0.5});
        game.ShiftWalls();
        EXPECT_EQ(game.s.Board, before.Board);
        EXPECT_EQ(game.s.TerrainFree, before.TerrainFree);
        EXPECT_TRUE(fake.touched.empty());
        EXPECT_EQ(fake.randoms.size(), 2u);
    }
}

}  // namespace
}  // namespace zz
