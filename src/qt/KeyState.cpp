#include "qt/KeyState.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

#include "qt/X11Keymap.h"

namespace zz {

namespace {
int IndexOfQtKey(int qtKey)
{
    int code = 0;
    switch (qtKey) {
        case Qt::Key_Escape:
            code = vk::Escape;
            break;
        case Qt::Key_Left:
            code = vk::Left;
            break;
        case Qt::Key_Up:
            code = vk::Up;
            break;
        case Qt::Key_Right:
            code = vk::Right;
            break;
        case Qt::Key_Down:
            code = vk::Down;
            break;
        case Qt::Key_D:
            code = vk::D;
            break;
        case Qt::Key_Q:
            code = vk::Q;
            break;
        case Qt::Key_S:
            code = vk::S;
            break;
        case Qt::Key_Z:
            code = vk::Z;
            break;
        default:
            return -1;
    }
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        if (kGameKeys[i] == code) return static_cast<int>(i);
    return -1;
}

int IndexOfVk(int vkCode)
{
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        if (kGameKeys[i] == vkCode) return static_cast<int>(i);
    return -1;
}
}  // namespace

KeyState::KeyState(QObject* parent) : QObject(parent), keymap_(X11Keymap::Open(kGameKeys))
{
    qApp->installEventFilter(this);
}

KeyState::~KeyState()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool KeyState::GameActive()
{
    return QGuiApplication::focusWindow() != nullptr || QApplication::activeWindow() != nullptr;
}

void KeyState::Forget()
{
    eventDown_.fill(false);
    latched_.fill(false);
    keymapPresses_.fill(0);
}

void KeyState::Refresh()
{
    const auto now = std::chrono::steady_clock::now();
    // On a slow link to the server (a remote display) ask less often, so
    // that the round trips never take more than a small share of the time.
    const auto interval =
        queryInterval_.count() == 0 ? queryInterval_ : std::max(queryInterval_, 8 * roundTrip_);
    if (queried_ && now - lastQuery_ < interval) return;
    std::array<bool, kKeys> down{};
    const bool answered = keymap_->Query(down);
    roundTrip_ = std::chrono::steady_clock::now() - now;
    if (!answered) return;
    for (std::size_t i = 0; i < kKeys; ++i)
        if (down[i] && !keymapDown_[i]) ++keymapPresses_[i];
    keymapDown_ = down;
    lastQuery_ = now;
    queried_ = true;
}

std::int16_t KeyState::Read(int vkCode)
{
    const int i = IndexOfVk(vkCode);
    if (i < 0) return 0;
    if (!GameActive()) {
        Forget();
        return 0;
    }
    const auto k = static_cast<std::size_t>(i);
    bool down = eventDown_[k];
    if (keymap_) {
        Refresh();
        down = keymapDown_[k];
    }
    const bool hit = down || latched_[k];
    latched_[k] = false;
    // The Windows reading: high bit while down, low bit for a press since.
    return static_cast<std::int16_t>(hit ? (down ? -32767 : 1) : 0);
}

void KeyState::AfterPump() { keymapPresses_.fill(0); }

void KeyState::SyncDisplay()
{
    if (keymap_) keymap_->Sync();
}

bool KeyState::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate) {
        // Releases now go to another program: forget what is held.
        Forget();
        return false;
    }
    // A key event reaches the window first, then the focus widget and its
    // parents; count it once, at the window.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const int i = IndexOfQtKey(key->key());
    if (i < 0 || key->isAutoRepeat()) return false;
    const auto k = static_cast<std::size_t>(i);
    if (type == QEvent::KeyRelease) {
        eventDown_[k] = false;
        return false;
    }
    eventDown_[k] = true;
    // A press the keymap already reported has been seen by a poll.
    if (keymap_ && keymapPresses_[k] > 0)
        --keymapPresses_[k];
    else
        latched_[k] = true;
    return false;
}

}  // namespace zz
