// The round loop and the start and resumption of a round: growth and
// retraction, turns, the order of the worms, the end of a round in the same
// tick, pause and resumption, the counters and timed modes, and the set-up
// of a new round.
#include <gtest/gtest.h>

#include <memory>

#include "RoundFixture.h"

namespace zz {
namespace {

// A worm of length 3 stuck in a corner loses one cell a tick, tail first,
// and worm 1's death ends the round in the tick it happens.
TEST_F(RoundTest, BlockedWormVanishesTailFirstAndEndsTheRound)
{
    AddWall(2, 1);
    PlaceWorm(1, {{1, 1}, {1, 2}, {1, 3}}, kLeft);
    PlaceWorm(2, {{20, 10}}, kRight);

    struct Seen {
        int len;
        bool tailCellFree;
        Look tailLook, headLook;
    };
    std::vector<Seen> seen;
    fake.onDoEvents = [&](FakeServices& f) {
        const int len = game.s.WormLen[1];
        seen.push_back({len, game.s.Board[1][len + 1], f.LookAt(1, len + 1), f.LookAt(1, 1)});
    };
    RunTicks(10);

    ASSERT_EQ(seen.size(), 2u);  // the third tick ended the round before its pump
    EXPECT_EQ(seen[0].len, 2);
    EXPECT_TRUE(seen[0].tailCellFree);
    EXPECT_EQ(seen[0].tailLook, Look::Free);
    EXPECT_EQ(seen[0].headLook, Look::Head);
    EXPECT_EQ(seen[1].len, 1);
    EXPECT_TRUE(seen[1].tailCellFree);
    EXPECT_EQ(seen[1].tailLook, Look::Free);
    EXPECT_EQ(seen[1].headLook, Look::Head);

    EXPECT_FALSE(game.s.Alive[1]);
    EXPECT_EQ(game.s.WormLen[1], 0);
    EXPECT_TRUE(game.s.Board[1][1]);
    EXPECT_EQ(fake.LookAt(1, 1), Look::Free);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "L'ordinateur a encore gagné !");
    EXPECT_EQ(game.s.WormLen[2], 3);  // worm 2 moved in ticks 1 and 2 only
    EXPECT_EQ(game.s.Lives, 3);
}

// A refused reversal and a turn into a wall both leave the worm going on
// as before; WantDir keeps the request, which is taken as soon as it can be.
TEST_F(RoundTest, RefusedTurnsKeepTheWormGoing)
{
    game.s.OnePlayer = false;
    struct Case {
        const char* name;
        std::int16_t want;
        std::pair<int, int> afterTick1, afterTick2;
        std::int16_t dirAfter2;
    };
    const Case cases[] = {
        {"reversal refused", kLeft, {6, 5}, {7, 5}, kRight},
        {"turn into a wall falls back to the previous direction", kUp, {6, 5}, {6, 4}, kUp},
        {"free side turn", kDown, {5, 6}, {5, 7}, kDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.BuildTerrain(0);
        AddWall(5, 4);
        PlaceWorm(1, {{5, 5}}, kRight);
        PlaceWorm(2, {{25, 15}}, kDown);
        game.s.WantDir[1] = c.want;
        game.s.PauseAsked = false;

        std::vector<std::pair<int, int>> heads;
        fake.onDoEvents = [&](FakeServices&) { heads.push_back(Head(1)); };
        RunTicks(2);

        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0], c.afterTick1);
        EXPECT_EQ(Head(1), c.afterTick2);
        EXPECT_EQ(game.s.WormLen[1], 3);  // grew at both ticks
        EXPECT_EQ(game.s.WormDir[1], c.dirAfter2);
        EXPECT_EQ(game.s.PrevDir[1], c.dirAfter2);
        EXPECT_EQ(game.s.WantDir[1], c.want);
        EXPECT_EQ(fake.LookAt(c.afterTick2.first, c.afterTick2.second), Look::Head);
        EXPECT_EQ(fake.LookAt(5, 5), Look::Body);
    }
}

// Two heads aiming at one free cell: the lower number moves first and takes
// it, whichever side it comes from; the other finds it taken.
TEST_F(RoundTest, LowerNumberTakesAContestedCell)
{
    game.s.OnePlayer = false;
    struct Case {
        std::pair<int, int> head1;
        std::int16_t dir1;
        std::pair<int, int> head2, tail2;
        std::int16_t dir2;
    };
    const Case cases[] = {
        {{5, 5}, kRight, {7, 5}, {8, 5}, kLeft},
        {{7, 5}, kLeft, {5, 5}, {4, 5}, kRight},
        {{6, 4}, kDown, {6, 6}, {6, 7}, kUp},
    };
    for (const Case& c : cases) {
        game.BuildTerrain(0);
        PlaceWorm(1, {c.head1}, c.dir1);
        PlaceWorm(2, {c.head2, c.tail2}, c.dir2);
        game.s.PauseAsked = false;
        RunTicks(1);

        EXPECT_EQ(Head(1), std::make_pair(6, 5));
        EXPECT_EQ(game.s.WormLen[1], 2);
        EXPECT_EQ(fake.CentreColour(6, 5), 0xFF0000u);  // worm 1's blue head
        EXPECT_EQ(game.s.WormLen[2], 1);                // blocked: lost its tail
        EXPECT_EQ(Head(2), c.head2);
        EXPECT_TRUE(game.s.Board[c.tail2.first][c.tail2.second]);
    }
}

// The last opponent dying ends the round in the same tick, before the
// worms after it have moved.
TEST_F(RoundTest, LastOpponentDyingEndsTheRoundAtOnce)
{
    game.s.OnePlayer = false;
    PlaceWorm(1, {{5, 5}}, kRight);
    PlaceWorm(2, {{30, 20}, {29, 20}}, kRight);
    RunTicks(5);

    EXPECT_FALSE(game.s.Alive[2]);
    EXPECT_EQ(fake.doEvents, 1);  // tick 2 ended the round before its pump
    EXPECT_EQ(game.s.WormLen[1], 3);
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, "Le joueur bleu, qui a les fleches, gagne !");
}

// In one-player mode a blocked computer worm chooses a way out and moves in
// the same tick; worm 1, and worm 2 in two-player mode, retract at once.
TEST_F(RoundTest, OnlyComputerWormsGetASecondChance)
{
    struct Case {
        bool onePlayer;
        int w;
        int lenAfter;
    };
    const Case cases[] = {{true, 2, 3}, {false, 2, 1}, {true, 1, 1}};
    for (const Case& c : cases) {
        game.BuildTerrain(0);
        game.s.OnePlayer = c.onePlayer;
        AddWall(9, 10);
        const int other = 3 - c.w;
        PlaceWorm(c.w, {{10, 10}, {11, 10}}, kLeft);
        PlaceWorm(other, {{20, 3}}, kRight);
        game.s.PauseAsked = false;
        RunTicks(1);
        EXPECT_EQ(game.s.WormLen[c.w], c.lenAfter) << c.onePlayer << " worm " << c.w;
        EXPECT_FALSE(game.s.Rechosen[c.w]);
    }
}

// A round paused and resumed plays on exactly as one that was never
// paused, though the clock went on during the pause.
TEST_F(RoundTest, PauseAndResumeChangeNothing)
{
    auto play = [](bool pause) {
        FakeServices f;
        Game g(f);
        g.Form_Load();
        g.mnuhard_Click();
        g.mnuterrain3_Click();
        f.SetValue(Ctl::HScroll1, 2);
        g.s.WormCount = 5;
        // Two polls a tick: Escape put in after poll 2n - 2 pauses tick n.
        long total = 0;
        f.onPoll = [&](FakeServices& fs) {
            ++total;
            if (total == 3) fs.keysTapped.insert(vk::Up);
            if (total == 2 * 7 - 2 || (pause && total == 2 * 3 - 2))
                fs.keysTapped.insert(vk::Escape);
        };
        g.Command1_Click();
        if (pause) {
            EXPECT_EQ(total, 2 * 3);
            f.now += 100 * kTicksPerSecond;
            g.Command1_Click();
        }
        EXPECT_EQ(total, 2 * 7);
        EXPECT_TRUE(g.s.PauseAsked);
        return std::make_unique<GameState>(g.s);
    };
    const auto once = play(false);
    const auto twice = play(true);
    const GameState& a = *once;
    const GameState& b = *twice;
    EXPECT_EQ(a.Board, b.Board);
    EXPECT_EQ(a.WormPos, b.WormPos);
    EXPECT_EQ(a.WormLen, b.WormLen);
    EXPECT_EQ(a.WormDir, b.WormDir);
    EXPECT_EQ(a.WantDir, b.WantDir);
    EXPECT_EQ(a.PrevDir, b.PrevDir);
    EXPECT_EQ(a.ComputerDir, b.ComputerDir);
    EXPECT_EQ(a.Alive, b.Alive);
    EXPECT_EQ(a.PressUp, b.PressUp);
    EXPECT_TRUE(b.PressUp[1]);
}

// Pause and resumption as the window shows them, and the counters: Label3
// and Label4 count from the entry into the loop, so they start from 0 again
// after a resumption; Label8 stays empty with no fire.
TEST_F(RoundTest, PauseResumeAndCounters)
{
    fake.decimalPoint = ",";
    fake.clockStepPerPoll = 2500;  // a quarter second a tick
    fake.now = 1000 * kTicksPerSecond;
    fake.randoms = {4.5 / kCols, 9.5 / kRows};
    std::vector<std::string> label3, label4, label8;
    std::vector<std::string> during;
    // The keys are read live while the loop runs, not in the set-up pumps
    // before it, nor once it has paused.
    std::vector<bool> listening;
    fake.onDoEvents = [&](FakeServices& f) {
        listening.push_back(f.listening);
        if (f.Enabled(Ctl::Command1)) return;  // a set-up pump
        label3.push_back(f.Caption(Ctl::Label3));
        label4.push_back(f.Caption(Ctl::Label4));
        label8.push_back(f.Caption(Ctl::Label8));
        during.push_back(Controls());
    };
    PauseAtTick(3);
    game.Command1_Click();

    const std::string locked = "Label1(shown) [Jouer]";
    EXPECT_EQ(label3, (std::vector<std::string>{"0,25", "0,5"}));
    EXPECT_EQ(label4, (std::vector<std::string>{"0,25", "0,5"}));
    EXPECT_EQ(label8, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(during, (std::vector<std::string>{locked, locked}));
    EXPECT_TRUE(game.s.PauseAsked);
    EXPECT_EQ(Controls(), "Command1 mnupartie Label1(shown) [Reprendre]");
    EXPECT_EQ(fake.focus, Ctl::Command1);
    EXPECT_EQ(listening, (std::vector<bool>{false, false, true, true}));
    EXPECT_FALSE(fake.listening);

    const GameState paused = game.s;
    fake.now += 42 * kTicksPerSecond;
    game.s.ComputerDir[2] = kDown;  // the computer's order is kept
    label3.clear();
    label4.clear();
    label8.clear();
    during.clear();
    PauseAtTick(2);
    game.Command1_Click();
    EXPECT_EQ(label3, (std::vector<std::string>{"0,25"}));
    EXPECT_EQ(label4, (std::vector<std::string>{"0,25"}));
    EXPECT_EQ(label8, (std::vector<std::string>{""}));
    EXPECT_EQ(during, (std::vector<std::string>{locked}));
    EXPECT_EQ(fake.picture1Clears, 2);  // the terrain was not rebuilt
    EXPECT_EQ(game.s.WormLen[1], paused.WormLen[1] + 2);
    EXPECT_EQ(game.s.ComputerDir[2], kDown);
    EXPECT_EQ(game.s.WantDir[2], kDown);
    EXPECT_FALSE(fake.listening);
}

// The modes act when their period has passed since the entry, and each
// restarts its own clock: the counters show it. A flame nobody takes keeps
// the next one away, however many periods pass.
TEST_F(RoundTest, TimedModesComeDueOnTheirPeriods)
{
    game.s.OnePlayer = false;
    game.s.InversionOn = true;
    game.s.InversionPeriod = 5;
    game.s.WallsOn = true;
    game.s.WallsPeriod = 15;
    game.s.WallsRandom = false;
    game.s.FireOn = true;
    game.s.FirePeriod = 10;
    fake.clockStepPerPoll = kTicksPerSecond;  // a second a tick
    AddWall(30, 1);
    PlaceWorm(1, {{2, 10}}, kRight);
    PlaceWorm(2, {{2, 15}}, kRight);
    // The flame: column 1, row 20; then what a second flame would draw.
    fake.randoms = {0.001, 0.999, 0.5, 0.5};

    struct Seen {
        std::string l3, l4;
        int flameX, flameY;
        bool wallMoved, swapped;
    };
    std::vector<Seen> seen;
    fake.onDoEvents = [&](FakeServices& f) {
        seen.push_back({f.Caption(Ctl::Label3), f.Caption(Ctl::Label4), game.s.FlameX,
                        game.s.FlameY, game.s.TerrainFree[30][1], Head(1).second == 15});
    };
    RunTicks(22);
    ASSERT_EQ(seen.size(), 21u);
    auto tick = [&](int k) { return seen[static_cast<std::size_t>(k - 1)]; };
    EXPECT_EQ(tick(4).l3, "4");
    EXPECT_FALSE(tick(4).swapped);
    EXPECT_EQ(tick(5).l3, "0");
    EXPECT_TRUE(tick(5).swapped);
    EXPECT_EQ(tick(6).l3, "1");
    EXPECT_EQ(tick(10).l3, "0");
    EXPECT_FALSE(tick(10).swapped);  // exchanged back
    EXPECT_EQ(tick(9).flameX, kNoFlame);
    EXPECT_EQ(tick(10).flameX, 0);
    EXPECT_EQ(tick(14).l4, "14");
    EXPECT_FALSE(tick(14).wallMoved);
    EXPECT_EQ(tick(15).l4, "0");
    EXPECT_TRUE(tick(15).wallMoved);
    // Untaken through the second period: no new flame at 20 s.
    EXPECT_FALSE(game.s.FlameTaken);
    for (int k : {19, 20, 21}) {
        EXPECT_EQ(tick(k).flameX, 0) << "tick " << k;
        EXPECT_EQ(tick(k).flameY, 380) << "tick " << k;
    }
    EXPECT_EQ(fake.randoms.size(), 2u) << "a second flame was drawn";
    EXPECT_EQ(fake.LookAt(1, 20), Look::Flame);
}

// The player sees each tick's moves before its polls: heads that advance,
// tails that retract, a worm that dies, the swaps, walls and flames of the
// timed modes drawn the tick before. No poll may read the keys while the
// screen still shows a move the worms have made.
TEST_F(RoundTest, EveryPollFindsTheTicksMovesOnTheScreen)
{
    game.s.OnePlayer = false;
    game.s.InversionOn = true;
    game.s.InversionPeriod = 3;
    game.s.WallsOn = true;
    game.s.WallsPeriod = 4;
    game.s.FireOn = true;
    game.s.FirePeriod = 2;
    fake.clockStepPerPoll = kTicksPerSecond;  // a second a tick
    PlaceWorm(1, {{2, 10}}, kRight);
    // Worm 2 is stuck against the wall: it loses a cell a tick, then dies.
    AddWall(30, 16);
    PlaceWorm(2, {{29, 15}, {28, 15}, {27, 15}, {26, 15}, {25, 15}, {24, 15}}, kRight);
    AddWall(29, 14);
    AddWall(29, 16);
    AddWall(30, 15);
    fake.randoms = {3.5 / kCols, 9.5 / kRows};  // a flame straight ahead of worm 1

    fake.recordShown = true;
    long ticks = 0;
    long mismatched = 0;
    std::string first;
    fake.onPoll = [&](FakeServices& f) {
        ++ticks;
        if (f.shown != f.ScreenText() && mismatched++ == 0)
            first = "tick " + std::to_string(ticks) + ", the screen:\n" + f.shown +
                    "\nthe board drawn:\n" + f.ScreenText();
    };
    game.PlayRound();

    EXPECT_EQ(mismatched, 0) << first;
    // A death ended the round, after the three modes had come: every tick
    // polled showed its moves once.
    EXPECT_FALSE(game.s.Alive[1] && game.s.Alive[2]);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(fake.boardShows, ticks);
}

// The set-up of a new round: lives label, speed, terrain, start cells and
// directions, worms beyond the level, and the controls locked.
TEST_F(RoundTest, NewRoundSetUp)
{
    game.mnuterrain1_Click();
    fake.SetValue(Ctl::HScroll1, 3);
    game.s.WormCount = 8;
    game.s.PressUp[1] = true;  // left over from the last round
    // Worm 1's draws: worm 2's start cell, a wall, then a free cell.
    fake.randoms = {29.5 / kCols, 19.5 / kRows, 2.5 / kCols,
                    3.5 / kRows,  14.5 / kCols, 9.5 / kRows};
    long pumpsBeforeTick = -1;
    fake.onPoll = [&](FakeServices& f) {
        if (pumpsBeforeTick < 0) pumpsBeforeTick = f.doEvents;
    };
    fake.keysDown.insert(vk::Escape);
    game.Command1_Click();

    EXPECT_EQ(pumpsBeforeTick, 2);
    EXPECT_EQ(game.s.TickPolls, 3);
    EXPECT_EQ(fake.polls, 3);
    EXPECT_EQ(fake.picture1Clears, 3);  // set-up, the menu, the round
    EXPECT_EQ(fake.LookAt(3, 4), Look::Wall);
    EXPECT_EQ(game.s.WantDir[1], kRight);  // the old Up flag was cleared
    EXPECT_EQ(Controls(), "Command1 mnupartie Label1(shown) [Reprendre]");
    EXPECT_EQ(fake.Caption(Ctl::Label1), "il te reste 4 vies");

    // After one tick each worm's neck is its start cell: worm 1's drawn,
    // heading into the wider half, the others' from the start table.
    std::vector<Start> starts{{1, {15, 10}, kRight}};
    starts.insert(starts.end(), std::begin(kStarts), std::end(kStarts));
    for (const auto& [w, cell, dir] : starts) {
        EXPECT_TRUE(game.s.Alive[w]) << w;
        EXPECT_EQ(game.s.WormLen[w], 2) << w;
        EXPECT_EQ(Cell(ColOf(game.s.X(2, w)), RowOf(game.s.Y(2, w))), cell) << w;
        EXPECT_EQ(game.s.WormDir[w], dir) << w;
        EXPECT_FALSE(game.s.Board[cell.first][cell.second]) << w;
    }
}

TEST_F(RoundTest, FewerWormsAndTwoPlayers)
{
    game.s.WormCount = 3;
    for (int w = 1; w <= kMaxWorms; ++w) game.s.Alive[w] = true;
    fake.keysDown.insert(vk::Escape);
    game.Command1_Click();
    for (int w = 4; w <= kMaxWorms; ++w) EXPECT_FALSE(game.s.Alive[w]) << w;

    game.mnunewgame_Click();
    game.Option2_Click();
    long pumpsBeforeTick = -1;
    fake.onPoll = [&](FakeServices& f) {
        if (pumpsBeforeTick < 0) pumpsBeforeTick = f.doEvents;
    };
    const long pumps = fake.doEvents;
    fake.keysDown.insert(vk::Escape);
    game.Command1_Click();
    EXPECT_EQ(pumpsBeforeTick - pumps, 1);
    EXPECT_FALSE(fake.Visible(Ctl::Label1));
    EXPECT_EQ(Cell(ColOf(game.s.X(2, 2)), RowOf(game.s.Y(2, 2))), kStarts[0].cell);
    EXPECT_EQ(game.s.WormDir[2], kStarts[0].dir);
}

TEST_F(RoundTest, LivesLabel)
{
    const std::pair<int, const char*> cases[] = {
        {4, "il te reste 4 vies"},
        {2, "il te reste 2 vies"},
        {1, "il te reste 1 vie"},
        {0, "il te reste 0 vie"},
    };
    for (auto [lives, text] : cases) {
        game.mnunewgame_Click();
        game.s.Lives = static_cast<std::int16_t>(lives);
        fake.keysDown.insert(vk::Escape);
        game.Command1_Click();
        EXPECT_TRUE(fake.Visible(Ctl::Label1));
        EXPECT_EQ(fake.Caption(Ctl::Label1), text);
    }
}

// Worm 1 heads into the wider half: right from columns 1-15, left from
// 16-30.
TEST_F(RoundTest, PlayerStartDirection)
{
    const struct {
        int col;
        std::int16_t dir;
        int headCol;
    } cases[] = {{1, kRight, 2}, {15, kRight, 16}, {16, kLeft, 15}, {30, kLeft, 29}};
    for (const auto& c : cases) {
        game.mnunewgame_Click();
        fake.randoms = {(c.col - 0.5) / kCols, 7.5 / kRows};
        fake.keysDown.insert(vk::Escape);
        game.Command1_Click();
        EXPECT_EQ(game.s.WormDir[1], c.dir) << c.col;
        EXPECT_EQ(game.s.WantDir[1], c.dir) << c.col;
        EXPECT_EQ(Head(1), std::make_pair(c.headCol, 8)) << c.col;
    }
}

// The set-up poll swallows earlier presses, Escape included: the round
// starts afresh, with the computer's start directions, and does not pause.
TEST_F(RoundTest, SetUpPollSwallowsPressesButCannotPause)
{
    game.s.ComputerDir[2] = kUp;
    fake.keysTapped = {vk::Escape, vk::Up};
    fake.randoms = {4.5 / kCols, 9.5 / kRows};
    PauseAtTick(2);
    game.Command1_Click();
    EXPECT_EQ(fake.doEvents, 2 + 1);  // the set-up pumps, then tick 1's
    EXPECT_EQ(game.s.ComputerDir[2], kLeft);
    EXPECT_EQ(game.s.WantDir[1], kRight);
    EXPECT_EQ(Head(1), std::make_pair(7, 10));
}

// A click reaching Command1 from the set-up's own event pumps, while the
// button is not yet locked, does not start a second round inside the first.
TEST_F(RoundTest, ClickDuringSetUpIsIgnored)
{
    fake.onDoEvents = [&](FakeServices& f) {
        if (f.doEvents == 1) game.Click(Ctl::Command1);
    };
    fake.keysDown.insert(vk::Escape);
    game.Command1_Click();
    EXPECT_EQ(fake.picture1Clears, 2);  // the fixture's build and one round's
    EXPECT_EQ(fake.polls, 1);
}

// Fire in the loop: the holder breaks through a wall and goes on; breaking
// the last opponent's head ends the round in that tick.
TEST_F(RoundTest, BurningThroughInTheLoop)
{
    struct Case {
        const char* name;
        bool wormAhead;
    };
    for (const Case& c : {Case{"wall", false}, Case{"last opponent's head", true}}) {
        SCOPED_TRACE(c.name);
        FakeServices f;
        Game g(f);
        g.Form_Load();
        g.BuildTerrain(0);
        g.s.TickPolls = 1;
        g.s.OnePlayer = false;
        g.s.FireOn = true;
        g.s.FirePeriod = 5;
        f.clockStepPerPoll = kTicksPerSecond;
        f.randoms = {8.5 / kCols, 9.5 / kRows};  // the flame at (9, 10)

        auto lay = [&](int w, Cells cells, std::int16_t dir) {
            int seg = 0;
            for (auto [col, row] : cells) {
                ++seg;
                g.s.X(seg, w) = static_cast<std::int16_t>(XOf(col));
                g.s.Y(seg, w) = static_cast<std::int16_t>(YOf(row));
                g.s.Board[col][row] = false;
            }
            g.s.WormLen[w] = static_cast<std::int16_t>(seg);
            g.s.Alive[w] = true;
            g.s.WormDir[w] = g.s.WantDir[w] = g.s.PrevDir[w] = dir;
        };
        lay(1, {{2, 10}}, kRight);
        auto wall = [&](int col, int row) {
            g.s.Board[col][row] = g.s.TerrainFree[col][row] = false;
        };
        if (c.wormAhead) {
            // Worm 2 is stuck with its head at (11, 10), retracting.
            Cells body;
            for (int r = 10; r <= 20; ++r) body.push_back({11, r});
            lay(2, body, kUp);
            wall(11, 9);
        } else {
            wall(11, 10);
            lay(2, {{30, 1}}, kDown);
        }

        std::vector<std::string> label8;
        f.onDoEvents = [&](FakeServices& fs) { label8.push_back(fs.Caption(Ctl::Label8)); };
        const long start = f.polls;
        f.onPoll = [&](FakeServices& fs) {
            if (fs.polls - start == 12) fs.keysTapped.insert(vk::Escape);
        };
        g.PlayRound();

        EXPECT_EQ(g.s.FireHolder, 1);
        ASSERT_GE(label8.size(), 8u);
        EXPECT_EQ(label8[5], "");
        EXPECT_EQ(label8[6], "4");  // taken at tick 7, a second before its pump
        EXPECT_EQ(label8[7], "3");
        if (c.wormAhead) {
            EXPECT_FALSE(g.s.Alive[2]);
            EXPECT_EQ(label8.size(), 8u);
            EXPECT_EQ(std::make_pair(ColOf(g.s.X(1, 1)), RowOf(g.s.Y(1, 1))),
                      std::make_pair(10, 10));
            ASSERT_EQ(f.boxes.size(), 1u);
            EXPECT_EQ(f.boxes[0].text, "Le joueur bleu, qui a les fleches, gagne !");
        } else {
            EXPECT_EQ(std::make_pair(ColOf(g.s.X(1, 1)), RowOf(g.s.Y(1, 1))),
                      std::make_pair(15, 10));
            // The fire is over 5 s after the pickup.
            ASSERT_EQ(label8.size(), 12u);
            EXPECT_EQ(label8[9], "1");
            EXPECT_EQ(label8[10], "");
            EXPECT_TRUE(g.s.TerrainFree[11][10]);
            EXPECT_FALSE(g.s.Board[11][10]);
            EXPECT_TRUE(f.boxes.empty());
        }
    }
}

}  // namespace
}  // namespace zz
