// Speed of the computer steering: one choice on an open board and on a
// crowded "Croix" board, and the game logic of whole ticks with seven
// computer worms planning at the odd level ("Bizarre").
#include <benchmark/benchmark.h>

#include <random>

#include "FakeServices.h"
#include "core/Game.h"

namespace zz {
namespace {

// The fake without its pixel images: only the game's own work is timed.
class QuietServices : public FakeServices {
public:
    void FillBox(Surface, int, int, int, int, Colour) override {}
    void BoxOutline(Surface, int, int, int, int, Colour) override {}
    void DrawPicture(Surface, int, int, int) override {}
    void Clear(Surface) override {}
};

void LayWorm(GameState& s, int w, int c, int r, std::int16_t dir, int len, std::mt19937& rng)
{
    int g = 0;
    while (g < len) {
        ++g;
        s.X(g, w) = static_cast<std::int16_t>(XOf(c));
        s.Y(g, w) = static_cast<std::int16_t>(YOf(r));
        s.Board[c][r] = false;
        // The body trails away from the head in a random walk.
        int tries = 0;
        Step d{};
        do {
            d = StepOf(std::uniform_int_distribution<int>(0, 3)(rng));
        } while (!s.Board[c + d.dc][r + d.dr] && ++tries < 8);
        if (!s.Board[c + d.dc][r + d.dr]) break;
        c += d.dc;
        r += d.dr;
    }
    s.WormLen[w] = static_cast<std::int16_t>(g);
    s.Alive[w] = true;
    s.WormDir[w] = dir;
}

void BM_ChooseDirectionOpenBoard(benchmark::State& state)
{
    QuietServices ws;
    Game g(ws);
    g.Form_Load();
    g.BuildTerrain(0);
    std::mt19937 rng(1);
    LayWorm(g.s, 2, 15, 10, kRight, 1, rng);
    g.s.AheadFree[2] = g.IsAheadFree(2);
    for (auto _ : state) benchmark::DoNotOptimize(g.ChooseDirection(2));
}
BENCHMARK(BM_ChooseDirectionOpenBoard);

// The worst case in play: the three candidates lead into three separate
// regions (281, 135 and 150 cells), so three fills and no sharing. Worm 2
// lies along row 10 with its head at (15, 10); column 16 is walled but for
// the cell straight ahead.
void BM_ChooseDirectionThreeRegions(benchmark::State& state)
{
    QuietServices ws;
    Game g(ws);
    g.Form_Load();
    g.BuildTerrain(0);
    for (int r = 1; r <= kRows; ++r)
        if (r != 10) g.s.Board[16][r] = false;
    for (int i = 1; i <= 15; ++i) {
        g.s.X(i, 2) = static_cast<std::int16_t>(XOf(16 - i));
        g.s.Y(i, 2) = static_cast<std::int16_t>(YOf(10));
        g.s.Board[16 - i][10] = false;
    }
    g.s.WormLen[2] = 15;
    g.s.WormDir[2] = kRight;
    g.s.AheadFree[2] = true;
    g.ChooseDirection(2);
    if (g.s.Room != std::array<std::int16_t, 3>{281, 135, 150})
        state.SkipWithError("the board is not the one meant");
    for (auto _ : state) benchmark::DoNotOptimize(g.ChooseDirection(2));
}
BENCHMARK(BM_ChooseDirectionThreeRegions);

// "Croix" with seven worms of up to 45 cells: many small regions.
void BM_ChooseDirectionCrowdedCross(benchmark::State& state)
{
    QuietServices ws;
    Game g(ws);
    g.Form_Load();
    g.BuildTerrain(3);
    g.s.WormCount = 8;
    std::mt19937 rng(7);
    for (int w = 2; w <= kMaxWorms; ++w) {
        const StartRecord& st = kStartTable[w];
        LayWorm(g.s, w, ColOf(st.x), RowOf(st.y), st.wormDir, 45, rng);
        g.s.AheadFree[w] = g.IsAheadFree(w);
    }
    int taken = 0;
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) taken += !g.s.Board[c][r];
    int w = 2;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g.ChooseDirection(w));
        w = w == 8 ? 2 : w + 1;
    }
    state.counters["taken_cells"] = taken;
}
BENCHMARK(BM_ChooseDirectionCrowdedCross);

// Whole ticks of a round of eight worms at "Bizarre", one poll a tick: the
// worms' steps, the planning of the seven computer worms, the orders and the
// counters. Each run resumes the same position after its first tick and
// plays kTicks ticks; the figure "tick" is the time of one.
void BM_TickSevenOddWorms(benchmark::State& state)
{
    constexpr int kTicks = 16;
    QuietServices ws;
    Game g(ws);
    g.Form_Load();
    g.mnuzarbi_Click();
    g.s.WormCount = 8;
    ws.SetValue(Ctl::HScroll1, 1);
    ws.rng.seed(3);
    // Worm 1 starts in the middle, heading right.
    ws.randoms = {10.5 / kCols, 9.5 / kRows};
    ws.keysDown.insert(vk::Escape);
    ws.onPoll = [](FakeServices& f) { f.keysDown.clear(); };
    g.Command1_Click();  // one tick, then paused
    const GameState start = g.s;

    long polls = 0;
    ws.onPoll = [&polls](FakeServices& f) {
        if (++polls == kTicks - 1) f.keysTapped.insert(vk::Escape);
    };
    long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.s = start;
        polls = 0;
        ws.boxes.clear();
        state.ResumeTiming();
        g.PlayRound();
        ticks += kTicks;
    }
    if (!ws.boxes.empty()) state.SkipWithError("the round ended during the run");
    state.counters["tick"] = benchmark::Counter(
        static_cast<double>(kTicks),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_TickSevenOddWorms);

}  // namespace
}  // namespace zz

BENCHMARK_MAIN();
