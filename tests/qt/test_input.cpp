// The pace and the waits of a round, on a scripted clock and a scripted
// history of the keys: which polls see a key, how a tick ends, and that a
// round waits instead of spinning. No real time passes.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedClock.h"
#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/input/KeyHistory.h"
#include "qt/input/PollPacer.h"

namespace zz {
namespace {

using namespace std::chrono_literals;

using TestClock = ScriptedClock;
using TimePoint = TestClock::time_point;
using Edge = KeyTimeline<TestClock>::Edge;

constexpr int kCode = 113;  // the key the scripts press
const TimePoint kStart = TimePoint{} + 10s;

// The X server's side: key edges at scripted times, each taken in when the
// waiting round wakes for it (or later, if the round was busy), as raw key
// events are. A wait moves the clock on to the next edge or the horizon,
// plus the scripted lateness of a wake-up.
struct ScriptedKeys {
    std::vector<Edge> script;  // by time
    std::size_t next = 0;
    KeyTimeline<TestClock> timeline;
    std::chrono::nanoseconds lateWake{0};
    int waits = 0;

    void Drain(TimePoint now)
    {
        for (; next < script.size() && script[next].at <= now; ++next)
            timeline.Arrive({now, script[next].code, script[next].down, script[next].time});
    }
    bool Wait(TimePoint until)
    {
        ++waits;
        const TimePoint wake = next < script.size() ? std::min(script[next].at, until) : until;
        TestClock::t = std::max(TestClock::t, wake) + lateWake;
        return next < script.size() && script[next].at <= TestClock::t;
    }
    // The pacer's side, as KeyState does it with raw key events.
    TimePoint Reach(TimePoint moment, TimePoint horizon, TimePoint now)
    {
        return ReachByEvents<TestClock>(*this, moment, horizon, now);
    }
    void SetMoment(TimePoint moment) { timeline.Advance(moment); }
    // The first poll of a tick reads the keys as they are now.
    void Fresh()
    {
        Drain(TestClock::now());
        timeline.Advance(TestClock::now());
    }
};

// A round's ticks as the round loop runs them: work (moving the worms,
// painting), the polls, each reading the key, then the pump.
struct Round {
    BasicPollPacer<TestClock> pacer;
    ScriptedKeys keys;
    long tickPolls;
    std::vector<std::vector<bool>> seen;  // per tick, what each poll read
    std::vector<TimePoint> pumps;         // when each tick's pump came

    explicit Round(long polls, std::vector<Edge> script = {}) : tickPolls(polls)
    {
        TestClock::t = kStart;
        keys.script = std::move(script);
        pacer.SetTickPolls(polls);
    }
    // One tick; `polls` may stop short of the tick, as a pause does.
    void Tick(std::chrono::nanoseconds work = 0ns, long polls = -1)
    {
        TestClock::t += work;
        keys.Fresh();
        seen.emplace_back();
        for (long p = 0; p < (polls < 0 ? tickPolls : polls); ++p) {
            seen.back().push_back(keys.timeline.Held(kCode));
            pacer.EndPoll(keys);
        }
        pumps.push_back(TestClock::now());
        pacer.EndTick();
    }
    // Polls 1.. of tick `t` that saw the key, as "first-last" runs.
    std::string Seen(std::size_t t) const
    {
        std::ostringstream out;
        const auto& s = seen.at(t);
        for (std::size_t p = 0; p < s.size(); ++p) {
            if (!s[p] || (p > 0 && s[p - 1])) continue;
            std::size_t q = p;
            while (q + 1 < s.size() && s[q + 1]) ++q;
            out << (out.tellp() > 0 ? " " : "") << p + 1 << "-" << q + 1;
        }
        return out.str();
    }
};

// Durations in microseconds, as a failure prints them.
long long Us(std::chrono::nanoseconds d)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

// Poll k of the first tick (from 1) reads the keys at kStart + (k - 1) slots.
TimePoint PollMoment(long k) { return kStart + (k - 1) * kPollSlot; }

TEST(RoundWaits, EachPollSeesTheKeysAtItsOwnMoment)
{
    struct Case {
        const char* name;
        std::vector<Edge> script;
        std::string seen;  // the polls of the first tick that saw the key
    };
    const auto press = [](TimePoint at) { return Edge{at, kCode, true, 1}; };
    const auto release = [](TimePoint at) { return Edge{at, kCode, false, 2}; };
    const Case kCases[] = {
        {"a press between polls 10 and 11", {press(PollMoment(10) + 3us)}, "11-100"},
        {"a press at a poll's moment is seen by it", {press(PollMoment(40))}, "40-100"},
        {"held from poll 20 to 30: a flip at each of them",
         {press(PollMoment(20) - 1us), release(PollMoment(31) - 1us)},
         "20-30"},
        {"two presses",
         {press(PollMoment(5) - 1us), release(PollMoment(6) - 1us), press(PollMoment(90) - 1us),
          release(PollMoment(93) - 1us)},
         "5-5 90-92"},
        {"a tap shorter than a slot between two polls: no poll sees it down",
         {press(PollMoment(50) + 2us), release(PollMoment(50) + 7us)},
         ""},
        {"a press in the last slot of the tick", {press(PollMoment(100) + 4us)}, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Round round(100, c.script);
        round.Tick();
        round.Tick();
        EXPECT_EQ(round.Seen(0), c.seen);
    }
    // The press in the last slot acts at the next tick, from its first poll.
    Round late(100, {Edge{PollMoment(100) + 4us, kCode, true, 1}});
    late.Tick();
    late.Tick();
    EXPECT_EQ(late.Seen(1), "1-100");
}

TEST(RoundWaits, ATickEndsOnTimeAfterOneWaitWhenNoKeyComes)
{
    struct Case {
        const char* name;
        long polls;
        std::vector<Edge> script;
        int waits;  // in the second tick
    };
    const Case kCases[] = {
        {"no key, 10 000 polls", 10000, {}, 1},
        {"no key, 500 polls", 500, {}, 1},
        {"a key pressed and released during the tick wakes it twice more",
         10000,
         {{kStart + 150ms, kCode, true, 1}, {kStart + 160ms, kCode, false, 2}},
         3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Round round(c.polls, c.script);
        round.Tick();
        const int before = round.keys.waits;
        round.Tick(2ms);  // the work is absorbed by the wait
        EXPECT_EQ(round.keys.waits - before, c.waits);
        const auto tick = c.polls * kPollSlot;
        EXPECT_EQ(Us(round.pumps[0] - kStart), Us(tick));
        EXPECT_EQ(Us(round.pumps[1] - kStart), Us(2 * tick));
    }
}

TEST(RoundWaits, LateWakeUpsAndWorkDoNotStretchTheTicks)
{
    // Every wake-up 60 us late: the chain of deadlines holds the pace.
    Round round(10000);
    round.keys.lateWake = 60us;
    for (int t = 0; t < 20; ++t) round.Tick(t % 3 == 0 ? 5ms : 0ns);
    const auto average = (round.pumps.back() - round.pumps.front()) / 19;
    EXPECT_EQ(Us(average), 100000);
}

TEST(RoundWaits, AStallRestartsTheChainAndAPauseResumesTheTick)
{
    const auto tick = 1000 * kPollSlot;  // a 10 ms tick
    struct Case {
        const char* name;
        std::chrono::nanoseconds work;  // before the third tick
        std::chrono::nanoseconds next;  // how long it then lasts, work included
        std::chrono::nanoseconds then;  // and the one after it
    };
    const Case kCases[] = {
        {"work is absorbed by the tick's waits", 3ms, tick, tick},
        {"work longer than a tick is made up by the next", 15ms, 15ms, 2 * tick - 15ms},
        {"a stall of over two ticks restarts the chain", 25ms, 25ms + tick, tick},
        {"a modal box of a second restarts it", 1s, 1s + tick, tick},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Round round(1000);
        round.Tick();
        round.Tick();
        round.Tick(c.work);
        round.Tick();
        EXPECT_EQ(Us(round.pumps[1] - round.pumps[0]), Us(tick));
        EXPECT_EQ(Us(round.pumps[2] - round.pumps[1]), Us(c.next));
        EXPECT_EQ(Us(round.pumps[3] - round.pumps[2]), Us(c.then));
    }

    // Escape: the loop leaves after the tick's polls without a pump, and
    // "Reprendre" a while later goes on with a whole tick, pumped at its end.
    Round paused(1000, {Edge{kStart + 15ms, kCode, true, 1}});
    paused.Tick();
    const TimePoint pausedAt = TestClock::now();
    paused.keys.Fresh();
    for (long p = 0; p < 1000; ++p) paused.pacer.EndPoll(paused.keys);  // saw Escape: no pump
    EXPECT_EQ(Us(TestClock::now() - kStart), Us(2 * tick));
    TestClock::t += 5s;
    const TimePoint resumed = TestClock::now();
    paused.Tick();
    EXPECT_EQ(Us(paused.pumps.back() - resumed), Us(tick));
    paused.Tick();
    EXPECT_EQ(Us(paused.pumps.back() - paused.pumps[1]), Us(tick));
    EXPECT_EQ(paused.Seen(1), "1-1000");  // still held on resuming
    EXPECT_GT(resumed, pausedAt);
}

TEST(PressLedger, APressIsCountedOnceWhicheverWayItComes)
{
    using Ledger = PressLedger<TestClock>;
    const TimePoint t0 = kStart;
    {
        SCOPED_TRACE("seen by a poll, its event two pumps later is not counted again");
        Ledger ledger;
        ledger.Seen(2, 500, t0);
        ledger.Expire(t0 + 100ms);
        ledger.Expire(t0 + 200ms);
        EXPECT_TRUE(ledger.Counted(2, 500));
        EXPECT_FALSE(ledger.Counted(2, 500));  // a second event of it would count
    }
    {
        SCOPED_TRACE("a tap no poll saw counts through its event");
        Ledger ledger;
        ledger.Seen(2, 500, t0);
        EXPECT_FALSE(ledger.Counted(2, 530));  // another press of the same key
        EXPECT_FALSE(ledger.Counted(3, 500));  // another key
        EXPECT_TRUE(ledger.Counted(2, 500));
    }
    {
        SCOPED_TRACE("a press the keymap saw has no time and stands for the next event");
        Ledger ledger;
        ledger.Seen(4, 0, t0);
        EXPECT_FALSE(ledger.Counted(5, 900));
        EXPECT_TRUE(ledger.Counted(4, 900));
        EXPECT_FALSE(ledger.Counted(4, 950));
    }
    {
        SCOPED_TRACE("a press whose event never comes is forgotten");
        Ledger ledger;
        ledger.Seen(1, 0, t0);
        ledger.Expire(t0 + Ledger::kKeep + 1ms);
        EXPECT_EQ(ledger.Size(), 0u);
        EXPECT_FALSE(ledger.Counted(1, 77));
    }
}

// The real services: the round's pump ends each tick for the pacer, and
// the speed bar tells it how far a poll may wait.
TEST(RoundWaits, TheServicesPumpEndsEachTick)
{
    Form1Window form;
    QtWindowServices& ws = form.services();
    ws.SetValue(Ctl::HScroll1, 500);
    ws.DoEvents();
    for (long polls : {500L, 500L, 37L}) {
        for (long p = 0; p < polls; ++p) ws.EndPoll();
        ws.DoEvents();
        EXPECT_EQ(ws.Pacer().PollsLastTick(), polls);
    }
}

}  // namespace
}  // namespace zz
