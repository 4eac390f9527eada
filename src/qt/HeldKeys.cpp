#include "qt/HeldKeys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#ifdef ZZ_HAVE_X11
#include <xcb/xcb.h>
#include <QGuiApplication>
#endif

namespace zz {

namespace {

// Asks the X server over Qt's own connection (a round trip: only when a
// window goes or comes, never in a round's polls).
std::optional<bool> ServerKeyDown(quint32 code)
{
#if defined(ZZ_HAVE_X11) && QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || code > 255) return std::nullopt;
    xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    if (!reply) return std::nullopt;
    const bool down = (reply->keys[code / 8] >> (code % 8) & 1) != 0;
    std::free(reply);
    return down;
#else
    Q_UNUSED(code);
    return std::nullopt;
#endif
}

KeyDownQuery& Query()
{
    static KeyDownQuery query = ServerKeyDown;
    return query;
}

class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Releases now go to another program: nothing is held for us.
        if (type == QEvent::ApplicationDeactivate) keys_.clear();
        if (type == QEvent::Hide) LetGoWhatIsUp(watched);
        if ((type == QEvent::WindowActivate || type == QEvent::FocusIn) && IsWindow(watched))
            LetGoWhatIsUp(nullptr);
        // A key event reaches the window first: judged once, there.
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const quint32 id = key->nativeScanCode() ? key->nativeScanCode()
                                                 : static_cast<quint32>(key->key()) | 0x80000000u;
        Held& held = keys_[id];
        QObject* front = Front(watched);
        if (type == QEvent::KeyRelease) {
            if (key->isAutoRepeat()) return !(held.down && held.in == front);
            // A release never presses anything that did not see the press:
            // let every one through, for whoever keeps count of keys.
            held.down = false;
            held.releasedAt = key->timestamp();
            return false;
        }
        const bool repeat = key->isAutoRepeat() || held.down ||
                            (held.releasedAt != 0 && key->timestamp() == held.releasedAt);
        if (repeat) {
            held.down = true;
            return held.in.isNull() || held.in != front;
        }
        held.down = true;
        held.in = front;
        return false;
    }

private:
    // The keys that went down in `leaving`, or in a window no longer shown,
    // and are up now: their releases went nowhere.
    void LetGoWhatIsUp(QObject* leaving)
    {
        for (auto it = keys_.begin(); it != keys_.end(); ++it) {
            Held& held = it.value();
            if (!held.down || (it.key() & 0x80000000u) || !Gone(held.in, leaving)) continue;
            if (const std::optional<bool> down = Query()(it.key()); down && !*down)
                held.down = false;
        }
    }
    static bool IsWindow(QObject* o)
    {
        return o->isWindowType() || (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow());
    }
    static bool Gone(const QPointer<QObject>& in, QObject* leaving)
    {
        if (in.isNull() || in == leaving) return true;
        if (auto* window = qobject_cast<QWindow*>(in.data())) return !window->isVisible();
        if (auto* widget = qobject_cast<QWidget*>(in.data())) return !widget->isVisible();
        return false;
    }

    // What a key goes to: an open menu, else the window it reached (a box
    // is a window of its own).
    static QObject* Front(QObject* window)
    {
        if (QWidget* popup = QApplication::activePopupWidget()) return popup;
        return window;
    }

    struct Held {
        QPointer<QObject> in;  // where it went down
        bool down = false;
        quint64 releasedAt = 0;
    };
    QHash<quint32, Held> keys_;
};

}  // namespace

void SetKeyDownQuery(KeyDownQuery query)
{
    Query() = query ? std::move(query) : KeyDownQuery(ServerKeyDown);
}

void GuardHeldKeys()
{
    static QPointer<HeldKeyFilter> installed;
    if (installed || !qApp) return;
    installed = new HeldKeyFilter(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace zz
