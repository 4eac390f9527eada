// Game controllers, through SDL 2's game-controller API (its database maps
// hundreds of models to one layout). SDL stays inside Gamepads.cpp.
//
// Nothing is spent before Start: the game starts it with its main window,
// and SDL is opened on a thread of its own only once a joystick device is
// there, so the windows come up as fast and as small as without
// controllers. That thread sleeps in poll() on the
// controllers' own device files, on /dev/input (a controller plugged in)
// and on a wake-up of ours; it never wakes on a timer while every open
// controller has a device file to watch, and not at all with none open.
// Each report becomes edges of game keys (PadMapping.h), queued for the
// main thread; an eventfd tells a waiting round that edges have come.
//
// The order of connection decides the worm: the first controller steers
// the blue worm, the second the green one; a third or fourth waits and
// takes the place of one pulled out. In a one-player game every controller
// steers the blue worm, the first connected by preference. Controllers are
// told apart by SDL's instance id, so two of the same model are two
// controllers. The log (zigzard.platform) says which controller steers
// which worm.
//
// Between rounds (and under a box, in a pause) a controller works the
// windows as the keys do: A is Return, B and Start are Escape, the d-pad
// the arrows (moving the focus on as Tab does where an arrow moves
// nothing), the shoulders Tab and Shift+Tab, Back opens the menu bar as
// Alt does. During a round its directions and Start are the round's keys.
// A controller pulled out during a round, leaving its worm without one,
// pauses the round.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "qt/input/KeyRecord.h"
#include "qt/input/PadMapping.h"

namespace zz {

// Why controllers cannot work, for the windows to tell the player (the
// same as the line on stderr, which is English and for the record).
enum class PadTrouble {
    None,         // they work, or no controller was plugged in to try
    NotBuilt,     // this build has no controller support
    NoSdl,        // SDL 2 is not installed
    OldSdl,       // SDL 2 is older than 2.24
    SdlFailed,    // SDL did not start
    NoSystem,     // the system refused what the controllers' thread needs
    NotReadable,  // a joystick device the user may not read
};

// What the windows may say of the controllers.
struct PadReport {
    PadTrouble trouble = PadTrouble::None;
    std::string device;                     // the device not readable
    std::array<std::string, 2> steering{};  // the names of blue's and green's, "" for none
};

class Gamepads {
public:
    using Clock = std::chrono::steady_clock;

    // What the controllers' thread tells the windows. `press` runs when a
    // button works the windows, with the Qt key it stands for (Qt::Key_Alt
    // for the menu bar); by default it posts PressInFront to the main
    // thread. `pulled` runs when a controller is pulled out during a round
    // and leaves worm `worm` (0 blue, 1 green) without one; by default it
    // posts it to the handler given to OnPulledOut.
    // `opening` runs on the thread just before it opens SDL (a test holds
    // it there).
    struct Hooks {
        std::function<void(int qtKey)> press;
        std::function<void(int worm, const std::string& name)> pulled;
        std::function<void()> opening;
    };
    // `devices` is where controllers show up (tests give another place).
    explicit Gamepads(Hooks hooks = {}, std::string devices = "/dev/input");
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts listening for controllers, on a thread of its own; once. SDL
    // itself is opened when a joystick device shows in /dev/input, or at
    // once when `eager` (tests) or ZIGZARD_VIRTUAL_PADS is set.
    void Start(bool eager = false);
    bool Started() const;

    // Readable while edges wait for Drain: a round's wait watches it
    // beside the X connection. -1 before Start.
    int WakeFd() const;
    // Takes the edges that have come into `record`, stamped `now` (at the
    // cost of an atomic load when none has). Start is a press only: a
    // Start button stuck down pauses a round once, not again at every
    // resumption.
    void Drain(Clock::time_point now, KeyRecord<Clock>& record);
    // Whether edges wait for Drain (an atomic load).
    bool Queued() const;
    // Waits until edges come or `until` passes (on the steady clock); true
    // when they came.
    bool Wait(Clock::time_point until) const;

    // Wakes the controllers' thread to read them now, and returns once it
    // has: after a virtual controller was attached, changed or detached
    // (tests, benchmarks), or to wait until the thread is up.
    void Sync();
    // As Sync, waiting `within` at most (a round's start, while the thread
    // may still be opening SDL); false when it had not read them by then.
    bool Sync(std::chrono::milliseconds within);
    // Wakes it without waiting.
    void Nudge();
    // The controllers that steer a worm now (read on the main thread).
    int Steering() const;
    // Why controllers cannot work, if they cannot, and which steer which
    // worm in a game of two.
    PadReport Report() const;
    // Whether a round's polls read the controllers now: their directions
    // and Start are then the round's, not the windows'.
    void SetRoundReads(bool reads);
    // A one-player game: every controller steers the blue worm. Waits a
    // tick at most for the thread to take it in; else it does at its next
    // look, as soon as it is up.
    void SetOnePlayer(bool one);

    // The game's own controllers, started at the first call (after the
    // first window shows); null off screen, where nobody holds one.
    static Gamepads* Game();
    // Presses `qtKey` where the same key from the keyboard would go: the
    // open menu, the box in front, the focused control of the active
    // window; Qt::Key_Alt opens the menu bar (or closes an open menu).
    // Nothing when no window of the game is active. Main thread only.
    static void PressInFront(int qtKey);
    // Who tells the player that a controller was pulled out in a round
    // (main thread, for the game's own controllers).
    static void OnPulledOut(std::function<void(int worm, const std::string& name)> handler);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zz
