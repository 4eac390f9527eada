#include "qt/input/ScreenInhibit.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "qt/PlatformLog.h"

namespace zz {

namespace {
const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";

QDBusMessage Call(const char* method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}
}  // namespace

ScreenInhibit::~ScreenInhibit() { Hold(false); }

void ScreenInhibit::Hold(bool on)
{
    wanted_ = on;
    if (on ? cookie_ != 0 || asking_ : cookie_ == 0) return;
    if (chosen_ && busName_.isEmpty()) return;
    // A desktop session says where its bus is; without it, libdbus would
    // start a bus of its own to ask (autolaunch), which is not ours to do.
    if (!chosen_ && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    QDBusConnection bus = chosen_ ? QDBusConnection(busName_) : QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    if (!on) {
        QDBusMessage release = Call("UnInhibit");
        release << cookie_;
        bus.asyncCall(release);
        qCInfo(lcPlatform, "screen saver: given back to the desktop (cookie %u)", cookie_);
        cookie_ = 0;
        return;
    }
    QDBusMessage inhibit = Call("Inhibit");
    inhibit << QStringLiteral("Zigzard 2")
            << QStringLiteral("a round played with game controllers");
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        asking_ = false;
        const QDBusPendingReply<quint32> reply = *w;
        if (reply.isError()) {
            qCInfo(lcPlatform, "screen saver: no desktop service (%s)",
                   qPrintable(reply.error().name()));
            return;
        }
        cookie_ = reply.value();
        qCInfo(lcPlatform, "screen saver: held by the desktop's service (cookie %u)", cookie_);
        // The round may have paused while the answer was on its way.
        if (!wanted_) Hold(false);
    });
}

}  // namespace zz
