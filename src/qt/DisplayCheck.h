// A clear line and exit status 1, instead of Qt's abort and core dump, when
// the game cannot reach a display.
#pragma once

namespace zz {

// Before the QApplication: on X11 (no Qt platform chosen, or "xcb") with no
// DISPLAY set, says so on stderr and exits with status 1. Otherwise watches
// Qt's start-up messages, so that a display that does not answer ends the
// program the same way, with one line naming it.
void ExitUnlessDisplay(int argc, char** argv);

// Once the QApplication is built: Qt's messages go their usual way again.
void DisplayReached();

}  // namespace zz
