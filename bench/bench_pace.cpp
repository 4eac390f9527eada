// The pace of the game on a real display (run it under X, see run_pace.sh):
// the real length of ticks of 500 (the speed bar's left end), 5 000, 10 000
// (the start speed) and 30 000 ("lent") polls, each poll the nine live key
// reads and the end of its slot, each tick closed by the event pump as the
// round loop does; and the cost of one live key read.
// The "off_pct" counter is how far a tick strays from its length (35 ms at
// 500 polls, 10 us a poll from 10 000 on, on a line between); its median
// must stay within 0.5 %.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>

#include "FreshSettings.h"
#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/input/KeyState.h"
#include "qt/input/PollPacer.h"

namespace zz {
namespace {

Form1Window* form = nullptr;

bool LiveKeys(benchmark::State& state)
{
    if (!form->services().Keys().HasLiveKeys()) {
        state.SkipWithError("no keymap to ask: run under X11");
        return false;
    }
    if (!QGuiApplication::focusWindow()) {
        state.SkipWithError("the game window is not active: keys would not be asked");
        return false;
    }
    // As a running round does.
    form->services().ListenToKeys(true);
    return true;
}

// A tick runs from the end of the one before to its own end: the benchmark's
// own bookkeeping between two repetitions falls inside it, as the round
// loop's work does in the game, and the chained slots absorb it the same way.
void BM_Tick(benchmark::State& state)
{
    if (!LiveKeys(state)) return;
    QtWindowServices& ws = form->services();
    const long polls = state.range(0);
    const auto target = TickLength(polls);
    // The round's speed bar holds its ticks' polls: a poll waits up to the
    // tick's end and no further.
    ws.SetValue(Ctl::HScroll1, static_cast<int>(polls));
    ws.DoEvents();
    static std::chrono::steady_clock::time_point previousEnd{};
    double offPct = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (start - previousEnd < std::chrono::milliseconds(1)) start = previousEnd;
        for (long p = 0; p < polls; ++p) {
            for (int code : kGameKeys) benchmark::DoNotOptimize(ws.GetAsyncKeyState(code));
            ws.EndPoll();
        }
        ws.DoEvents();
        previousEnd = std::chrono::steady_clock::now();
        const std::chrono::duration<double> took = previousEnd - start;
        state.SetIterationTime(took.count());
        offPct = (took / target - 1) * 100;
    }
    state.counters["off_pct"] = offPct;
}
BENCHMARK(BM_Tick)
    ->Arg(500)
    ->Repetitions(31)
    ->Iterations(1)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tick)
    ->Arg(5000)
    ->Repetitions(31)
    ->Iterations(1)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tick)
    ->Arg(10000)
    ->Repetitions(31)
    ->Iterations(1)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Tick)
    ->Arg(30000)
    ->Repetitions(15)
    ->Iterations(1)
    ->DisplayAggregatesOnly()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One key read as a poll makes it: most reads use the keys as the last
// event or keymap answer left them.
void BM_KeyRead(benchmark::State& state)
{
    if (!LiveKeys(state)) return;
    QtWindowServices& ws = form->services();
    for (auto _ : state) benchmark::DoNotOptimize(ws.GetAsyncKeyState(vk::Left));
}
BENCHMARK(BM_KeyRead)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kNanosecond);

// The first read after a pump, which takes the keys afresh: with keymap
// queries (ZIGZARD_KEYS=keymap) a server round trip, with raw key events a
// look at the game's own connection.
void BM_ReadAfterPump(benchmark::State& state)
{
    if (!LiveKeys(state)) return;
    QtWindowServices& ws = form->services();
    for (auto _ : state) {
        ws.Keys().AfterPump();
        benchmark::DoNotOptimize(ws.GetAsyncKeyState(vk::Left));
    }
}
BENCHMARK(BM_ReadAfterPump)->Repetitions(5)->ReportAggregatesOnly()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz

int main(int argc, char** argv)
{
    // The start values the bench assumes, never the player's choices.
    const zz::FreshSettings settings;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    zz::Form1Window window;
    zz::form = &window;
    window.show();
    window.activateWindow();
    QElapsedTimer waited;
    waited.start();
    while (!QGuiApplication::focusWindow() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
