// The X server's keymap: which keys are down right now, whatever the event
// queue has delivered so far. Xlib stays inside X11Keymap.cpp; its macros
// (KeyPress, None, Bool...) clash with Qt's names.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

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

    // One round trip to the server: down[i] tells whether the i-th key is
    // held. Returns false when the server did not answer.
    bool Query(std::span<bool> down);

    // Sends every request still buffered on Qt's connection (or ours).
    void Sync();

private:
    struct Impl;
    explicit X11Keymap(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace zz
