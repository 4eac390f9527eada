// The command line, read before the display is opened: the game's own
// options (--help, --version) are answered at once, with no display needed;
// Qt's own options (-platform, -display, -style...) are left to the
// QApplication; anything else is an error.
#pragma once

#include <string>

namespace zz {

// The exit status when the command line has been answered on stdout (0:
// --help, --version) or refused on stderr (2), or -1 when the game starts.
int AnswerCommandLine(int argc, char** argv, const char* version);

// The value the last `-name value` gives to one of Qt's options taking a
// value (as Qt takes it: with one dash or two), or empty.
std::string QtOptionValue(int argc, char** argv, const char* name);

}  // namespace zz
