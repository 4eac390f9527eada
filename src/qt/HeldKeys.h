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
#pragma once

namespace zz {

// Installs the filter on the application, once; later calls do nothing.
void GuardHeldKeys();

}  // namespace zz
