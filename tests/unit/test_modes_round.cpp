// Computer steering and the fire as the round loop drives them.
#include <string>
#include <vector>

#include "RoundFixture.h"

namespace zz {
namespace {

class ModesRoundTest : public RoundTest {
protected:
    // The head of worm w after each completed tick, read at the event pump.
    void TrackHead(int w, std::vector<Cell>& heads)
    {
        fake.onDoEvents = [this, w, &heads](FakeServices&) { heads.push_back(Head(w)); };
    }
};

// A computer worm shut in on all three sides gets its one way out (the first
// side, every count being 0), finds it blocked too, and loses one tail cell
// per tick, its head staying put.
TEST_F(ModesRoundTest, ComputerWormWithNoWayOutRetractsOncePerTick)
{
    game.mnudubic_Click();
    AddWall(11, 10);
    AddWall(10, 9);
    AddWall(10, 11);
    PlaceWorm(1, {{2, 18}}, kRight);
    PlaceWorm(2, {{10, 10}, {9, 10}, {8, 10}, {7, 10}}, kRight);
    std::vector<int> lengths;
    fake.onDoEvents = [&](FakeServices&) { lengths.push_back(game.s.WormLen[2]); };
    game.s.Room = {-1, -1, -1};
    RunTicks(3);
    EXPECT_EQ(lengths, (std::vector<int>{3, 2}));
    EXPECT_EQ(game.s.WormLen[2], 1);
    EXPECT_EQ(Head(2), Cell(10, 10));
    EXPECT_EQ(game.s.WormDir[2], kRight) << "back on its previous direction";
    EXPECT_EQ(game.s.Room, (std::array<std::int16_t, 3>{0, 0, 0})) << "the way out was measured";
    EXPECT_TRUE(game.s.Alive[2]);
}

// "Tres difficile": worm 2 retracts in the tick, and only then does worm 3's
// retraction open the cell straight ahead of it. Planned after the tick,
// worm 2 is still sent to a side, its straight way not being weighed.
TEST_F(ModesRoundTest, WormThatRetractedIsPlannedOntoASide)
{
    game.mnuhard_Click();
    game.s.WormCount = 3;
    PlaceWorm(1, {{2, 18}}, kRight);
    PlaceWorm(2, {{10, 10}, {9, 10}}, kRight);
    AddWall(10, 9);
    AddWall(10, 11);
    PlaceWorm(3, {{12, 10}, {11, 10}}, kRight);
    AddWall(13, 10);
    AddWall(12, 9);
    AddWall(12, 11);
    RunTicks(1);
    ASSERT_TRUE(game.s.Board[11][10]) << "worm 3's tail has gone";
    EXPECT_EQ(game.s.WormLen[2], 1);
    EXPECT_FALSE(game.s.AheadFree[2]);
    EXPECT_EQ(game.s.ComputerDir[2], kUp);
    EXPECT_EQ(game.s.WantDir[2], kUp);
}

// "Bizarre": every computer order is a turn, never straight on and never
// back; and the worms do run in steps.
TEST_F(ModesRoundTest, OddLevelNeverAsksForStraightOn)
{
    game.mnuzarbi_Click();
    game.s.WormCount = 6;
    int checked = 0, turns = 0;
    PerWorm<std::int16_t> lastDir{};
    fake.onDoEvents = [&](FakeServices&) {
        const GameState& s = game.s;
        for (int k = 2; k <= s.WormCount; ++k) {
            if (!s.Alive[k]) continue;
            ++checked;
            EXPECT_NE(s.WantDir[k], s.WormDir[k]) << "worm " << k;
            EXPECT_TRUE(Game::IsTurnAllowed(s.WantDir[k], s.WormDir[k])) << "worm " << k;
            if (lastDir[k] != s.WormDir[k]) ++turns;
            lastDir[k] = s.WormDir[k];
        }
    };
    fake.SetValue(Ctl::HScroll1, 1);
    PauseAtTick(30);
    game.Command1_Click();
    EXPECT_GT(checked, 60);
    EXPECT_GT(turns, checked / 2);
}

// Two players: worm 2 is the green player's, and nothing of the computer
// touches it: no way out, no planning, no orders.
TEST_F(ModesRoundTest, TwoPlayerModeNeverCallsTheComputer)
{
    game.mnuzarbi_Click();
    game.s.OnePlayer = false;
    PlaceWorm(1, {{2, 18}}, kRight);
    PlaceWorm(2, {{10, 10}, {9, 10}, {8, 10}, {7, 10}, {6, 10}}, kRight);
    AddWall(11, 10);  // both sides open
    game.s.Room = {-1, -1, -1};
    RunTicks(3);
    EXPECT_EQ(game.s.Room, (std::array<std::int16_t, 3>{-1, -1, -1}));
    EXPECT_EQ(game.s.WormLen[2], 2);
    EXPECT_EQ(Head(2), Cell(10, 10));
    EXPECT_EQ(game.s.WantDir[2], kRight);
}

// "Facile": worm 2 keeps asking for its start direction, left. It turns
// back into it at the first tick where that is allowed and the cell free.
TEST_F(ModesRoundTest, EasyLevelTurnsBackIntoTheStartDirection)
{
    struct Case {
        const char* what;
        std::vector<Cell> body;
        std::int16_t dir;
        std::vector<Cell> walls;
        std::vector<Cell> heads;  // after each tick
    };
    const Case cases[] = {
        {"round a wall: out by the first side, back left when free",
         {{20, 10}, {21, 10}},
         kLeft,
         {{17, 10}, {17, 9}, {17, 8}},
         {{19, 10}, {18, 10}, {18, 9}, {18, 8}, {18, 7}, {17, 7}, {16, 7}}},
        {"heading right: left would be a reversal, so it never turns",
         {{5, 15}},
         kRight,
         {},
         {{6, 15}, {7, 15}, {8, 15}, {9, 15}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        game.BuildTerrain(0);
        game.s.PauseAsked = false;
        game.mnudubic_Click();
        for (auto [c, r] : k.walls) AddWall(c, r);
        PlaceWorm(1, {{2, 2}}, kRight);
        PlaceWorm(2, k.body, k.dir);
        std::vector<Cell> heads;
        TrackHead(2, heads);
        RunTicks(static_cast<long>(k.heads.size()) + 1);
        heads.resize(k.heads.size());
        EXPECT_EQ(heads, k.heads);
        EXPECT_EQ(game.s.ComputerDir[2], kLeft);
    }
}

// A fire holder's turn: into a wall or a worm with straight on free, it
// burns its way into the turn; toward the border ring, which never burns,
// it falls back on straight on and burns the wall there. Worm 1 comes to
// hold the fire after tick 1 and asks for the turn at tick 2.
TEST_F(ModesRoundTest, FireHolderBurnsIntoItsTurnOrFallsBackAndBurns)
{
    struct Case {
        const char* what;
        std::vector<Cell> body1;  // worm 1, heading right
        std::int16_t turn;
        std::vector<Cell> walls;
        std::vector<Cell> body2;  // worm 2, heading right
        Cell head;                // worm 1's head after tick 2: the burnt cell
        std::int16_t dir;         // and its direction
        int len2;                 // worm 2's length after tick 2
    };
    const Case cases[] = {
        {"turn into a wall, straight on free: burns and turns",
         {{5, 10}, {4, 10}},
         kUp,
         {{6, 9}},
         {{20, 15}},
         {6, 9},
         kUp,
         3},
        {"turn into a worm, straight on free: cuts it and turns",
         {{5, 10}, {4, 10}},
         kUp,
         {},
         {{8, 9}, {7, 9}, {6, 9}, {5, 9}},
         {6, 9},
         kUp,
         4},
        {"turn toward the border, a wall straight on: falls back and burns",
         {{5, 1}, {4, 1}},
         kUp,
         {{7, 1}},
         {{20, 15}},
         {7, 1},
         kRight,
         3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        game.BuildTerrain(0);
        game.s.PauseAsked = false;
        game.s.OnePlayer = false;
        game.s.FireOn = true;
        for (auto [c, r] : k.walls) AddWall(c, r);
        PlaceWorm(1, k.body1, kRight);
        PlaceWorm(2, k.body2, kRight);
        fake.onDoEvents = [this, &k](FakeServices& f) {
            game.s.FireHolder = 1;
            game.s.FireHoldStart = f.now;
            game.s.WantDir[1] = k.turn;
        };
        RunTicks(2);
        EXPECT_EQ(Head(1), k.head);
        EXPECT_EQ(game.s.WormDir[1], k.dir);
        EXPECT_EQ(game.s.WormLen[1], 4) << "grew at both ticks";
        EXPECT_TRUE(game.s.TerrainFree[k.head.first][k.head.second]) << "no wall left there";
        EXPECT_EQ(fake.LookAt(k.head.first, k.head.second), Look::Head);
        EXPECT_TRUE(game.s.Alive[2]);
        EXPECT_EQ(game.s.WormLen[2], k.len2);
        EXPECT_TRUE(fake.boxes.empty());
    }
}

// A pause forgets a waiting flame (its picture stays, a worm crossing it
// takes nothing) and ends a running fire (the holder no longer burns).
TEST_F(ModesRoundTest, PauseForgetsTheFlameAndEndsTheFire)
{
    struct Case {
        const char* what;
        Cell flame;
        int pauseAt;       // tick of the first pause
        int ticksAfter;    // ticks played after the resumption
        bool heldAtPause;  // worm 1 held a running fire when paused, a wall ahead
    };
    const Case cases[] = {
        {"a flame waiting", {12, 10}, 6, 4, false},
        {"a fire running", {8, 10}, 7, 1, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        game.BuildTerrain(0);
        game.s.PauseAsked = false;
        game.s.OnePlayer = false;
        game.s.FireOn = true;
        game.s.FirePeriod = 5;
        fake.clockStepPerPoll = kTicksPerSecond;
        fake.randoms = {(k.flame.first - 0.5) / kCols, (k.flame.second - 0.5) / kRows};
        PlaceWorm(1, {{2, 10}}, kRight);
        PlaceWorm(2, {{2, 18}}, kRight);
        if (k.heldAtPause) AddWall(10, 10);
        RunTicks(k.pauseAt);
        ASSERT_EQ(game.s.FlameX, XOf(k.flame.first)) << "placed at 5 s";
        EXPECT_EQ(game.s.FireHolder, k.heldAtPause ? 1 : 0);
        if (!k.heldAtPause) {
            EXPECT_EQ(fake.LookAt(k.flame.first, k.flame.second), Look::Flame);
        }
        const int len = game.s.WormLen[1];

        RunTicks(k.ticksAfter);
        EXPECT_EQ(game.s.FlameX, kNoFlame);
        EXPECT_EQ(game.s.FlameY, kNoFlame);
        EXPECT_TRUE(game.s.FlameTaken);
        EXPECT_EQ(game.s.FireHolder, 0);
        if (k.heldAtPause) {
            // Blocked by the wall a second after the pickup: it retracts.
            EXPECT_EQ(Head(1), Cell(9, 10));
            EXPECT_EQ(game.s.WormLen[1], len - 1);
            EXPECT_FALSE(game.s.TerrainFree[10][10]);
        } else {
            EXPECT_EQ(Head(1), k.flame) << "crossed the old flame's cell";
            EXPECT_EQ(fake.LookAt(k.flame.first, k.flame.second), Look::Head);
        }
    }
}

// The flame stays where it was after a pickup: once the first taker's body
// has left the cell, the next head there takes the fire again.
TEST_F(ModesRoundTest, SameFlameCellTakenAgainOnceUncovered)
{
    game.s.OnePlayer = false;
    fake.clockStepPerPoll = kTicksPerSecond;
    // Worm 2 climbs column 8 through the flame at (8, 10) and is stopped by
    // a wall at (8, 7); its tail then leaves the flame's cell at tick 7 and
    // worm 1, coming along row 10, steps in at tick 8.
    PlaceWorm(1, {{16, 10}}, kLeft);
    PlaceWorm(2, {{8, 12}}, kUp);
    AddWall(8, 7);
    struct Seen {
        int holder;
        Ticks holdStart;
    };
    std::vector<Seen> seen;
    fake.onDoEvents = [&](FakeServices& f) {
        if (seen.empty()) {
            f.randoms = {7.5 / kCols, 9.5 / kRows};
            game.PlaceFlame();
        }
        seen.push_back({game.s.FireHolder, game.s.FireHoldStart});
    };
    RunTicks(8);
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen[0].holder, 0);
    EXPECT_EQ(seen[1].holder, 2);
    EXPECT_EQ(seen[1].holdStart, 1 * kTicksPerSecond);
    EXPECT_EQ(seen[6].holder, 2);
    EXPECT_TRUE(game.s.Alive[2]);
    EXPECT_EQ(Head(1), Cell(8, 10));
    EXPECT_EQ(game.s.FireHolder, 1);
    EXPECT_EQ(game.s.FireHoldStart, 7 * kTicksPerSecond);
    EXPECT_EQ(game.s.FlameX, XOf(8));
    EXPECT_EQ(game.s.FlameY, YOf(10));
}

// Label8 is empty until the fire is taken, then counts down from 5 in the
// user's decimal form, and is empty again when the fire is over.
TEST_F(ModesRoundTest, FireCountdownInTheLocalDecimalForm)
{
    fake.decimalPoint = ",";
    game.s.OnePlayer = false;
    game.s.FireOn = true;
    game.s.FirePeriod = 5;
    fake.clockStepPerDoEvents = kTicksPerSecond / 4;
    // Placed at 5 s (tick 21) right ahead of worm 1, taken at tick 22.
    fake.randoms = {23.5 / kCols, 9.5 / kRows};
    PlaceWorm(1, {{2, 10}}, kRight);
    PlaceWorm(2, {{2, 18}}, kRight);
    std::vector<std::string> label8;
    fake.onDoEvents = [&](FakeServices& f) { label8.push_back(f.Caption(Ctl::Label8)); };
    RunTicks(44);
    ASSERT_EQ(label8.size(), 43u);
    std::vector<std::string> want(21, "");
    for (const char* t :
         {"5",    "4,75", "4,5",  "4,25", "4",    "3,75", "3,5",  "3,25", "3",    "2,75", "2,5",
          "2,25", "2",    "1,75", "1,5",  "1,25", "1",    "0,75", "0,5",  "0,25", "",     ""})
        want.push_back(t);
    EXPECT_EQ(label8, want);
    EXPECT_EQ(game.s.FireHolder, 1);
}

}  // namespace
}  // namespace zz
