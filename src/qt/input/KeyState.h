// The nine keys the game polls, read live, and the waits between polls.
//
// How a poll reads the keys: a key is hit when it is down at the poll's
// moment or was pressed since it was last read. On X11 "down" comes from
// the X server over the game's own connection (X11Keyboard): raw key
// events, each stamped with the moment it reached the game, or, without
// XInput 2, the keymap asked at most once per query interval. Beside it an
// application-wide event filter latches every press, so a tap no poll saw
// down is still seen once the event pump has delivered it, and a press a
// poll saw is not counted again when its event comes (PressLedger). Where
// there is no X server to ask (offscreen, Wayland), the filter alone
// tracks presses and releases. Keys count only while a window of the game
// is active.
//
// When the round waits: the pacer (PollPacer.h) runs at once every poll
// whose moment is known not to see a change, then waits in Reach: for the
// next raw event or the end of the tick; for the next keymap query's
// moment; or, with events only, for the end of the tick. Never longer than
// the tick, never spinning.
#pragma once

#include <QObject>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/WindowServices.h"
#include "qt/input/KeyHistory.h"

class QKeyEvent;

namespace zz {

class X11Keyboard;

inline constexpr std::array<int, 9> kGameKeys{vk::Left, vk::Up, vk::Right, vk::Down, vk::Escape,
                                              vk::Q,    vk::Z,  vk::D,     vk::S};

// A server round trip costs tens of microseconds, a poll only ten. A slower
// server is asked less often: at most an eighth of the time goes to asking.
inline constexpr std::chrono::microseconds kKeymapQueryInterval{1000};

// When the keymap is asked next. On a slow link to the server (a remote
// display) it is asked less often, so that the round trips never take more
// than an eighth of the time; the log says when that starts and ends.
class QueryThrottle {
public:
    using Clock = std::chrono::steady_clock;
    void SetInterval(std::chrono::nanoseconds interval) { base_ = interval; }
    bool Due(Clock::time_point now) const { return now >= NextDue(); }
    // The first moment the next query is due.
    Clock::time_point NextDue() const
    {
        return asked_ ? last_ + std::chrono::duration_cast<Clock::duration>(Interval())
                      : Clock::time_point::min();
    }
    // A query began at `start` and took `roundTrip`.
    void Asked(Clock::time_point start, std::chrono::nanoseconds roundTrip);
    std::chrono::nanoseconds Interval() const;
    // The next query is due at once.
    void Renew() { asked_ = false; }

private:
    std::chrono::nanoseconds base_ = kKeymapQueryInterval;
    std::chrono::nanoseconds roundTrip_{0};
    Clock::time_point last_{};
    bool asked_ = false;
    bool slowedSaid_ = false;  // what the log said last
    Clock::time_point said_{};
};

class KeyState : public QObject {
public:
    using Clock = std::chrono::steady_clock;

    explicit KeyState(QObject* parent = nullptr);
    ~KeyState() override;

    std::int16_t Read(int vkCode);
    // Called after every event pump: the next poll reads the keys afresh,
    // never older than the events just delivered.
    void AfterPump();

    // The pacer's side (see PollPacer.h).
    Clock::time_point Reach(Clock::time_point moment, Clock::time_point horizon,
                            Clock::time_point now);
    void SetMoment(Clock::time_point moment);

    // Whether the keys are read live from an X server.
    bool HasKeymap() const { return x11_ != nullptr; }
    void SetQueryInterval(std::chrono::nanoseconds interval) { throttle_.SetInterval(interval); }
    // Sends what is buffered for the X server (nothing off X11).
    void FlushDisplay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Live { None, RawEvents, Keymap };
    bool Active();
    void Forget();
    void Refresh(Clock::time_point now);
    void Ask(Clock::time_point until);
    void TakeLive(Clock::time_point at);
    int IndexOfEvent(const QKeyEvent& key);
    void LogKeys();

    static constexpr std::size_t kKeys = kGameKeys.size();
    std::unique_ptr<X11Keyboard> x11_;
    Live live_ = Live::None;
    QueryThrottle throttle_;
    bool unansweredSaid_ = false;                   // the log told of a query left unanswered
    int keysLogged_ = -1;                           // the generation of keys the log has shown
    bool fresh_ = false;                            // live readings are this poll's
    int takenGeneration_ = -1;                      // the layout they were read in
    bool activeKnown_ = false;                      // active_ holds since the last event
    bool active_ = false;                           // a window of the game is active
    std::array<bool, kKeys> liveDown_{};            // held at the poll's moment, by the server
    std::array<std::uint32_t, kKeys> livePress_{};  // and the server's time of the press
    std::array<bool, kKeys> eventDown_{};           // pressed and not released, by events
    std::array<bool, kKeys> latched_{};             // pressed since the key was last read
    PressLedger<Clock> ledger_;                     // presses polls saw, awaiting their events
};

}  // namespace zz
