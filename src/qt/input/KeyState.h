// The nine keys the game polls, read live, and the waits between polls:
// the rules of listening around the one record of the keys (KeyRecord.h,
// which also says what moment a poll reads).
//
// Which device a poll reads. On X11 the X server over the game's own
// connection (X11Keyboard): raw key events tell every press and release,
// each stamped with the moment it reached the game, so a tap between two
// polls counts once from that one stream. Without XInput 2 the keymap is
// asked at most once per query interval; it tells what is held, and the
// presses it missed come from the key events (a press a query saw is not
// counted again when its event comes: PressLedger). Where there is no X
// server to ask (offscreen, Wayland), and whenever the server is not
// listened to, the key events alone tell the keys. A press of a key
// already down, an autorepeat flagged or not, is no new press.
//
// When the keys are read live: only while a round runs (the game says so
// through Listen) with a window of the game active. A round that pauses,
// ends or shows a box stops listening; one that starts or resumes starts
// again from the keys held at that moment, and a press made meanwhile is
// forgotten: the first poll after "Reprendre" reads the keys as they are.
//
// Game controllers (Gamepads.h) press the same keys: a key is down when
// the keyboard or a controller holds it at the poll's moment, and pressed
// when either pressed it since it was last read. They are read only while
// the round listens, and a controller's edge wakes the round's wait as a
// raw key event does.
//
// When the round waits: the pacer (PollPacer.h) knows how far ahead no
// key changes; the polls up to there are made at once, or skipped by the
// round where NextPollReadsAlike says they would read what the last one
// read and change nothing (one rule, PollOf, for a poll and for the skip).
// Then it waits in Reach: for the next raw event or the end of the tick;
// for the next keymap query's moment; or, with events only, for the end of
// the tick. Never longer than the tick, never spinning, and never past an
// edge the record holds.
#pragma once

#include <QObject>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/WindowServices.h"
#include "qt/input/KeyRecord.h"
#include "qt/input/KeySource.h"
#include "qt/input/ScreenInhibit.h"
#include "qt/input/Waits.h"

class QKeyEvent;
class QSocketNotifier;

namespace zz {

class Gamepads;

// A server round trip costs tens of microseconds, a poll ten at the least
// (PollSlot). A slower server is asked less often: at most an eighth of the
// time goes to asking.
inline constexpr std::chrono::microseconds kKeymapQueryInterval{1000};

// When the keymap is asked next. On a slow link to the server (a remote
// display) it is asked less often, so that the round trips never take more
// than an eighth of the time; the log says when that starts and ends.
class QueryThrottle {
public:
    using Clock = std::chrono::steady_clock;
    // The first moment the next query is due.
    Clock::time_point NextDue() const
    {
        return asked_ ? last_ + std::chrono::duration_cast<Clock::duration>(Interval())
                      : Clock::time_point::min();
    }
    // A query began at `start` and took `roundTrip`.
    void Asked(Clock::time_point start, std::chrono::nanoseconds roundTrip);
    std::chrono::nanoseconds Interval() const;

private:
    std::chrono::nanoseconds roundTrip_{0};
    Clock::time_point last_{};
    bool asked_ = false;
    bool slowedSaid_ = false;  // what the log said last
    Clock::time_point said_{};
};

// How KeyState reads the time and sleeps: the steady clock, or a script.
struct KeyClock {
    using Clock = std::chrono::steady_clock;
    Clock::time_point (*now)() = &Clock::now;
    void (*sleepUntil)(Clock::time_point) = &SleepUntil;
};

// The place a key event stands for: the X key code it tells, else (a test's
// synthetic event) the arrows at theirs and a letter where AZERTY has it.
int PlaceOfKeyEvent(const QKeyEvent& key);

class KeyState : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    // Reads the X server the game's windows are on, if any.
    explicit KeyState(QObject* parent = nullptr);
    ~KeyState() override;
    // Reads `source` (null: events only) on `clock` from now on: the tests'
    // scripted keyboard and time.
    void Use(std::unique_ptr<KeySource> source, KeyClock clock);
    // Reads `pads` beside the keyboard (null: none), in place of the
    // game's own controllers: the tests' virtual ones.
    void UsePads(Gamepads* pads);
    // The controllers read (null: none).
    Gamepads* Pads() const { return pads_; }
    // The desktop's screen-saver service, held while controllers play.
    ScreenInhibit& ScreenSaver() { return screenInhibit_; }

    std::int16_t Read(int vkCode);
    // Whether the next poll reads exactly what the last one read, as far as
    // the keys taken in up to its moment tell: no key went down or up, and
    // none was read as a press alone. (How long that lasts is the pacer's:
    // the keys are known not to change before the moment it reached.)
    bool NextPollReadsAlike();
    // Called after every event pump: the next poll reads the keys afresh,
    // never older than the events just delivered.
    void AfterPump();
    // A round's polls start or resume (true), or it pauses, ends or shows
    // a box (false).
    void Listen(bool on);
    bool Listening() const { return wanted_; }
    // A message box comes up (true) or goes (false); boxes are counted, one
    // may open over another. A round stands still under any; a key pressed into it is the box's
    // answer, and counts for the round only once it has been let go and pressed again.
    void Box(bool up);

    // The pacer's side (see PollPacer.h).
    Clock::time_point Now() const { return clock_.now(); }
    Clock::time_point Reach(Clock::time_point moment, Clock::time_point horizon,
                            Clock::time_point now);
    void SetMoment(Clock::time_point moment);
    // The moment the poll under way reads (a probe's check of the pace).
    Clock::time_point PollMoment() const { return moment_; }

    // The places of the eight ways, from the next poll on.
    void SetPlaces(const KeyPlaces& places);
    const KeyPlaces& Places() const { return places_; }
    // What the layout active now calls the key at a place: 0 where the
    // layout is not known (no X server) or has nothing there.
    Keysym NameSymbolAt(int keycode) const;
    // Whether the keyboard has a key at that place (false: not known).
    bool HasKey(int keycode) const;
    // Called whenever the names of the keys may have changed: a layout
    // switched or a new mapping, between rounds as they come, in a round at
    // its event pump; new places.
    void OnNamesChanged(std::function<void()> f) { namesChanged_ = std::move(f); }

    // Whether the keys are read live from an X server, which then also
    // tells the layout.
    bool HasLiveKeys() const { return source_ != nullptr; }
    // Sends what is buffered for the X server (nothing off X11).
    void FlushDisplay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Live { None, RawEvents, Keymap };
    bool Active();
    // What the keys taken in say of key `k`: held, and pressed since read.
    struct Look {
        bool down, pressed;
    };
    Look LookAt(std::size_t k) const;
    // What a poll of key `k` reads now, and what making it changes: the
    // mark of a key pressed into a box as it leaves it, the presses it
    // reads, everything forgotten in the background. Read applies it; the
    // skip asks it, so that a poll skipped is one that would change nothing.
    struct Poll {
        std::int16_t reads;
        bool spent;         // the box's mark after the poll
        bool takesPresses;  // the record holds presses of the key, which the poll reads
        bool forgets;       // in the background, with something to forget
    };
    Poll PollOf(std::size_t k, bool active) const;
    void Advance();
    std::int16_t ReadIndex(std::size_t k);
    void Forget();
    bool Forgotten() const;
    void ForgetPresses();
    // What may have changed when listening is looked at again: the round's
    // own state (a start, a pause, a box) or the focus.
    enum class Change { Round, Focus };
    void UpdateListening(Change change);
    void Ask(Clock::time_point until);
    Clock::time_point ReachSources(Clock::time_point moment, Clock::time_point horizon,
                                   Clock::time_point now);
    void DrainServer(Clock::time_point now);
    void Recode(Clock::time_point now);
    int IndexOfEvent(const QKeyEvent& key);
    void LogKeys();
    void TakeLayoutChanges();
    void NamesMayHaveChanged(bool surely);
    void UpdatePads();

    std::unique_ptr<KeySource> source_;
    KeyPlaces places_ = KeyPlaces::Defaults();
    std::unique_ptr<QSocketNotifier> layoutWatch_;  // the layout's changes between rounds
    std::function<void()> namesChanged_;
    int namedGeneration_ = -1;  // the keys' generation the names were told for
    KeyClock clock_;
    Live live_ = Live::None;
    KeyRecord<Clock> record_;              // the keys, every device's
    Clock::time_point moment_{};           // the next poll's
    Clock::time_point pumped_{};           // the last event pump
    KeySource::Entrance server_{record_};  // the X server's key codes into it
    int codesGeneration_ = -1;             // the layout the server's codes are of
    KeyBits eventsDown_;                   // key events' keys down, to tell repeats
    PressLedger<Clock> ledger_;            // presses keymap queries saw, awaiting events
    QueryThrottle throttle_;
    bool wanted_ = false;                         // a round's polls are on
    int boxes_ = 0;                               // message boxes up, one over another
    bool listening_ = false;                      // and the source tells the keys
    bool unansweredSaid_ = false;                 // the log told of a query left unanswered
    int keysLogged_ = -1;                         // the generation of keys the log has shown
    bool activeKnown_ = false;                    // active_ holds since the last event
    bool active_ = false;                         // a window of the game is active
    KeyBits spent_;                               // pressed into a box, not let go since
    Gamepads* pads_ = nullptr;                    // the controllers read
    bool padsOn_ = false;                         // they are read: the round listens, active
    ScreenInhibit screenInhibit_;                 // the desktop's screen-saver service
    std::chrono::milliseconds screenEvery_{};     // how often the screen saver is reset
    Clock::time_point screenAt_{};                // when it was last
    std::array<std::int16_t, kKeys> lastRead_{};  // what the last poll read
};

}  // namespace zz
