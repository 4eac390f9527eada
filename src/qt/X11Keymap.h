// The X server's keymap: which keys are down right now, whatever the event
// queue has delivered so far. The keys it watches are the ones that type the
// game's letters in the layout active now, and they follow a layout switch
// at once: a connection of its own hears the keyboard's group and mapping
// changes, read without waiting at every query. Xlib stays inside
// X11Keymap.cpp; its macros (KeyPress, None, Bool...) clash with Qt's names.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace zz {

class X11Keymap {
public:
    // Opens the keymap of the display Qt runs on; null when Qt does not run
    // on X11 (offscreen, Wayland) or the display cannot be reached.
    // `vkCodes` are the virtual-key codes Query reports, in that order.
    static std::unique_ptr<X11Keymap> Open(std::span<const int> vkCodes);
    ~X11Keymap();
    X11Keymap(const X11Keymap&) = delete;
    X11Keymap& operator=(const X11Keymap&) = delete;

    // One round trip to the server: which keys are held now. Returns false
    // when the server did not answer.
    bool Query();

    // down[i] tells whether the i-th key was held at the last query, in the
    // layout active now.
    void Read(std::span<bool> down) const;

    // Takes in a layout switch the server has reported (no round trip
    // unless the mapping itself changed).
    void Follow();

    // Which of the keys a key code is (as a key event carries it), or -1.
    int IndexOfKeycode(int keycode) const;

    // Counts the times the watched keys were worked out (at the open and
    // after every layout change).
    int Generation() const;

    // The keys watched now, for the log: "group 2 (French): Left=113 ...".
    std::string Describe() const;

    // Sends every request still buffered on Qt's connection (or ours).
    void Sync();

private:
    struct Impl;
    explicit X11Keymap(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zz
