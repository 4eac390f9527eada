// The nine keys the game polls, read live. A key is hit when it is down or
// was pressed since it was last read. On X11 "down" comes from the server's
// keymap, asked at most once per query interval; an application-wide event
// filter latches every press, so a tap too short for the keymap is still
// seen once the event pump has delivered it. Where there is no keymap to
// ask (offscreen, Wayland), the filter alone tracks presses and releases.
// The keymap and the filter agree on which key is which: on X11 both go by
// the key codes that type the game's letters in the layout active now.
// Keys count only while a window of the game is active.
#pragma once

#include <QObject>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/WindowServices.h"

class QKeyEvent;

namespace zz {

class X11Keymap;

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
    bool Due(Clock::time_point now) const { return !asked_ || now - last_ >= Interval(); }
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
    explicit KeyState(QObject* parent = nullptr);
    ~KeyState() override;

    std::int16_t Read(int vkCode);
    // Called after every event pump: presses the keymap saw have had their
    // key events delivered by now, and the next poll asks the keymap afresh,
    // so that it is never older than the events just delivered.
    void AfterPump();

    bool HasKeymap() const { return keymap_ != nullptr; }
    void SetQueryInterval(std::chrono::nanoseconds interval) { throttle_.SetInterval(interval); }
    // Sends what is buffered on the X connection (nothing off X11).
    void SyncDisplay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool GameActive();
    void Forget();
    void Refresh();
    int IndexOfEvent(const QKeyEvent& key);
    void LogKeys();

    static constexpr std::size_t kKeys = kGameKeys.size();
    std::unique_ptr<X11Keymap> keymap_;
    QueryThrottle throttle_;
    int keysLogged_ = -1;                     // the keymap's generation the log has shown
    std::array<bool, kKeys> keymapDown_{};    // the keymap's last answer
    std::array<int, kKeys> keymapPresses_{};  // presses it saw since the last pump
    std::array<bool, kKeys> eventDown_{};     // pressed and not released, by events
    std::array<bool, kKeys> latched_{};       // pressed since the key was last read
};

}  // namespace zz
