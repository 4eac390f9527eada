// What the program sets up once, before its first window: the Qt platform
// it runs on, its pictures, Qt's own translations for the stock buttons,
// and the window icon.
#pragma once

#include <QIcon>
#include <QLocale>
#include <string>

class QTranslator;

namespace zz {

// The variables the platform choice reads; empty when unset.
struct DisplayEnvironment {
    std::string qtPlatform;      // QT_QPA_PLATFORM
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string display;         // DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
};

// The Qt platform to run on (a QT_QPA_PLATFORM value), or "" to leave the
// choice as it is. Keys are read live only on X11, so an X display wins
// whenever there is one (XWayland on a Wayland desktop); the user's own
// choice of a platform always stands.
std::string ChooseQtPlatform(const DisplayEnvironment& env);

// Makes that choice for this process, before the QApplication is made, and
// arranges for the application, once made, to say on stderr (once) when it
// runs natively on Wayland, where keys are read at the end of each tick.
void ChoosePlatform();

// Registers the pictures compiled into the window library.
void InitResources();

// Installs Qt's translations for the locale (stock texts such as the
// scroll bar's menu), for the language the game speaks. Returns the
// installed translator, owned by the application, or null when Qt has none
// for the locale.
QTranslator* LoadQtTranslations(const QLocale& locale);

// The window icon in every size it is drawn in.
QIcon AppIcon();

}  // namespace zz
