// Fire: placing the flame, and the holder breaking the cell ahead open.
#include <set>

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

    void ExpectFreeCells(const CellList& cells)
    {
        for (auto [c, r] : cells) {
            EXPECT_TRUE(game.s.Board[c][r]) << c << "," << r;
            EXPECT_EQ(fake.LookAt(c, r), Look::Free) << c << "," << r;
        }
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

// What the holder (worm 2, moving right from (10, 10)) finds ahead.
TEST_F(FireTest, CutsWhateverIsAhead)
{
    game.s.WormCount = 3;
    Hold(2, 0);

    {
        SCOPED_TRACE("another worm's head: the whole worm goes");
        const CellList w3 = Run(11, 10, kDown, 4);
        PlaceWorm(2, {{10, 10}, {9, 10}}, kRight);
        PlaceWorm(3, w3, kUp);
        EXPECT_TRUE(game.BurnAhead(2));
        EXPECT_FALSE(game.s.Alive[3]);
        EXPECT_EQ(game.s.WormLen[3], 0);
        ExpectFreeCells(w3);
        EXPECT_TRUE(game.s.Alive[2]);
        EXPECT_EQ(game.s.WormLen[2], 2);
    }
    {
        SCOPED_TRACE("the middle of a worm: cut there, the head part lives");
        OpenBoard();
        const CellList w3 = Run(11, 7, kDown, 7);  // (11, 10) is its fourth segment
        PlaceWorm(2, {{10, 10}, {9, 10}}, kRight);
        PlaceWorm(3, w3, kUp);
        EXPECT_TRUE(game.BurnAhead(2));
        EXPECT_TRUE(game.s.Alive[3]);
        EXPECT_EQ(game.s.WormLen[3], 3);
        ExpectFreeCells({w3.begin() + 3, w3.end()});
        for (int i = 0; i < 3; ++i) {
            auto [c, r] = w3[static_cast<std::size_t>(i)];
            EXPECT_FALSE(game.s.Board[c][r]);
            EXPECT_EQ(fake.LookAt(c, r), i == 0 ? Look::Head : Look::Body);
        }
    }
    {
        SCOPED_TRACE("its own body: cut at that segment");
        OpenBoard();
        // Moving down from (10, 10) into its fourth segment at (10, 11).
        const CellList w2 = {{10, 10}, {11, 10}, {11, 11}, {10, 11}, {9, 11}, {8, 11}};
        PlaceWorm(2, w2, kDown);
        PlaceWorm(3, {{25, 18}}, kLeft);
        EXPECT_TRUE(game.BurnAhead(2));
        EXPECT_TRUE(game.s.Alive[2]);
        EXPECT_EQ(game.s.WormLen[2], 3);
        ExpectFreeCells({{10, 11}, {9, 11}, {8, 11}});
    }
    {
        SCOPED_TRACE("a wall: through it, and out of the wall list");
        OpenBoard();
        fake.Clear(Surface::Picture1);
        PlaceWorm(2, {{10, 10}, {9, 10}}, kRight);
        PlaceWorm(3, {{25, 18}}, kLeft);
        AddWall(11, 10);
        EXPECT_TRUE(game.BurnAhead(2));
        EXPECT_TRUE(game.s.Board[11][10]);
        EXPECT_TRUE(game.s.TerrainFree[11][10]);
        // Nothing painted: the black square stays until a head covers it.
        EXPECT_EQ(fake.LookAt(11, 10), Look::Wall);
        // A later shift has no wall left to move.
        game.s.WallsRandom = false;
        fake.touched.clear();
        game.ShiftWalls();
        EXPECT_TRUE(fake.touched.empty());
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) EXPECT_TRUE(game.s.TerrainFree[c][r]);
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
