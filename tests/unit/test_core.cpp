// The record's start-up values, the worm step and collision tests, and the
// board's cell drawing.
#include <gtest/gtest.h>

#include <iostream>

#include "FakeServices.h"
#include "Layouts.h"
#include "core/Game.h"

namespace zz {
namespace {

class CoreTest : public ::testing::Test {
protected:
    // Runs the game's load step first, then opens the board and clears the flame, so no step in
    // these tests takes one by chance.
    CoreTest()
    {
        game.Form_Load();
        OpenBoard(game.s);
        game.s.FlameX = game.s.FlameY = kNoFlame;
    }

    // Lays worm w down along the given cells, head first, as the round would.
    void PlaceWorm(int w, std::initializer_list<std::pair<int, int>> cells,
                   std::int16_t dir = kRight)
    {
        LayWorm(game.s, w, cells, dir);
    }

    // What the round loop does before StepWorm: shift the body, grow by one.
    void Advance(int w)
    {
        // Copies each segment one place back, from the new tail slot WormLen + 1 down to 2, so the
        // old head becomes the neck. Example: a one-cell worm at (5, 5) gets segment 2 at (5, 5)
        // and length 2, then StepWorm moves segment 1.
        for (int k = game.s.WormLen[w] + 1; k >= 2; --k) {
            game.s.X(k, w) = game.s.X(k - 1, w);
            game.s.Y(k, w) = game.s.Y(k - 1, w);
        }
        ++game.s.WormLen[w];
        game.StepWorm(w);
    }

    // A failing test shows the board: the record's beside the painted one.
    void TearDown() override
    {
        if (HasFailure()) std::cout << BoardReport(game.s, fake);
    }

    // Declared before game, which is built with a reference to it. Members are built in
    // declaration order, so fake exists first.
    FakeServices fake;
    Game game{fake};
};

TEST_F(CoreTest, StartUpValues)
{
    const GameState& s = game.s;
    // The load step seeds the random source exactly once.
    EXPECT_EQ(fake.randomized, 1);
    EXPECT_EQ(s.WormCount, 2);
    EXPECT_EQ(s.Lives, 4);
    EXPECT_EQ(s.Terrain, 0);
    EXPECT_TRUE(fake.Checked(Ctl::mnuterrain0));
    EXPECT_TRUE(s.OnePlayer);
    EXPECT_FALSE(s.PlanEveryTick);
    EXPECT_FALSE(s.AlwaysTurn);
    EXPECT_FALSE(s.PauseAsked);
    EXPECT_FALSE(s.InversionOn);
    EXPECT_FALSE(s.WallsOn);  // follows its unchecked box
    EXPECT_FALSE(s.FireOn);
    EXPECT_TRUE(s.WallsRandom);
    EXPECT_EQ(s.InversionPeriod, 10);
    EXPECT_EQ(s.WallsPeriod, 10);
    EXPECT_EQ(s.FirePeriod, 10);
    EXPECT_EQ(fake.Value(Ctl::Check2), 0);

    const double colours[] = {0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF,
                              0xFF00FF, 0x004080, 0xFFFF00, 0x808000};
    // Worms are numbered from 1, so worm w's colour is colours[w - 1].
    for (int w = 1; w <= kMaxWorms; ++w) EXPECT_EQ(s.WormColor[w], colours[w - 1]) << "worm " << w;

    // Each start in the layout table must be recorded with all three directions equal to its
    // heading, its cell in pixels, and a false board value.
    for (const Start& start : kStarts) {
        SCOPED_TRACE("worm " + std::to_string(start.worm));
        const StartRecord& rec = s.StartTable[start.worm];
        EXPECT_EQ(rec.wantDir, start.dir);
        EXPECT_EQ(rec.prevDir, start.dir);
        EXPECT_EQ(rec.wormDir, start.dir);
        EXPECT_EQ(rec.x, XOf(start.cell.first));
        EXPECT_EQ(rec.y, YOf(start.cell.second));
        EXPECT_FALSE(rec.boardValue);
    }
}

TEST(Geometry, PixelsAndCellsAtTheEdges)
{
    // Cells count from 1 at pixel 0. Column 30 starts at 580, so 29 steps span 580 pixels, 20
    // each.
    EXPECT_EQ(ColOf(0), 1);
    EXPECT_EQ(ColOf(580), 30);
    EXPECT_EQ(RowOf(0), 1);
    EXPECT_EQ(RowOf(380), 20);
    EXPECT_EQ(XOf(1), 0);
    EXPECT_EQ(XOf(30), 580);
    EXPECT_EQ(YOf(20), 380);
    // Round trip through pixels for every column.
    for (int c = 1; c <= kCols; ++c) EXPECT_EQ(ColOf(XOf(c)), c);
}

TEST(Geometry, ElapsedTimeText)
{
    struct Case {
        Ticks t;
        const char* point;
        const char* text;
    };
    // 10000 ticks per second: 72500 gives 7.25, and trailing zeros and a bare point are dropped,
    // so 120000 gives 12. The separator is the one passed in.
    const Case cases[] = {{72500, ".", "7.25"}, {72500, ",", "7,25"}, {120000, ",", "12"},
                          {1, ".", "0.0001"},   {0, ".", "0"},        {49999, ",", "4,9999"},
                          {10, ".", "0.001"}};
    for (const Case& c : cases) EXPECT_EQ(ElapsedText(c.t, c.point), c.text) << c.t;
}

TEST(WormStep, TurnAllowedForEveryPair)
{
    // Covers -1 and 4 as well, directions outside 0 to 3.
    for (int wanted = -1; wanted <= 4; ++wanted) {
        for (int current = -1; current <= 4; ++current) {
            // A wanted direction outside 0..3 is expected to be refused. Inside that range, only
            // the exact reverse of a valid current direction, (wanted + 2) % 4, is refused, so
            // wanted 0 fails only against current 2.
            bool expected = wanted >= 0 && wanted <= 3;
            if (expected && current >= 0 && current <= 3) expected = (wanted + 2) % 4 != current;
            EXPECT_EQ(Game::IsTurnAllowed(static_cast<std::int16_t>(wanted),
                                          static_cast<std::int16_t>(current)),
                      expected)
                << "wanted " << wanted << " current " << current;
        }
    }
}

TEST_F(CoreTest, AheadFreeStopsAtTheBorderRing)
{
    struct Case {
        int col, row;
        std::int16_t dir;
        bool free;
    };
    // A head on an edge cell facing out has no cell ahead, while one cell in, the neighbour is
    // free. Directions 4 and -1 give false.
    const Case cases[] = {
        {30, 10, kRight, false}, {1, 10, kLeft, false}, {10, 1, kUp, false}, {10, 20, kDown, false},
        {29, 10, kRight, true},  {2, 10, kLeft, true},  {10, 2, kUp, true},  {10, 19, kDown, true},
        {10, 10, 4, false},      {10, 10, -1, false},
    };
    for (const Case& c : cases) {
        PlaceWorm(1, {{c.col, c.row}}, c.dir);
        EXPECT_EQ(game.IsAheadFree(1), c.free) << c.col << "," << c.row << " dir " << c.dir;
        // Frees the head's cell again so it does not block a later case.
        game.s.Board[c.col][c.row] = true;
    }
    // An occupied playing cell blocks like the ring.
    PlaceWorm(2, {{11, 10}});
    PlaceWorm(1, {{10, 10}}, kRight);
    EXPECT_FALSE(game.IsAheadFree(1));
}

TEST_F(CoreTest, StepPaintsHeadAndNeckAndTakesTheCell)
{
    PlaceWorm(1, {{5, 5}}, kRight);
    Advance(1);
    EXPECT_EQ(game.s.X(1, 1), XOf(6));
    EXPECT_EQ(game.s.Y(1, 1), YOf(5));
    EXPECT_EQ(fake.LookAt(6, 5), Look::Head);
    // Worm 1's colour is 0xFF0000, and both the head and the neck are painted in it.
    EXPECT_EQ(fake.CentreColour(6, 5), 0xFF0000u);
    EXPECT_EQ(fake.LookAt(5, 5), Look::Body);  // the starting cell becomes the neck
    EXPECT_EQ(fake.CentreColour(5, 5), 0xFF0000u);
    // The new head's cell is taken on the board.
    EXPECT_FALSE(game.s.Board[6][5]);

    game.s.WormDir[1] = kDown;
    Advance(1);
    EXPECT_EQ(fake.LookAt(6, 6), Look::Head);
    EXPECT_EQ(fake.LookAt(6, 5), Look::Body);
    EXPECT_EQ(fake.LookAt(5, 5), Look::Body);
    EXPECT_EQ(game.s.WormLen[1], 3);
    EXPECT_FALSE(game.s.Board[6][6]);

    // Any other direction leaves the head where it is.
    game.s.WormDir[1] = 7;
    Advance(1);
    EXPECT_EQ(game.s.X(1, 1), XOf(6));
    EXPECT_EQ(game.s.Y(1, 1), YOf(6));
}

TEST_F(CoreTest, StepOntoTheFlameHandsOverTheFire)
{
    game.s.FlameX = static_cast<std::int16_t>(XOf(6));
    game.s.FlameY = static_cast<std::int16_t>(YOf(5));
    game.s.FlameTaken = false;
    // A previous holder other than the stepping worm shows that taking the flame replaces it.
    game.s.FireHolder = 3;  // someone else held it
    // A fixed clock lets both fire timestamps be checked exactly.
    fake.now = 123456;
    PlaceWorm(2, {{5, 5}}, kRight);
    Advance(2);
    EXPECT_TRUE(game.s.FlameTaken);
    EXPECT_EQ(game.s.FireHolder, 2);
    EXPECT_EQ(game.s.FireClock, 123456);
    EXPECT_EQ(game.s.FireHoldStart, 123456);
    EXPECT_EQ(game.s.FlameX, XOf(6));  // the flame's place stays live
    EXPECT_EQ(fake.LookAt(6, 5), Look::Head);

    // No flame: nothing to take.
    game.s.FlameX = game.s.FlameY = kNoFlame;
    game.s.FireHolder = 0;
    Advance(2);
    EXPECT_EQ(game.s.FireHolder, 0);
}

TEST_F(CoreTest, RoundOverCases)
{
    // Only worms 1 to 4 are in play.
    game.s.WormCount = 4;
    struct Case {
        // Indexed by worm number; slot 0 is unused.
        bool alive[5];
        bool over;
    };
    // The round ends when worm 1 is dead or is the only live worm; any other live worm keeps it
    // going.
    const Case cases[] = {
        {{false, false, true, true, false}, true},   // worm 1 dead, others alive
        {{false, true, false, false, false}, true},  // worm 1 alone
        {{false, true, false, true, false}, false},  // worm 1 and one other
        {{false, true, true, true, true}, false},   {{false, false, false, false, false}, true},
    };
    for (const Case& c : cases) {
        for (int w = 1; w <= 4; ++w) game.s.Alive[w] = c.alive[w];
        EXPECT_EQ(game.IsRoundOver(), c.over);
    }
    // Worms above WormCount do not count.
    game.s.Alive[1] = true;
    game.s.Alive[2] = game.s.Alive[3] = game.s.Alive[4] = false;
    // Worm 5 is alive but beyond WormCount, so worm 1 counts as alone.
    game.s.Alive[5] = true;
    EXPECT_TRUE(game.IsRoundOver());
}

TEST_F(CoreTest, DrawWormPaintsExactlyItsLength)
{
    PlaceWorm(3, {{4, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}});
    game.s.WormLen[3] = 4;  // segments 5 to 7 are stale
    // touched collects the cells painted, so clearing it isolates this one draw.
    fake.touched.clear();
    game.DrawWorm(3);
    // Four cells painted, one per segment up to WormLen: the head at (4, 4) and the body in worm
    // 3's colour 0x0000FF.
    EXPECT_EQ(fake.touched.size(), 4u);
    EXPECT_EQ(fake.LookAt(4, 4), Look::Head);
    for (auto [c, r] : {std::pair{4, 5}, {4, 6}, {5, 6}}) {
        EXPECT_EQ(fake.LookAt(c, r), Look::Body);
        EXPECT_EQ(fake.CentreColour(c, r), 0x0000FFu);
    }
    // Segment 5, at (6, 6), lies beyond the length and stays unpainted.
    EXPECT_EQ(fake.LookAt(6, 6), Look::Free);

    game.s.WormLen[3] = 1;
    fake.touched.clear();
    game.DrawWorm(3);
    // A length of one paints the head only.
    EXPECT_EQ(fake.touched.size(), 1u);
}

}  // namespace
}  // namespace zz
