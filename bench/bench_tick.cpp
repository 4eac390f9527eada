// The game logic of one tick: 8 worms on "Croix", one keyboard poll a tick
// (the fake's polls cost nothing), so that the figure is the moving, the
// computer, the timed modes, the counters and the drawing calls.
// The "tick" counter is the time of one tick; it must stay under 50 us.
#include <benchmark/benchmark.h>

#include <memory>

#include "FakeServices.h"
#include "core/Game.h"

namespace zz {
namespace {

constexpr long kTicksPerRun = 30;

void BM_Tick(benchmark::State& state)
{
    auto fake = std::make_unique<FakeServices>();
    auto game = std::make_unique<Game>(*fake);
    game->Form_Load();
    game->mnuterrain3_Click();
    if (state.range(0) == 1) game->mnuhard_Click();
    game->s.WormCount = 8;
    fake->SetValue(Ctl::HScroll1, 1);
    fake->clockStepPerPoll = 100;
    // The player's start cell, where the round lasts long enough without
    // anyone steering.
    fake->randoms = {7.5 / kCols, 8.5 / kRows};

    // A round paused after its first tick: every run resumes it from there.
    fake->keysDown.insert(vk::Escape);
    fake->onPoll = [](FakeServices& f) { f.keysDown.erase(vk::Escape); };
    game->Command1_Click();
    fake->onPoll = nullptr;
    const auto paused = std::make_unique<GameState>(game->s);

    long pumps = 0;
    fake->onDoEvents = [&pumps](FakeServices& f) {
        if (++pumps == kTicksPerRun - 1) f.keysTapped.insert(vk::Escape);
    };
    long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game->s = *paused;
        pumps = 0;
        state.ResumeTiming();
        game->PlayRound();
        ticks += kTicksPerRun;
    }
    if (!fake->boxes.empty()) state.SkipWithError("the round ended during a run");
    state.counters["tick"] = benchmark::Counter(
        static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tick)->ArgName("hard")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz

BENCHMARK_MAIN();
