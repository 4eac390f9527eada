// The X server's keyboard, live, over an X connection of the game's own:
// Qt's connection belongs to Qt, whose event thread reads it while the
// round runs, so no request or reply of the game's ever travels on it.
//
// The keys come as XInput 2 raw key events, which tell every press and
// release without focus and without a round trip; where the server has no
// XInput 2, the keymap is asked instead (XQueryKeymap), its answer awaited
// no longer than the caller allows. The keys watched are the ones that
// type the game's letters in the layout active now, and they follow a
// layout switch at once (XKB events on the same connection).
//
// Xlib stays inside X11Keyboard.cpp; its macros (KeyPress, None, Bool...)
// clash with Qt's names.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zz {

class X11Keyboard {
public:
    using Clock = std::chrono::steady_clock;
    enum class Source { RawEvents, KeymapQueries };

    // Opens a connection to the display Qt runs on; null when Qt does not
    // run on X11 (offscreen, Wayland) or the display cannot be reached.
    // `vkCodes` are the virtual-key codes Read reports, in that order.
    // ZIGZARD_KEYS=keymap asks the keymap even where XInput 2 is there.
    static std::unique_ptr<X11Keyboard> Open(std::span<const int> vkCodes);
    ~X11Keyboard();
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    Source Kind() const;
    // Why raw events are not used, when they are not ("" otherwise).
    const std::string& Fallback() const;

    // Takes in what has come on the connection, without waiting: key edges
    // (stamped `now`, applied by Advance) and layout switches (at once).
    void Drain(Clock::time_point now);
    // Waits until something comes on the connection or `until` passes;
    // true when something came.
    bool Wait(Clock::time_point until);
    // Applies the key edges that came by `moment`; true when any did.
    bool Advance(Clock::time_point moment);

    // Asks the keymap, waiting for the answer until `until` at most; false
    // when it did not come (a later ask takes it in).
    bool Query(Clock::time_point until);

    // down[i]: whether the i-th key is held now, in the layout active now;
    // press[i]: the server's time of the press that holds it (0: unknown).
    void Read(std::span<bool> down, std::span<std::uint32_t> press) const;

    // Which of the keys a key code is (as a key event carries it), or -1.
    int IndexOfKeycode(int keycode) const;

    // Counts the times the watched keys were worked out (at the open and
    // after every layout change).
    int Generation() const;

    // The keys watched now, for the log: "group 2 (French): Left=113 ...".
    std::string Describe() const;

    // Sends what is buffered for the server, the game's and Qt's (the
    // windows hidden at exit), without reading Qt's connection.
    void Flush();

private:
    struct Impl;
    explicit X11Keyboard(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zz
