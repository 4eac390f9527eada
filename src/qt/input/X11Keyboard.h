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
// Xlib stays inside X11Keyboard.cpp, and the keyboard with it: its macros
// (KeyPress, None, Bool...) clash with Qt's names.
#pragma once

#include <memory>
#include <span>

#include "qt/input/KeySource.h"

namespace zz {

// Opens a connection to the display Qt runs on; null when Qt does not
// run on X11 (offscreen, Wayland) or the display cannot be reached.
// `vkCodes` are the virtual-key codes of the game's keys, in order.
// ZIGZARD_KEYS=keymap asks the keymap even where XInput 2 is there.
std::unique_ptr<KeySource> OpenX11Keyboard(std::span<const int> vkCodes);

}  // namespace zz
