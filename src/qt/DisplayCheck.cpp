#include "qt/DisplayCheck.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qt/CommandLine.h"

namespace zz {

namespace {

QtMessageHandler previousHandler = nullptr;
bool connectFailed = false;
// The X display the game opens: -display, else DISPLAY.
QByteArray displayName;

// What Qt says while it opens the display is held back until the display
// is reached: a platform that cannot start says several lines before its
// abort, and the player should see one.
struct Held {
    QtMsgType type;
    std::string category;
    QString message;
};
std::vector<Held> held;

void Pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void PassHeld()
{
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.c_str());
        Pass(h.type, context, h.message);
    }
    held.clear();
}

[[noreturn]] void NoDisplay(const char* why)
{
    std::fprintf(stderr, "zigzard2: %s\n", why);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt says "could not connect to display X", then that no platform plugin
// could start, then aborts: the first is remembered, the rest replaced by
// one line.
void StartupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool xcb = context.category && std::strcmp(context.category, "qt.qpa.xcb") == 0;
    if (xcb && message.startsWith(QLatin1String("could not connect to display"))) {
        connectFailed = true;
        return;
    }
    if (connectFailed && type == QtFatalMsg) {
        const QByteArray line = "cannot open the display \"" + displayName +
                                "\": no X server answers there. Start the game from a "
                                "desktop session, or set DISPLAY to a running X server "
                                "you may use.";
        NoDisplay(line.constData());
    }
    // Any other platform that could not start (a Wayland compositor that is
    // gone, say): one line too, rather than Qt's abort.
    if (type == QtFatalMsg && message.contains(QLatin1String("Qt platform plugin"))) {
        const QByteArray line = "no display could be opened (QT_QPA_PLATFORM=\"" +
                                qgetenv("QT_QPA_PLATFORM") + "\", WAYLAND_DISPLAY=\"" +
                                qgetenv("WAYLAND_DISPLAY") + "\", DISPLAY=\"" + qgetenv("DISPLAY") +
                                "\"). Start the game from a desktop session, or set "
                                "DISPLAY to a running X server you may use.";
        NoDisplay(line.constData());
    }
    if (type == QtFatalMsg) {  // something else: what was held, then Qt's abort
        PassHeld();
        Pass(type, context, message);
        return;
    }
    held.push_back({type, context.category ? context.category : "", message});
}

// The platform Qt will use: -platform, else QT_QPA_PLATFORM; empty when
// none is chosen.
QByteArray ChosenPlatform(int argc, char** argv)
{
    const std::string platform = QtOptionValue(argc, argv, "platform");
    return platform.empty() ? qgetenv("QT_QPA_PLATFORM") : QByteArray::fromStdString(platform);
}

}  // namespace

void ExitUnlessDisplay(int argc, char** argv)
{
    const QByteArray platform = ChosenPlatform(argc, argv);
    const bool onX11 = platform.startsWith("xcb") ||
                       (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    const std::string display = QtOptionValue(argc, argv, "display");
    displayName = display.empty() ? qgetenv("DISPLAY") : QByteArray::fromStdString(display);
    if (onX11 && displayName.isEmpty())
        NoDisplay(
            "no display: DISPLAY is not set. Start the game from a desktop session, or "
            "set DISPLAY to a running X server (for example DISPLAY=:0).");
    connectFailed = false;
    previousHandler = qInstallMessageHandler(StartupHandler);
}

void DisplayReached()
{
    qInstallMessageHandler(previousHandler);
    PassHeld();
}

}  // namespace zz
