#include "qt/HeldKeys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zz {

namespace {

class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Releases now go to another program: nothing is held for us.
        if (type == QEvent::ApplicationDeactivate) keys_.clear();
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

void GuardHeldKeys()
{
    static QPointer<HeldKeyFilter> installed;
    if (installed || !qApp) return;
    installed = new HeldKeyFilter(qApp);
    qApp->installEventFilter(installed);
}

}  // namespace zz
