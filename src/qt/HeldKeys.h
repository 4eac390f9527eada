// A key held down answers the window it was pressed in, and nothing else.
//
// Return held on a round's box closes the box at its press; the desktop's
// autorepeat then sends more presses, which reach the main window behind
// and press its focused button ("Jouer"): a new round nobody asked for.
// The same goes for a menu item chosen with Return held, and for the
// presentation window, which gives way to the main window at the press.
// An application-wide filter lets a press through only to the window (or
// open menu, or box) the key went down in, until it is let go. Repeats
// that Qt could not flag (a release and a press at the same server
// moment) are told by their moments.
//
// A key's release may go nowhere: a tap as short as a remapping tool's or
// `xdotool key` sends (press and release together), whose press closed
// the window, leaves no window of ours to take it. So when the window a
// key went down in goes, and when another comes to the front, the X
// server is asked whether the key is still down: one let go is held no
// more, and its next press is a press. One still down stays held.
#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

namespace zz {

// Installs the filter on the application, once; later calls do nothing.
void GuardHeldKeys();

// Whether the key at X key code `code` is down now (nothing: not known).
// The X server by default (nothing known off X11); tests give their own,
// and an empty one gives the default back.
using KeyDownQuery = std::function<std::optional<bool>(quint32 code)>;
void SetKeyDownQuery(KeyDownQuery query);

}  // namespace zz
