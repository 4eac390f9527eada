// The X server as the key state sees it: the game's own connection
// (X11Keyboard), or, in the tests, a script. It carries what the server
// says of the keys, by key code, into the record's entrance (KeyRecord.h)
// and tells which key codes are the game's keys in the layout active now;
// it also names the keys for the labels, watches the layout between
// rounds, waits on the server (and the controllers' file beside it),
// flushes, and keeps the screen saver off for rounds played with
// controllers. KeyState decides what a poll reads.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "qt/input/KeyLayout.h"
#include "qt/input/KeyRecord.h"

namespace zz {

class KeySource {
public:
    using Clock = std::chrono::steady_clock;
    using Entrance = KeyCodeEntrance<Clock>;
    enum class Kind { RawEvents, KeymapQueries };

    virtual ~KeySource() = default;

    virtual Kind Source() const = 0;
    // Why raw events are not used, when they are not ("" otherwise).
    virtual std::string Fallback() const = 0;

    // Starts or stops listening. Raw key events are the whole desktop's
    // typing: they are asked for only while a round runs with the game
    // active. Starting tells `keys` the keys held now (a round trip,
    // never inside the polls) and drops whatever came before. Stopping
    // returns once the server sends no more of them.
    virtual void Listen(bool on, Entrance& keys) = 0;

    // Takes in what has come, without waiting and without a round trip:
    // key edges stamped `now` into `keys`, a layout group switch at
    // once. A change of the keyboard's mapping is only noted, for
    // TakeMapChange.
    virtual void Drain(Clock::time_point now, Entrance& keys) = 0;
    // Waits until something comes, the file `fd` (the game controllers';
    // -1: none) is readable, or `until` passes. False only when both were
    // watched up to `until` and nothing came: then nothing had come by
    // `until`. A source that cannot watch the file waits for its own alone.
    virtual bool Wait(Clock::time_point until, int fd) = 0;

    // Asks which keys are held, waiting for the answer until `until` at
    // most; the answer goes to `keys`, stamped when it was asked. False
    // when it did not come.
    virtual bool Query(Clock::time_point until, Entrance& keys) = 0;

    // Fetches a mapping change Drain noted (round trips: called at the
    // event pump, never inside the polls); true when the game's keys moved.
    virtual bool TakeMapChange() = 0;

    // The places of the eight ways, from now on.
    virtual void SetPlaces(const KeyPlaces& places) = 0;
    // What the layout active now calls the key at a place (0: nothing).
    virtual Keysym NameSymbolAt(int /*keycode*/) const { return 0; }
    // Whether the keyboard has a key there that types anything.
    virtual bool HasKey(int /*keycode*/) const { return false; }
    // The connection to watch for layout changes between rounds (-1: none),
    // and taking them in there: true when the keys or their names may have
    // changed. Round trips: never inside the polls.
    virtual int Descriptor() const { return -1; }
    virtual bool TakeLayoutChanges() { return false; }

    // For each game key, in the order given at the open, the key codes that
    // count as it in the layout active now.
    virtual const std::vector<std::vector<int>>& Codes() const = 0;
    // Which game key a key code is, or -1.
    virtual int IndexOfKeycode(int keycode) const = 0;
    // Counts the times the game's keys were worked out.
    virtual int Generation() const = 0;
    // The keys watched now, for the log: "group 2 (French): Left=113 ...".
    virtual std::string Describe() const = 0;

    // Sends what is buffered for the server, without waiting for it.
    virtual void Flush() = 0;

    // Keeps the screen saver off as input would (joysticks are no input to
    // the X server). `start` when a round played with a controller starts
    // or resumes: that call may ask the server (a round trip, never in the
    // polls); the others only send. Says how soon to call it again (zero:
    // never).
    virtual std::chrono::milliseconds KeepScreenOn(bool /*start*/) { return {}; }
};

}  // namespace zz
