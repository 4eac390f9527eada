// Worm 1's start: a random cell from which it goes three cells straight on
// toward the far side, clear of the other worms' first steps, so that no
// round and no life is lost before a hand can act; any free cell on a board
// without such a cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "FakeServices.h"
#include "Layouts.h"
#include "Replay.h"
#include "core/BoardText.h"
#include "core/Game.h"

namespace zz {
namespace {

constexpr Ctl kTerrainItems[] = {Ctl::mnuterrain0, Ctl::mnuterrain1, Ctl::mnuterrain2,
                                 Ctl::mnuterrain3};
constexpr const char* kTerrainNames[] = {"Sans murs", "Damier", "Carré", "Croix"};
constexpr int kSquare = 2;
constexpr int kCross = 3;

std::int16_t FarSide(int col) { return col <= kCols / 2 ? kRight : kLeft; }

Cell Ahead(Cell c, std::int16_t dir, int k)
{
    const Step d = StepOf(dir);
    return {c.first + k * d.dc, c.second + k * d.dr};
}

// Worm 1 may start on `at` when, on the board as built with worms 2..count
// on their start cells, it and the three cells ahead of it are free and
// none of them is a cell another worm's head reaches in its first three
// steps.
bool IsClear(const GameState& s, int count, Cell at)
{
    std::set<Cell> othersWay;
    for (const Start& st : kStarts)
        if (st.worm <= count)
            for (int k = 1; k <= 3; ++k) othersWay.insert(Ahead(st.cell, st.dir, k));
    for (int k = 0; k <= 3; ++k) {
        const Cell c = Ahead(at, FarSide(at.first), k);
        if (!s.Board[c.first][c.second] || othersWay.count(c)) return false;
    }
    return true;
}

// The board of terrain t as a new round builds it, worms 2..count on their
// start cells, before worm 1 is placed.
GameState Built(int t, int count)
{
    FakeServices fake;
    Game game{fake};
    game.Form_Load();
    game.BuildTerrain(static_cast<std::uint8_t>(t));
    for (const Start& st : kStarts)
        if (st.worm <= count) game.s.Board[st.cell.first][st.cell.second] = false;
    return game.s;
}

// The random numbers that draw the cell.
std::deque<double> DrawOf(Cell c) { return {(c.first - 0.5) / kCols, (c.second - 0.5) / kRows}; }

Cell StartOf(const GameState& s, int seg = 1) { return {ColOf(s.X(seg, 1)), RowOf(s.Y(seg, 1))}; }

std::string Name(Cell c)
{
    return "(" + std::to_string(c.first) + ", " + std::to_string(c.second) + ")";
}

// Every cell of every terrain, at every worm count, drawn first: a clear
// cell is taken at once, with the heading toward the far side; any other is
// drawn past and the next draw taken. So every clear cell is reachable by
// the draw, and no other.
TEST(PlayerStart, TakesACellExactlyWhenItIsClear)
{
    FakeServices fake;
    Game game{fake};
    game.Form_Load();
    for (int t = 0; t < 4; ++t)
        for (int count = 2; count <= kMaxWorms; ++count) {
            SCOPED_TRACE(std::string(kTerrainNames[t]) + ", " + std::to_string(count) + " worms");
            game.s.WormCount = static_cast<std::int16_t>(count);
            const GameState built = Built(t, count);
            // Where the second draw lands: the first clear cell.
            Cell fallback{0, 0};
            for (int c = 1; c <= kCols && fallback.first == 0; ++c)
                for (int r = 1; r <= kRows && fallback.first == 0; ++r)
                    if (IsClear(built, count, {c, r})) fallback = {c, r};
            ASSERT_NE(fallback.first, 0) << BoardText(built);

            int clear = 0;
            for (int c = 1; c <= kCols; ++c)
                for (int r = 1; r <= kRows; ++r) {
                    const Cell drawn{c, r};
                    const bool isClear = IsClear(built, count, drawn);
                    clear += isClear;
                    game.s.Board = built.Board;
                    fake.randoms = DrawOf(drawn);
                    const std::deque<double> second = DrawOf(fallback);
                    fake.randoms.insert(fake.randoms.end(), second.begin(), second.end());
                    game.PlaceWorms();
                    const Cell start = isClear ? drawn : fallback;
                    ASSERT_EQ(StartOf(game.s), start) << "drawn " << Name(drawn) << "\n"
                                                      << BoardText(built);
                    EXPECT_EQ(fake.randoms.size(), isClear ? 2u : 0u) << Name(drawn);
                    EXPECT_FALSE(game.s.Board[start.first][start.second]);
                    const std::int16_t dir = FarSide(start.first);
                    EXPECT_EQ(game.s.WormDir[1], dir) << Name(drawn);
                    EXPECT_EQ(game.s.WantDir[1], dir) << Name(drawn);
                    EXPECT_EQ(game.s.PrevDir[1], dir) << Name(drawn);
                }
            // The rule leaves most of the board to the draw.
            EXPECT_GT(clear, 300);
        }
}

// The cells a start must stay off although three free cells lie ahead: in
// the green worm's first steps (standing there kills it, a worm with no
// way out, on tick 1 or 3), and where a computer worm's first step would
// block worm 1's second (dead on tick 3).
TEST(PlayerStart, StaysOutOfTheOtherWormsFirstSteps)
{
    const struct {
        const char* why;
        int count;
        Cell drawn;
    } cases[] = {
        {"one cell before the green worm", 2, {29, 20}},
        {"two cells before the green worm", 2, {28, 20}},
        {"heading into worm 5's first step", 5, {12, 19}},
        {"heading into worm 6's first step", 6, {18, 2}},
        {"heading into worm 7's first step", 7, {5, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        FakeServices fake;
        Game game{fake};
        game.Form_Load();
        game.BuildTerrain(0);
        game.s.WormCount = static_cast<std::int16_t>(c.count);
        fake.randoms = DrawOf(c.drawn);
        const std::deque<double> next = DrawOf({8, 5});
        fake.randoms.insert(fake.randoms.end(), next.begin(), next.end());
        game.PlaceWorms();
        EXPECT_EQ(StartOf(game.s), Cell(8, 5));
    }
}

// A board where no cell is clear: the draw takes the first free cell it
// meets, even one facing a wall, and ends there.
TEST(PlayerStart, BoardWithoutAClearCellTakesAnyFreeCell)
{
    FakeServices fake;
    Game game{fake};
    game.Form_Load();
    game.BuildTerrain(0);
    // Free cells only in column 10: every start faces a wall at once.
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) game.s.Board[c][r] = c == 10;
    game.s.OnePlayer = false;
    fake.randoms = {0.5 / kCols, 0.5 / kRows, 9.5 / kCols, 4.5 / kRows, 9.5 / kCols, 5.5 / kRows};
    fake.randomLimit = 10000;
    ASSERT_NO_THROW(game.PlaceWorms());
    EXPECT_EQ(StartOf(game.s), Cell(10, 5));
    EXPECT_EQ(game.s.WormDir[1], kRight);
    EXPECT_EQ(fake.randoms.size(), 2u) << "drawn on past a free cell";
    EXPECT_FALSE(game.s.Board[10][5]);
}

// No key pressed, seeds 1 to 200, on "Carré" and "Croix" (the terrains
// with the most walls), two players and one player at every level: no round is over within three
// ticks, and worm 1 has gone three cells straight on toward the far side from its start. Each round
// is the first of a new game ("Nouvelle Partie" after it).
TEST(PlayerStart, NoRoundOverWithinThreeTicks)
{
    struct Players {
        bool two;
        int worms;
    };
    std::vector<Players> games{{true, 2}};
    for (int worms = 2; worms <= kMaxWorms; ++worms) games.push_back({false, worms});
    long rounds = 0;
    long over = 0;
    for (int t : {kSquare, kCross})
        for (const auto [two, worms] : games) {
            FakeServices fake;
            fake.pumpLimit = 1000000;
            Game game{fake};
            game.Form_Load();
            fake.SetValue(two ? Ctl::Option2 : Ctl::Option1, 1);
            game.Click(two ? Ctl::Option2 : Ctl::Option1);
            game.Click(kTerrainItems[t]);
            fake.SetValue(Ctl::HScroll1, 1);
            for (unsigned seed = 1; seed <= 200; ++seed) {
                fake.rng.seed(seed);
                fake.boxes.clear();
                game.s.WormCount = static_cast<std::int16_t>(worms);
                // Escape for the poll of tick 3: the round pauses at its end.
                const long polls = fake.polls;
                fake.onPoll = [polls](FakeServices& f) {
                    if (f.polls - polls == 2) f.keysTapped.insert(vk::Escape);
                };
                game.Command1_Click();
                ++rounds;

                const GameState& s = game.s;
                const Cell start = StartOf(s, 4);
                std::string wrong;
                if (!fake.boxes.empty())
                    wrong = "over: \"" + fake.boxes[0].text + "\"";
                else if (!s.PauseAsked)
                    wrong = "not paused at tick 3";
                else if (s.WormLen[1] != 4)
                    wrong = "worm 1 was blocked: " + std::to_string(s.WormLen[1]) +
                            " cells long after three ticks";
                else if (s.WormDir[1] != FarSide(start.first))
                    wrong = "worm 1 did not head toward the far side from " + Name(start);
                else
                    for (int k = 1; k <= 3; ++k)
                        if (StartOf(s, 4 - k) != Ahead(start, FarSide(start.first), k))
                            wrong = "worm 1 did not go straight on from " + Name(start);
                if (!wrong.empty()) {
                    ++over;
                    std::ostringstream replay;
                    if (worms == 2)
                        replay << "replay it: printf 'players " << (two ? 2 : 1) << "\\nterrain "
                               << t << "\\nlimit 3\\n' | zz_replay " << seed << " -\n";
                    ADD_FAILURE() << kTerrainNames[t] << ", "
                                  << (two ? "two players" : "one player") << ", " << worms
                                  << " worms, seed " << seed << ": " << wrong << "\n"
                                  << replay.str() << BoardReport(s, fake);
                }
                if (s.PauseAsked || !fake.Enabled(Ctl::Option1)) game.Click(Ctl::mnunewgame);
            }
        }
    std::printf("start: %ld rounds with no key, %ld over within three ticks\n", rounds, over);
}

// A whole round replayed from a seed whose first draw faces a wall on
// "Croix": the draw goes on to a clear cell, the round lasts, and it plays
// again board for board.
TEST(PlayerStart, RoundFromASeedWhoseFirstDrawFacesAWall)
{
    constexpr unsigned kSeed = 1;
    std::mt19937 rng(kSeed);
    const auto rnd = [&rng] { return std::uniform_real_distribution<double>(0.0, 1.0)(rng); };
    const double firstX = rnd();
    const double firstY = rnd();
    const Cell first{static_cast<int>(firstX * kCols) + 1, static_cast<int>(firstY * kRows) + 1};

    std::istringstream text("players 2\nterrain 3\n");
    std::string error;
    const auto script = ParseKeyScript(text, error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(*script, kSeed);
    Cell start{0, 0};
    long overAt = -1;  // the tick the round is over
    const PlayFigures f = player.Play([&](const PlayEvent& e) {
        // At the first event worm 1's tail is its start cell (its only
        // cell, should it have died on the spot).
        const GameState& s = player.game.s;
        if (start.first == 0) start = StartOf(s, std::max<int>(s.WormLen[1], 1));
        if (e.kind == PlayEvent::RoundOver && overAt < 0) overAt = e.tick;
    });
    const GameState built = Built(kCross, 2);
    const Cell wall = Ahead(first, FarSide(first.first), 1);
    ASSERT_FALSE(built.Board[wall.first][wall.second])
        << "seed " << kSeed << " no longer draws a start facing a wall first: " << Name(first)
        << "\n"
        << BoardText(built);
    EXPECT_NE(start, first);
    EXPECT_TRUE(IsClear(built, 2, start)) << Name(start);
    EXPECT_EQ(f.end, kGameOver);
    EXPECT_GT(overAt, 3);

    std::ostringstream a, b, err;
    const std::string path = ::testing::TempDir() + "zz_start_croix.keys";
    {
        std::ofstream(path) << "players 2\nterrain 3\n";
    }
    ASSERT_EQ(ReplayCommand({std::to_string(kSeed), path}, a, err), 0) << err.str();
    ASSERT_EQ(ReplayCommand({std::to_string(kSeed), path}, b, err), 0) << err.str();
    EXPECT_EQ(a.str(), b.str());
    EXPECT_NE(a.str().find("tick " + std::to_string(overAt) + ": round 1 over\n"),
              std::string::npos)
        << a.str();
}

}  // namespace
}  // namespace zz
