// The X server's keyboard, live, over an X connection of the game's own:
// Qt's connection belongs to Qt, whose event thread reads it while the
// round runs, so no request or reply of the game's ever travels on it.
//
// The keys come as XInput 2 raw key events, which tell every press and
// release without focus and without a round trip, asked for only while a
// round listens; where the server has no XInput 2, the keymap is asked
// instead (XQueryKeymap), its answer awaited no longer than the caller
// allows. The ways are places on the keyboard; Escape is the key that types
// it in the layout active now, followed at a group switch at once and at a
// new mapping at the next event pump (XKB events on the same connection).
//
// Xlib stays inside X11Keyboard.cpp; its macros (KeyPress, None, Bool...)
// clash with Qt's names.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "qt/input/KeySource.h"

namespace zz {

class X11Keyboard : public KeySource {
public:
    // Opens a connection to the display Qt runs on; null when Qt does not
    // run on X11 (offscreen, Wayland) or the display cannot be reached.
    // `vkCodes` are the virtual-key codes of the game's keys, in order.
    // ZIGZARD_KEYS=keymap asks the keymap even where XInput 2 is there.
    static std::unique_ptr<X11Keyboard> Open(std::span<const int> vkCodes);
    ~X11Keyboard() override;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    Kind Source() const override;
    std::string Fallback() const override;
    void Listen(bool on, Entrance& keys) override;
    void Drain(Clock::time_point now, Entrance& keys) override;
    bool Wait(Clock::time_point until) override;
    bool WaitWith(Clock::time_point until, int fd) override;
    bool Query(Clock::time_point until, Entrance& keys) override;
    bool TakeMapChange() override;
    void SetPlaces(const KeyPlaces& places) override;
    Keysym NameSymbolAt(int keycode) const override;
    bool HasKey(int keycode) const override;
    int Descriptor() const override;
    bool TakeLayoutChanges() override;
    const std::vector<std::vector<int>>& Codes() const override;
    int IndexOfKeycode(int keycode) const override;
    int Generation() const override;
    std::string Describe() const override;
    // The game's and Qt's (the windows hidden at exit), without reading
    // Qt's connection.
    void Flush() override;
    std::chrono::milliseconds KeepScreenOn(bool start) override;

private:
    struct Impl;
    explicit X11Keyboard(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zz
