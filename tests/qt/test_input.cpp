// The key state and the pace of a round, the real ones, on a scripted
// clock and a scripted X server: which polls see a key, how a tick ends,
// that a round waits instead of spinning, and that a round left and entered
// again (a pause, a box) reads the keys as they are. No real time passes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedClock.h"
#include "core/Game.h"
#include "qt/Form1Window.h"
#include "qt/HeldKeys.h"
#include "qt/QtWindowServices.h"
#include "qt/input/KeyLayout.h"
#include "qt/input/KeyRecord.h"
#include "qt/input/KeySource.h"
#include "qt/input/KeyState.h"
#include "qt/input/PollPacer.h"

namespace zz {
namespace {

using namespace std::chrono_literals;

using TestClock = ScriptedClock;
using TimePoint = TestClock::time_point;
constexpr KeyClock kScripted{&TestClock::now, &TestClock::sleepUntil};

const TimePoint kStart = TimePoint{} + 10s;

// A key of the script: pressed or released at a moment of the X server.
struct Edge {
    TimePoint at;
    int vk;
    bool down;
};
Edge Press(TimePoint at, int vk = vk::Left) { return {at, vk, true}; }
Edge Release(TimePoint at, int vk = vk::Left) { return {at, vk, false}; }

// The X server's side, by script: each key at its US place. Raw events
// reach the game only while it listens, each taken in when the waiting
// round wakes for it (or later, if the round was busy); a keymap answer or
// the start of listening tells the keys held at that moment.
class ScriptedServer : public KeySource {
public:
    ScriptedServer(Kind kind, std::vector<Edge> script) : kind_(kind), script_(std::move(script))
    {
        std::sort(script_.begin(), script_.end(),
                  [](const Edge& a, const Edge& b) { return a.at < b.at; });
        for (int vk : kGameKeys) codes_.push_back({DefaultPlace(vk)});
    }

    std::chrono::nanoseconds lateWake{0};
    bool qtEvents = false;  // Qt's key events of the script come at each pump
    int waits = 0;
    int listens = 0;                  // times listening started
    std::vector<Edge> sentWhileDeaf;  // edges the game asked not to hear

    Kind Source() const override { return kind_; }
    std::string Fallback() const override { return kind_ == Kind::KeymapQueries ? "script" : ""; }
    void Listen(bool on, Entrance& keys) override
    {
        listening_ = on;
        if (!on) return;
        ++listens;
        keys.Reset(HeldAt(TestClock::now()));
    }
    void Drain(TimePoint now, Entrance& keys) override
    {
        for (; next_ < script_.size() && script_[next_].at <= now; ++next_) {
            const Edge& e = script_[next_];
            if (!listening_)
                sentWhileDeaf.push_back(e);
            else if (kind_ == Kind::RawEvents)
                keys.Arrive({now, Code(e.vk), e.down});
        }
    }
    // More of the script, after the edges taken in so far.
    void Add(const std::vector<Edge>& edges)
    {
        for (const Edge& e : edges)
            script_.insert(
                std::upper_bound(script_.begin(), script_.end(), e,
                                 [](const Edge& a, const Edge& b) { return a.at < b.at; }),
                e);
    }
    // The pump: Qt's key events of what the script did since the last one,
    // to the game's window while it is active (else to another program).
    void Pump(QWidget* window)
    {
        for (; qtNext_ < script_.size() && script_[qtNext_].at <= TestClock::now(); ++qtNext_) {
            const Edge& e = script_[qtNext_];
            if (!qtEvents || !window->isActiveWindow()) continue;
            QKeyEvent key(e.down ? QEvent::KeyPress : QEvent::KeyRelease, QtKey(e.vk),
                          Qt::NoModifier, static_cast<quint32>(Code(e.vk)), 0, 0);
            QCoreApplication::sendEvent(window->windowHandle(), &key);
        }
    }
    bool Wait(TimePoint until, int) override
    {
        ++waits;
        const TimePoint wake = NextRaw() ? std::min(script_[next_].at, until) : until;
        TestClock::t = std::max(TestClock::t, wake) + lateWake;
        // As a wait on the server's socket: what comes while the wake-up
        // is late, after `until`, does not make it a wake-up by a key.
        return NextRaw() && script_[next_].at <= until;
    }
    bool Query(TimePoint, Entrance& keys) override
    {
        keys.Answer(TestClock::now(), HeldAt(TestClock::now()));
        return true;
    }
    bool TakeMapChange() override { return false; }
    // The player's chosen places, Escape where it is.
    void SetPlaces(const KeyPlaces& places) override
    {
        for (std::size_t k = 0; k < kKeys; ++k)
            if (const int place = places.OfGameKey(kGameKeys[k]); place != 0) codes_[k] = {place};
        ++generation_;
    }
    const std::vector<std::vector<int>>& Codes() const override { return codes_; }
    int IndexOfKeycode(int keycode) const override
    {
        for (std::size_t i = 0; i < codes_.size(); ++i)
            if (codes_[i][0] == keycode) return static_cast<int>(i);
        return -1;
    }
    int Generation() const override { return generation_; }
    std::string Describe() const override { return "script"; }
    void Flush() override {}

private:
    bool NextRaw() const { return kind_ == Kind::RawEvents && next_ < script_.size(); }
    int Code(int vk) const { return codes_[static_cast<std::size_t>(GameKeyIndex(vk))][0]; }
    static int QtKey(int vk)
    {
        switch (vk) {
            case vk::Left:
                return Qt::Key_Left;
            case vk::Up:
                return Qt::Key_Up;
            case vk::Right:
                return Qt::Key_Right;
            case vk::Down:
                return Qt::Key_Down;
            case vk::Escape:
                return Qt::Key_Escape;
            default:
                return Qt::Key_A + (vk - 'A');
        }
    }
    std::bitset<Entrance::kCodes> HeldAt(TimePoint t)
    {
        std::bitset<Entrance::kCodes> held;
        for (const Edge& e : script_)
            if (e.at <= t) held[static_cast<std::size_t>(Code(e.vk))] = e.down;
        while (next_ < script_.size() && script_[next_].at <= t) ++next_;
        return held;
    }

    Kind kind_;
    std::vector<Edge> script_;
    std::size_t next_ = 0;
    std::size_t qtNext_ = 0;  // the next edge whose Qt event is to come
    bool listening_ = false;
    std::vector<std::vector<int>> codes_;
    int generation_ = 1;
};

using Kind = KeySource::Kind;

// A window of the game, active: keys count only then.
class ActiveWindow {
public:
    ActiveWindow()
    {
        window_.show();
        window_.activateWindow();
        active_ = QTest::qWaitForWindowActive(&window_);
    }
    bool Active() const { return active_; }
    QWidget* Window() { return &window_; }

private:
    QWidget window_;
    bool active_ = false;
};

// A round's ticks as the round loop runs them on the real key state: work
// (moving the worms, painting), the polls, each reading the nine keys, then
// the pump. `vk` is the key whose readings are kept.
struct Round {
    ActiveWindow window;
    KeyState keys;
    ScriptedServer* server;
    BasicPollPacer<TestClock> pacer;
    long tickPolls;
    int vk;
    std::vector<std::vector<bool>> seen;                 // per tick, what each poll read
    std::vector<bool> escaped;                           // per tick, whether a poll read Escape
    std::vector<TimePoint> pumps;                        // when each tick's pump came
    bool skipping = false;                               // skip the polls known to read alike
    std::vector<std::array<std::int16_t, kKeys>> reads;  // every poll's, skipped ones too
    long made = 0;                                       // polls actually read

    Round(long polls, std::vector<Edge> script, Kind kind = Kind::RawEvents, int key = vk::Left)
        : tickPolls(polls), vk(key)
    {
        TestClock::t = kStart;
        auto owned = std::make_unique<ScriptedServer>(kind, std::move(script));
        server = owned.get();
        keys.Use(std::move(owned), kScripted);
        pacer.SetTickPolls(polls);
        keys.Listen(true);
    }
    // One tick; `polls` may stop short of the tick, as a pause does; a
    // paused tick has no pump.
    void Tick(std::chrono::nanoseconds work = 0ns, long polls = -1, bool pump = true)
    {
        TestClock::t += work;
        seen.emplace_back();
        escaped.push_back(false);
        if (!pacer.Begun()) pacer.BeginTick(keys);
        const long tick = polls < 0 ? tickPolls : polls;
        for (long p = 0; p < tick; ++p) {
            bool hit = false;
            std::array<std::int16_t, kKeys> r{};
            for (std::size_t k = 0; k < kKeys; ++k) {
                r[k] = keys.Read(kGameKeys[k]);
                if (kGameKeys[k] == vk) hit = r[k] != 0;
                if (kGameKeys[k] == vk::Escape && r[k] != 0) escaped.back() = true;
            }
            seen.back().push_back(hit);
            reads.push_back(r);
            ++made;
            pacer.EndPoll(keys);
            if (!skipping || !keys.NextPollReadsAlike()) continue;
            // As the round skips: an even number of the polls known alike,
            // each of which, were it made, would read as the last one.
            long n = std::min(pacer.PollsKnown(), tick - p - 1);
            n -= n % 2;
            pacer.Skip(n, keys);
            seen.back().insert(seen.back().end(), static_cast<std::size_t>(n), hit);
            reads.insert(reads.end(), static_cast<std::size_t>(n), r);
            p += n;
        }
        if (!pump) return;
        pumps.push_back(TestClock::now());
        pacer.EndTick();
        // With key events only, the server is gone (Use(nullptr)).
        if (server) server->Pump(window.Window());
        keys.AfterPump();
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

// Poll k of the first tick (from 1) of 100 polls reads the keys at
// kStart + (k - 1) slots.
TimePoint PollMoment(long k) { return kStart + (k - 1) * PollSlot(100); }

// The speed bar's value is the polls of a tick: from the start speed on a
// poll is 10 us; left of it the tick runs on a line down to 35 ms at the
// left end, quicker at every value to the left, never 5 ms.
TEST(RoundWaits, TheBarsValueSetsTheTicksLength)
{
    struct Case {
        long polls;
        long long us;  // the tick
    };
    const Case kCases[] = {
        {500, 35000},     // the left end, "rapide"
        {1000, 38421},    // 35 + 500 / 9500 x 65 ms
        {2400, 48000},    //
        {5000, 65790},    // 65.789 ms on the line, rounded to a nanosecond a poll
        {9500, 96577},    // 96.579 ms on the line
        {10000, 100000},  // the start speed
        {20000, 200000},  //
        {30000, 300000},  // "lent"
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.polls);
        EXPECT_EQ(Us(TickLength(c.polls)), c.us);
    }
    for (long polls = kScrollMin; polls < kScrollMax; ++polls)
        ASSERT_LT(TickLength(polls), TickLength(polls + 1)) << "at " << polls << " polls";
}

TEST(RoundWaits, EachPollSeesTheKeysAtItsOwnMoment)
{
    struct Case {
        const char* name;
        std::vector<Edge> script;
        std::string seen;  // the polls of the first tick that saw the key
    };
    const Case kCases[] = {
        {"a press between polls 10 and 11", {Press(PollMoment(10) + 3us)}, "11-100"},
        {"a press at a poll's moment is seen by it", {Press(PollMoment(40))}, "40-100"},
        {"held from poll 20 to 30: a flip at each of them",
         {Press(PollMoment(20) - 1us), Release(PollMoment(31) - 1us)},
         "20-30"},
        {"two presses",
         {Press(PollMoment(5) - 1us), Release(PollMoment(6) - 1us), Press(PollMoment(90) - 1us),
          Release(PollMoment(93) - 1us)},
         "5-5 90-92"},
        {"a tap shorter than a slot is seen once, by the next poll",
         {Press(PollMoment(50) + 2us), Release(PollMoment(50) + 7us)},
         "51-51"},
        {"two taps between the same polls are one press",
         {Press(PollMoment(60) + 1us), Release(PollMoment(60) + 2us), Press(PollMoment(60) + 3us),
          Release(PollMoment(60) + 4us)},
         "61-61"},
        {"a press in the last slot of the tick", {Press(PollMoment(100) + 4us)}, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Round round(100, c.script);
        ASSERT_TRUE(round.window.Active());
        round.Tick();
        round.Tick();
        EXPECT_EQ(round.Seen(0), c.seen);
    }
    // The press in the last slot acts at the next tick, from its first poll.
    Round late(100, {Press(PollMoment(100) + 4us)});
    late.Tick();
    late.Tick();
    EXPECT_EQ(late.Seen(1), "1-100");
    // So does one that comes after the tick's end while the wake-up is
    // late: the wait ran out before it.
    Round slow(100, {Press(PollMoment(101) + 20us)});
    slow.server->lateWake = 60us;
    slow.Tick();
    slow.Tick();
    EXPECT_EQ(slow.Seen(0), "");
    EXPECT_EQ(slow.Seen(1), "1-100");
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
         {Press(kStart + 150ms), Release(kStart + 160ms)},
         3},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Round round(c.polls, c.script);
        round.Tick();
        const int before = round.server->waits;
        round.Tick(2ms);  // the work is absorbed by the wait
        EXPECT_EQ(round.server->waits - before, c.waits);
        const auto tick = TickLength(c.polls);
        EXPECT_EQ(Us(round.pumps[0] - kStart), Us(tick));
        EXPECT_EQ(Us(round.pumps[1] - kStart), Us(2 * tick));
    }
}

TEST(RoundWaits, LateWakeUpsAndWorkDoNotStretchTheTicks)
{
    // Every wake-up 60 us late: the chain of deadlines holds the pace.
    Round round(10000, {});
    round.server->lateWake = 60us;
    for (int t = 0; t < 20; ++t) round.Tick(t % 3 == 0 ? 5ms : 0ns);
    const auto average = (round.pumps.back() - round.pumps.front()) / 19;
    EXPECT_EQ(Us(average), 100000);
}

// A quick tick whose polls fall on whole microseconds: 48 ms of slots of
// 20 us, 50 a millisecond, so that keymap queries (every millisecond) and
// raw events see an edge at the same poll.
constexpr long kQuick = 2400;

TEST(RoundWaits, AStallRestartsTheChainAndAPauseResumesTheTick)
{
    const auto tick = TickLength(kQuick);
    struct Case {
        const char* name;
        std::chrono::nanoseconds work;  // before the third tick
        std::chrono::nanoseconds next;  // how long it then lasts, work included
        std::chrono::nanoseconds then;  // and the one after it
    };
    const Case kCases[] = {
        {"work is absorbed by the tick's waits", 3ms, tick, tick},
        {"work longer than a tick is made up by the next", tick * 3 / 2, tick * 3 / 2, tick / 2},
        {"a stall of over two ticks restarts the chain", tick * 5 / 2, tick * 7 / 2, tick},
        {"a modal box of a second restarts it", 1s, 1s + tick, tick},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Round round(kQuick, {});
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
    Round paused(kQuick, {Press(kStart + tick * 3 / 2, vk::Escape)}, Kind::RawEvents, vk::Escape);
    paused.Tick();
    paused.Tick(0ns, -1, false);  // saw Escape: no pump
    paused.keys.Listen(false);
    EXPECT_EQ(Us(TestClock::now() - kStart), Us(2 * tick));
    TestClock::t += 5s;
    const TimePoint resumed = TestClock::now();
    paused.keys.Listen(true);
    paused.Tick();
    EXPECT_EQ(Us(paused.pumps.back() - resumed), Us(tick));
    paused.Tick();
    EXPECT_EQ(Us(paused.pumps.back() - paused.pumps[1]), Us(tick));
    EXPECT_EQ(paused.Seen(2), "1-2400");  // still held on resuming
}

// What the first polls after "Reprendre" read, for keys as a person
// presses them around a pause: the loop leaves after the polls of the tick
// that saw Escape, with no pump; time passes; the round enters again. On
// both live paths.
TEST(RoundWaits, AResumedRoundReadsTheKeysAsTheyAreWhenItResumes)
{
    const auto tick = TickLength(kQuick);
    const TimePoint pausedAt = kStart + 2 * tick;  // after the second tick's polls
    const TimePoint resumeAt = pausedAt + 3s;
    const TimePoint escape = kStart + tick * 3 / 2;  // pressed in the second tick
    struct Case {
        const char* name;
        std::vector<Edge> script;
        int vk;             // the key looked at
        bool qtRepeats;     // Qt's key events of it come during the pause, unflagged
        std::string first;  // the polls of the first resumed tick that see it
    };
    const Case kCases[] = {
        {"Escape held 0.08 s, let go in the pause",
         {Press(escape, vk::Escape), Release(escape + 80ms, vk::Escape)},
         vk::Escape,
         false,
         ""},
        {"Escape held 1 s, past the autorepeat delay",
         {Press(escape, vk::Escape), Release(escape + 1s, vk::Escape)},
         vk::Escape,
         true,
         ""},
        {"Escape tapped again during the pause",
         {Press(escape, vk::Escape), Release(escape + 150ms, vk::Escape),
          Press(pausedAt + 1s, vk::Escape), Release(pausedAt + 1s + 20ms, vk::Escape)},
         vk::Escape,
         true,
         ""},
        {"an arrow held at the pause and let go during it",
         {Press(kStart + 5ms), Press(escape, vk::Escape), Release(escape + 85ms, vk::Escape),
          Release(pausedAt + 500ms)},
         vk::Left,
         false,
         ""},
        {"an arrow still held at the resume acts at the first poll",
         {Press(escape, vk::Escape), Release(escape + 85ms, vk::Escape), Press(pausedAt + 500ms)},
         vk::Left,
         true,
         "1-2400"},
        {"Escape still held at the resume pauses again",
         {Press(escape, vk::Escape), Release(resumeAt + 10ms, vk::Escape)},
         vk::Escape,
         true,
         "1-500"},
    };
    for (const Kind kind : {Kind::RawEvents, Kind::KeymapQueries}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) +
                         (kind == Kind::RawEvents ? ", raw events" : ", keymap queries"));
            Round round(kQuick, c.script, kind, c.vk);
            ASSERT_TRUE(round.window.Active());
            round.Tick();
            round.Tick(0ns, -1, false);  // Escape seen: the loop leaves, unpumped
            ASSERT_TRUE(round.escaped[1]) << "Escape not seen before the pause";
            round.keys.Listen(false);
            // The pause: the main loop runs, Qt delivers the keys' events.
            if (c.qtRepeats)
                for (int i = 0; i < 3; ++i) {
                    const auto qtKey = c.vk == vk::Escape ? Qt::Key_Escape : Qt::Key_Left;
                    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
                    QCoreApplication::sendEvent(round.window.Window()->windowHandle(), &press);
                }
            TestClock::t = resumeAt;
            round.keys.Listen(true);
            round.Tick();
            EXPECT_EQ(round.Seen(2), c.first);
        }
    }
}

// A box in the middle of a round (the leaving dialog): Escape pressed to
// answer it is the box's, even held on after the box is gone; pressed
// again, it is the round's.
TEST(RoundWaits, AKeyPressedIntoABoxIsTheBoxs)
{
    const auto tick = TickLength(kQuick);
    const TimePoint boxAt = kStart + tick;  // in the first tick's pump
    const TimePoint answered = boxAt + 2s;
    const TimePoint again = answered + tick + 10ms;  // at the next tick's poll 501
    for (const Kind kind : {Kind::RawEvents, Kind::KeymapQueries}) {
        SCOPED_TRACE(kind == Kind::RawEvents ? "raw events" : "keymap queries");
        Round round(kQuick,
                    {Press(answered - 1ms, vk::Escape), Release(answered + 5ms, vk::Escape),
                     Press(again, vk::Escape)},
                    kind, vk::Escape);
        ASSERT_TRUE(round.window.Active());
        round.Tick();
        round.keys.Box(true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(round.window.Window()->windowHandle(), &press);
        TestClock::t = answered;
        round.keys.Box(false);
        round.Tick();
        round.Tick();
        EXPECT_EQ(round.Seen(1), "") << "the box's Escape, still held";
        EXPECT_EQ(round.Seen(2), "501-2400") << "Escape pressed again";
    }
    // A box over a box (the session's end over the leaving dialog): once
    // the inner one is answered, the outer one still holds the round, and
    // the Escape that answers it is its own.
    for (const Kind kind : {Kind::RawEvents, Kind::KeymapQueries}) {
        SCOPED_TRACE(kind == Kind::RawEvents ? "box over a box, raw events"
                                             : "box over a box, keymap queries");
        Round round(kQuick,
                    {Press(answered - 1ms, vk::Escape), Release(answered + 5ms, vk::Escape)}, kind,
                    vk::Escape);
        ASSERT_TRUE(round.window.Active());
        round.Tick();
        const int listens = round.server->listens;
        round.keys.Box(true);
        round.keys.Box(true);
        round.keys.Box(false);
        EXPECT_EQ(round.server->listens, listens) << "the round listened under the outer box";
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(round.window.Window()->windowHandle(), &press);
        TestClock::t = answered;
        round.keys.Box(false);
        round.Tick();
        EXPECT_EQ(round.Seen(1), "") << "the outer box's Escape paused the round";
    }
    {
        SCOPED_TRACE("key events only (Wayland)");
        Round round(kQuick, {}, Kind::RawEvents, vk::Escape);
        round.keys.Use(nullptr, kScripted);
        round.server = nullptr;  // deleted by Use
        round.keys.Listen(true);
        QWindow* window = round.window.Window()->windowHandle();
        const auto send = [window](QEvent::Type type) {
            QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &key);
        };
        round.Tick();
        round.keys.Box(true);  // Escape tapped in a box, then pressed to answer one
        send(QEvent::KeyPress);
        send(QEvent::KeyRelease);
        round.keys.Box(false);
        round.Tick();
        round.keys.Box(true);
        send(QEvent::KeyPress);
        round.keys.Box(false);
        round.Tick();
        send(QEvent::KeyRelease);
        round.Tick();
        send(QEvent::KeyPress);
        round.Tick();
        EXPECT_EQ(round.Seen(1), "") << "Escape tapped in the box";
        EXPECT_EQ(round.Seen(2), "") << "the box's Escape, still held";
        EXPECT_EQ(round.Seen(3), "") << "the box's Escape, let go";
        EXPECT_EQ(round.Seen(4), "1-2400") << "Escape pressed again";
    }
}

// The leaving question answered with Escape, still held as the round goes
// on; Escape let go, then tapped again in the same tick, a few polls
// later: a new press after a release is a new press, wherever the first
// one went, whether the polls between are made or skipped (the round skips
// an even number at a time: the release and the tap at either parity).
TEST(RoundWaits, ATapAfterABoxCountsWhetherThePollsBetweenAreMadeOrSkipped)
{
    // Slots of 20 us: the release and the tap fall inside them.
    constexpr long kPolls = 2400;
    constexpr auto kSlot = PollSlot(kPolls);
    const std::string all = "-" + std::to_string(kPolls);
    const TimePoint answered = kStart + kPolls * kSlot + 2s;
    for (const bool skipping : {false, true}) {
        for (const long release : {500, 501}) {
            for (const long between : {0, 1, 2, 3, 4}) {
                SCOPED_TRACE(std::string(skipping ? "skipping" : "every poll") +
                             ", let go after poll " + std::to_string(release) + ", " +
                             std::to_string(between) + " polls between the release and the tap");
                const TimePoint letGo = answered + (release - 1) * kSlot + 3us;
                const TimePoint tap = letGo + between * kSlot + 2us;
                Round round(kPolls,
                            {Press(answered - 1ms, vk::Escape), Release(letGo, vk::Escape),
                             Press(tap, vk::Escape), Release(tap + 40ms, vk::Escape)},
                            Kind::RawEvents, vk::Escape);
                ASSERT_TRUE(round.window.Active());
                round.skipping = skipping;
                round.Tick();
                round.keys.Box(true);
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(round.window.Window()->windowHandle(), &press);
                TestClock::t = answered;
                round.keys.Box(false);
                round.Tick();
                EXPECT_EQ(round.Seen(1), std::to_string(release + 1 + between) + all);
            }
        }
    }
    // The keymap tells the tap at the first query after it, once a query
    // saw the release.
    Round round(kPolls,
                {Press(answered - 1ms, vk::Escape), Release(answered + 5003us, vk::Escape),
                 Press(answered + 7003us, vk::Escape)},
                Kind::KeymapQueries, vk::Escape);
    round.skipping = true;
    round.Tick();
    round.keys.Box(true);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(round.window.Window()->windowHandle(), &press);
    TestClock::t = answered;
    round.keys.Box(false);
    round.Tick();
    // The query of 8 ms is the moment of that poll.
    EXPECT_EQ(round.Seen(1), std::to_string(8ms / kSlot + 1) + all) << "keymap queries, skipping";
}

// Shows a main window, waits until it is active, then handles what the
// window before left behind: the round must not lose its focus (and the
// keys with it) to a late event of an earlier window.
bool ShowSettled(Form1Window& form)
{
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return false;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return form.isActiveWindow();
}

// Answers any box that comes up in a round and keeps what it said: a box
// would otherwise wait for a player, and the test with it.
class BoxGuard {
public:
    BoxGuard()
    {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                said_ += "\"" + box->windowTitle().toStdString() + "\" " +
                         box->text().toStdString() + "; ";
                box->done(0);
            }
        });
        timer_.start();
    }
    const std::string& Said() const { return said_; }

private:
    QTimer timer_;
    std::string said_;
};

// The whole round on the real services: Escape held as long as a person
// holds it pauses the round once, and one "Reprendre" goes on until the
// next Escape, the scripted one that stops the test. Nobody steers, and the
// worms start where chance puts them: a worm that starts facing an edge may
// die before the last Escape (a box, about one round in four hundred). Such
// a round tells nothing, and another is played, five at most.
TEST(RoundWaits, OneReprendreResumesTheRoundAfterEscapeHeldAsAPersonHoldsIt)
{
    for (const Kind kind : {Kind::RawEvents, Kind::KeymapQueries}) {
        for (const auto hold : {80ms, 150ms, 400ms, 1000ms}) {
            SCOPED_TRACE(std::string(kind == Kind::RawEvents ? "raw events" : "keymap queries") +
                         ", Escape held " + std::to_string(hold.count()) + " ms");
            std::string over;  // what the boxes of the rounds over by themselves said
            bool judged = false;
            for (int round = 1; round <= 5 && !judged; ++round) {
                Form1Window form;
                ASSERT_TRUE(ShowSettled(form));
                const BoxGuard guard;
                QtWindowServices& ws = form.services();
                Game& game = form.game();
                ws.SetValue(Ctl::Option2, 1);  // two players, "Sans murs"
                game.Option2_Click();
                ws.SetValue(Ctl::HScroll1, 1000);
                const auto tick = TickLength(1000);
                TestClock::t = kStart;
                // Escape in the third tick; the round pauses at its end, while
                // Escape is still down; "Reprendre" 2 s later; Escape again in
                // the sixth tick after it.
                const TimePoint resumeAt = kStart + 2s;
                ws.Keys().Use(
                    std::make_unique<ScriptedServer>(
                        kind, std::vector<Edge>{Press(kStart + tick * 5 / 2, vk::Escape),
                                                Release(kStart + tick * 5 / 2 + hold, vk::Escape),
                                                Press(resumeAt + tick * 11 / 2, vk::Escape),
                                                Release(resumeAt + 8 * tick, vk::Escape)}),
                    kScripted);
                const auto before = ws.TicksEnded();
                game.Command1_Click();
                if (!guard.Said().empty()) {
                    over += guard.Said();
                    continue;
                }
                ASSERT_EQ(ws.Caption(Ctl::Command1), "Reprendre") << "Escape did not pause";
                EXPECT_EQ(ws.TicksEnded() - before, 2);  // the third tick ends unpumped
                TestClock::t = resumeAt;
                const auto resumed = ws.TicksEnded();
                game.Command1_Click();
                if (!guard.Said().empty()) {
                    over += guard.Said();
                    continue;
                }
                EXPECT_EQ(ws.Caption(Ctl::Command1), "Reprendre");
                EXPECT_EQ(ws.TicksEnded() - resumed, 5)
                    << "ticks between \"Reprendre\" and the next Escape";
                EXPECT_FALSE(ws.Keys().Listening()) << "a paused round still listens";
                judged = true;
            }
            EXPECT_TRUE(judged) << "five rounds over by themselves before the last Escape: "
                                << over;
        }
    }
}

TEST(PressLedger, AKeymapPressIsCountedOnceWhicheverWayItComes)
{
    using Ledger = PressLedger<TestClock>;
    const TimePoint t0 = kStart;
    {
        SCOPED_TRACE("seen by a poll, its event two pumps later is not counted again");
        Ledger ledger;
        ledger.Seen(2, t0);
        ledger.Expire(t0 + 100ms);
        ledger.Expire(t0 + 200ms);
        EXPECT_FALSE(ledger.Counted(3));  // another key
        EXPECT_TRUE(ledger.Counted(2));
        EXPECT_FALSE(ledger.Counted(2));  // a second press of it counts
    }
    {
        SCOPED_TRACE("a press whose event never comes is forgotten");
        Ledger ledger;
        ledger.Seen(1, t0);
        ledger.Expire(t0 + Ledger::kKeep + 1ms);
        EXPECT_EQ(ledger.Size(), 0u);
        EXPECT_FALSE(ledger.Counted(1));
    }
}

// The real services: the round's pump ends each tick for the pacer, and
// the speed bar tells it how far a poll may wait and how long its slot
// is. A tick with no key is then one wait to its end; not knowing the
// tick's length, a poll would wait a millisecond at most, 35 times in a
// tick of 500 polls.
TEST(RoundWaits, TheServicesPumpEndsEachTickAndTheBarSetsItsLength)
{
    Form1Window form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QtWindowServices& ws = form.services();
    TestClock::t = kStart;
    auto owned = std::make_unique<ScriptedServer>(Kind::RawEvents, std::vector<Edge>{});
    ScriptedServer& server = *owned;
    ws.Keys().Use(std::move(owned), kScripted);
    ws.ListenToKeys(true);
    struct Bar {
        int value;
        long long us;  // its tick
    };
    for (const Bar b : {Bar{500, 35000}, Bar{3000, 52104}, Bar{12000, 120000}}) {
        const int bar = b.value;
        SCOPED_TRACE("the bar at " + std::to_string(bar));
        ws.SetValue(Ctl::HScroll1, bar);
        ws.DoEvents();
        // The first tick takes up what the short one before it left; the
        // second is whole.
        const long ticks[] = {bar, bar, 37};
        for (int t = 0; t < 3; ++t) {
            const int waits = server.waits;
            const TimePoint start = TestClock::now();
            for (long p = 0; p < ticks[t]; ++p) ws.EndPoll();
            ws.DoEvents();
            EXPECT_EQ(ws.Pacer().PollsLastTick(), ticks[t]);
            if (t != 1) continue;
            EXPECT_EQ(server.waits - waits, 1);
            EXPECT_EQ(Us(TestClock::now() - start), b.us);
        }
    }
    ws.ListenToKeys(false);
}

// --- a key held answers the window it went down in

// A window that counts the Return presses it is given.
class Counting : public QWidget {
public:
    int returns = 0;

protected:
    void keyPressEvent(QKeyEvent* key) override { returns += key->key() == Qt::Key_Return; }
};

// Return pressed on a window that closes at the press (the presentation
// window, a box), then pressed on the window that comes: a release that
// went nowhere holds no key for ever, and a key still held never presses
// what comes behind, even by a repeat Qt left unflagged.
TEST(HeldKeys, AKeyLetGoWhileItsWindowClosedIsPressedAgainAndOneHeldIsNot)
{
    GuardHeldKeys();
    struct Case {
        const char* name;
        bool downAtClose;  // the server has Return down when the window goes
        bool downAtFront;  // and when the next one comes to the front
        int returns;       // the presses the window behind takes
    };
    const Case kCases[] = {
        {"a tap whose release went to the closed window", false, false, 1},
        {"a release between the close and the next window", true, false, 1},
        {"Return held on through the window's close", true, true, 0},
    };
    bool down = false;
    SetKeyDownQuery([&](quint32 code) { return std::optional<bool>(code == 36 && down); });
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QWidget first;
        first.show();
        first.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
        const auto send = [](QWidget& to, QEvent::Type type) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, 36, 0, 0);
            QCoreApplication::sendEvent(to.windowHandle(), &key);
        };
        down = true;
        send(first, QEvent::KeyPress);
        down = c.downAtClose;  // the release, if any, reaches no window of ours
        first.hide();
        down = c.downAtFront;
        Counting behind;
        behind.setFocusPolicy(Qt::StrongFocus);
        behind.show();
        behind.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&behind));
        behind.setFocus();
        down = true;
        send(behind, QEvent::KeyPress);  // a new press, or an unflagged repeat
        EXPECT_EQ(behind.returns, c.returns);
        send(behind, QEvent::KeyRelease);
        down = false;
        send(behind, QEvent::KeyPress);
        send(behind, QEvent::KeyRelease);
        EXPECT_EQ(behind.returns, c.returns + 1) << "a press after the release";
    }
    SetKeyDownQuery({});
}

// --- the one record every device's keys enter

// The record and the key codes' entrance, step by step: each step gives
// edges or a keymap's answer, then a poll at `at`, which must read `held`
// and `pressed` (the game keys by index, as "0 5").
TEST(KeyRecord, EveryDeviceIsReadAtThePollsMomentAndAPressCountsOnce)
{
    using Record = KeyRecord<TestClock>;
    using Codes = KeyCodeEntrance<TestClock>;
    const TimePoint t0 = kStart;
    const auto bits = [](const KeyBits& b) {
        std::string out;
        for (std::size_t k = 0; k < kKeys; ++k)
            if (b[k]) out += (out.empty() ? "" : " ") + std::to_string(k);
        return out;
    };
    struct Step {
        const char* what;
        std::vector<Codes::Edge> codes;   // the server's, by key code
        std::vector<Record::Edge> edges;  // events' and controllers'
        TimePoint at;                     // the poll's moment
        std::string held, pressed;        // all devices together
    };
    // Key code 113 is game key 0 (Left), 9 and 66 are both game key 4.
    const std::vector<std::vector<int>> codes{{113}, {}, {}, {}, {9, 66}};
    const Step steps[] = {
        {"an edge after the poll's moment waits", {{t0 + 5us, 113, true}}, {}, t0, "", ""},
        {"seen at its moment", {}, {}, t0 + 5us, "0", "0"},
        {"held on: no new press", {{t0 + 6us, 113, true}}, {}, t0 + 10us, "0", ""},
        {"a tap between polls counts once",
         {},
         {{t0 + 11us, 6, Device::Pads, true}, {t0 + 12us, 6, Device::Pads, false}},
         t0 + 20us,
         "0",
         "6"},
        {"two codes of one key: held while either is",
         {{t0 + 21us, 9, true}, {t0 + 22us, 66, true}, {t0 + 23us, 9, false}},
         {},
         t0 + 30us,
         "0 4",
         "4"},
        {"devices hold a key apart",
         {{t0 + 31us, 66, false}},
         {{t0 + 31us, 4, Device::Events, true}},
         t0 + 40us,
         "0 4",
         "4"},
        {"edges that came out of order are applied in order",
         {{t0 + 45us, 113, false}},
         {{t0 + 42us, 0, Device::Pads, true}, {t0 + 44us, 0, Device::Pads, false}},
         t0 + 50us,
         "4",
         "0"},
        {"a press already counted is held, not pressed",
         {},
         {{t0 + 51us, 1, Device::Events, true, false}},
         t0 + 60us,
         "1 4",
         ""},
    };
    Record record;
    Codes server(record);
    server.SetCodes(codes, t0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        for (const auto& e : s.codes) server.Arrive(e);
        for (const auto& e : s.edges) record.Arrive(e);
        record.Advance(s.at);
        KeyBits held, pressed;
        for (Device d : {Device::Server, Device::Events, Device::Pads}) {
            held |= record.Held(d);
            pressed |= record.Pressed(d);
        }
        EXPECT_EQ(bits(held), s.held);
        EXPECT_EQ(bits(pressed), s.pressed);
        for (std::size_t k = 0; k < kKeys; ++k) record.Read(k);
    }
    // A keymap answer is a set of edges at its moment; the start of
    // listening takes the keys held at once and drops what was queued.
    std::bitset<Codes::kCodes> keymap;
    keymap[113] = true;
    server.Answer(t0 + 70us, keymap);
    EXPECT_EQ(record.NextEdgeAfter(t0 + 60us), t0 + 70us);
    record.Advance(t0 + 69us);
    EXPECT_FALSE(record.Held(Device::Server)[0]) << "an answer was read before it was asked";
    record.Advance(t0 + 70us);
    EXPECT_TRUE(record.Held(Device::Server)[0]);
    server.Arrive({t0 + 80us, 113, false});
    keymap.reset();
    keymap[66] = true;
    server.Reset(keymap);
    EXPECT_EQ(bits(record.Held(Device::Server)), "4");
    EXPECT_EQ(record.NextEdgeAfter(t0), TimePoint::max()) << "a queued release survived the start";
    // A layout switch that moves Escape off a held key lets it go then.
    server.SetCodes({{113}, {}, {}, {}, {9}}, t0 + 90us);
    record.Advance(t0 + 90us);
    EXPECT_EQ(bits(record.Held(Device::Server)), "");
}

// The polls a round skips read what the poll before them read: the real
// key state and pacer on a scripted server, each random script played
// twice, once reading every poll and once skipping as the round does
// (after each poll, the polls known to read alike), with work and stalls
// between the ticks, late wake-ups, Qt's key events at the pumps, keys at
// places the player chose, and a round's interruptions: a box answered by
// a key held on after it (let go and tapped again soon after), a pause, the
// game in the background for a tick. Every poll must read alike in both.
TEST(RoundWaits, ASkippedPollReadsWhatEveryPollWouldHaveRead)
{
    using Reading = std::array<std::int16_t, kKeys>;
    using std::chrono::microseconds;
    constexpr long kPolls = 1000;  // slots of 38.421 us: moments off the microsecond
    constexpr int kTicks = 100;
    constexpr auto kSlot = PollSlot(kPolls);
    constexpr auto kTick = TickLength(kPolls);
    enum class Between { Nothing, Box, Pause, Background };
    struct Interlude {
        Between what = Between::Nothing;
        int vk = vk::Escape;               // the key that answers the box
        microseconds away{};               // how long the box, the pause or the tick
        microseconds letGo{};              // after the box, when the key is let go
        std::chrono::nanoseconds again{};  // and then pressed again
    };
    struct Run {
        std::vector<Reading> polls;
        long made = 0;
    };
    const auto play = [](Kind kind, const std::vector<Edge>& script,
                         const std::vector<microseconds>& work,
                         const std::vector<Interlude>& between, const KeyPlaces& places,
                         std::chrono::nanoseconds late, bool skip) {
        Round round(kPolls, script, kind);
        round.keys.SetPlaces(places);
        round.server->lateWake = late;
        round.server->qtEvents = true;
        round.skipping = skip;
        QWidget* window = round.window.Window();
        for (int t = 0; t < kTicks; ++t) {
            TestClock::t += work[static_cast<std::size_t>(t)];
            const Interlude& i = between[static_cast<std::size_t>(t)];
            switch (i.what) {
                case Between::Nothing:
                    round.Tick();
                    break;
                case Between::Box: {
                    round.Tick();
                    // The box takes the key's press; the round reads again
                    // with it held.
                    round.keys.Box(true);
                    const TimePoint at = TestClock::now();
                    round.server->Add({Press(at + 1us, i.vk)});
                    TestClock::t = at + 1us;
                    round.server->Pump(window);
                    TestClock::t = at + i.away;
                    round.keys.Box(false);
                    const TimePoint answered = TestClock::now();
                    round.server->Add({Release(answered + i.letGo, i.vk),
                                       Press(answered + i.letGo + i.again, i.vk),
                                       Release(answered + i.letGo + i.again + 30ms, i.vk)});
                    break;
                }
                case Between::Pause:
                    round.Tick(0ns, -1, false);  // the tick that saw Escape, unpumped
                    round.keys.Listen(false);
                    TestClock::t += i.away;
                    round.server->Pump(window);
                    round.keys.Listen(true);
                    break;
                case Between::Background: {
                    // Another program takes the focus for a tick; its keys
                    // are not the game's. Back at the pump.
                    QEvent away(QEvent::ApplicationDeactivate);
                    QCoreApplication::sendEvent(qApp, &away);
                    round.server->qtEvents = false;
                    round.Tick(i.away);
                    round.server->qtEvents = true;
                    break;
                }
            }
        }
        return Run{round.reads, round.made};
    };
    long made = 0, total = 0;
    for (const Kind kind : {Kind::RawEvents, Kind::KeymapQueries}) {
        for (unsigned seed = 1; seed <= 10; ++seed) {
            std::mt19937 random(seed);
            const auto pick = [&](long n) {
                return std::uniform_int_distribution<long>(0, n - 1)(random);
            };
            // Keys as people and their machines press them: held a while,
            // tapped for less than a slot, mashed, at a poll's very moment.
            std::vector<Edge> script;
            std::array<bool, kKeys> down{};
            // Twice the ticks' span: the boxes and pauses take time too.
            const long span = (2 * kTicks + 4) * kTick / 1us;  // in microseconds
            for (int e = 0; e < 400; ++e) {
                const auto k = static_cast<std::size_t>(pick(kKeys));
                TimePoint at = kStart + microseconds(pick(span));
                if (pick(4) == 0) at = kStart + pick(2 * kTicks * kPolls) * kSlot;  // on a moment
                script.push_back({at, kGameKeys[k], !down[k]});
                down[k] = !down[k];
                if (pick(3) == 0) {  // a tap
                    script.push_back({at + microseconds(1 + pick(9)), kGameKeys[k], !down[k]});
                    down[k] = !down[k];
                }
            }
            std::vector<microseconds> work;
            std::vector<Interlude> between;
            for (int t = 0; t < kTicks; ++t) {
                // Now and then a stall of over two ticks, which restarts the chain.
                work.emplace_back(pick(20) == 0 ? 5 * kTick / 2 / 1us + pick(10000) : pick(3000));
                Interlude i;
                if (pick(8) == 0) {
                    i.what = static_cast<Between>(1 + pick(3));
                    i.vk = kGameKeys[static_cast<std::size_t>(pick(kKeys))];
                    i.away = microseconds(20000 + pick(200000));
                    i.letGo = microseconds(pick(15000));
                    // A few slots, at a poll's moment or between two.
                    i.again = pick(2) == 0 ? (1 + pick(8)) * kSlot
                                           : std::chrono::nanoseconds(microseconds(1 + pick(90)));
                }
                between.push_back(i);
            }
            // The player moved some of the eight keys.
            KeyPlaces places = KeyPlaces::Defaults();
            for (int n = pick(4); n > 0; --n)
                places.Bind(kPlayers[static_cast<std::size_t>(pick(2))],
                            kWays[static_cast<std::size_t>(pick(4))],
                            static_cast<int>(10 + pick(50)));
            const auto late = microseconds(pick(80));
            const std::string what =
                std::string(kind == Kind::RawEvents ? "raw events" : "keymap queries") + ", seed " +
                std::to_string(seed);
            const Run every = play(kind, script, work, between, places, late, false);
            const Run skipping = play(kind, script, work, between, places, late, true);
            ASSERT_EQ(every.polls.size(), skipping.polls.size()) << what;
            for (std::size_t p = 0; p < every.polls.size(); ++p) {
                if (every.polls[p] == skipping.polls[p]) continue;
                std::ostringstream keys;
                for (std::size_t k = 0; k < kKeys; ++k)
                    keys << ' ' << every.polls[p][k] << '/' << skipping.polls[p][k];
                std::ostringstream interludes;
                for (std::size_t t = 0; t < between.size(); ++t)
                    if (between[t].what != Between::Nothing)
                        interludes << " tick " << t + 1 << ":" << static_cast<int>(between[t].what);
                FAIL() << what << ": tick " << p / kPolls + 1 << ", poll " << p % kPolls + 1
                       << " read (every poll / skipping):" << keys.str()
                       << "; between ticks (1 box, 2 pause, 3 background):" << interludes.str();
            }
            made += skipping.made;
            total += every.made;
        }
    }
    // Most polls read alike: were none skipped, this would prove nothing.
    EXPECT_LT(made * 2, total) << made << " of " << total << " polls made";
}

}  // namespace
}  // namespace zz
