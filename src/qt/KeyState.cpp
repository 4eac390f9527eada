#include "qt/KeyState.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>

#include "qt/KeyLayout.h"
#include "qt/PlatformLog.h"
#include "qt/X11Keymap.h"

namespace zz {

namespace {
int IndexOfVk(int vkCode)
{
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        if (kGameKeys[i] == vkCode) return static_cast<int>(i);
    return -1;
}

int IndexOfQtKey(int qtKey)
{
    switch (qtKey) {
        case Qt::Key_Escape:
            return IndexOfVk(vk::Escape);
        case Qt::Key_Left:
            return IndexOfVk(vk::Left);
        case Qt::Key_Up:
            return IndexOfVk(vk::Up);
        case Qt::Key_Right:
            return IndexOfVk(vk::Right);
        case Qt::Key_Down:
            return IndexOfVk(vk::Down);
        case Qt::Key_D:
            return IndexOfVk(vk::D);
        case Qt::Key_Q:
            return IndexOfVk(vk::Q);
        case Qt::Key_S:
            return IndexOfVk(vk::S);
        case Qt::Key_Z:
            return IndexOfVk(vk::Z);
        default:
            return -1;
    }
}

// A letter of a layout without Latin letters (Cyrillic, Greek...): its key
// stands for the game letter at the same US place.
int IndexOfUsPlace(const QKeyEvent& key)
{
    const QString text = key.text();
    if (key.nativeScanCode() == 0 || text.size() != 1 || !text[0].isLetter() ||
        text[0].script() == QChar::Script_Latin)
        return -1;
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        if (UsKeycode(kGameKeys[i]) == static_cast<int>(key.nativeScanCode()))
            return static_cast<int>(i);
    return -1;
}
}  // namespace

// --- the query's pace

std::chrono::nanoseconds QueryThrottle::Interval() const
{
    return base_.count() == 0 ? base_ : std::max(base_, 8 * roundTrip_);
}

void QueryThrottle::Asked(Clock::time_point start, std::chrono::nanoseconds roundTrip)
{
    using namespace std::chrono;
    roundTrip_ = roundTrip;
    last_ = start;
    asked_ = true;
    // Said at most once a second, however the round trips come and go.
    const bool slowed = Interval() > base_;
    if (slowed == slowedSaid_ || (said_ != Clock::time_point{} && start - said_ < 1s)) return;
    slowedSaid_ = slowed;
    said_ = start;
    const auto us = [](nanoseconds d) { return duration_cast<microseconds>(d).count(); };
    if (slowed)
        qCInfo(lcPlatform, "keymap queries slowed: a round trip took %lld us, asked every %lld us",
               static_cast<long long>(us(roundTrip)), static_cast<long long>(us(Interval())));
    else
        qCInfo(lcPlatform, "keymap queries back to every %lld us",
               static_cast<long long>(us(Interval())));
}

// --- key state

KeyState::KeyState(QObject* parent) : QObject(parent), keymap_(X11Keymap::Open(kGameKeys))
{
    qApp->installEventFilter(this);
    if (keymap_)
        LogKeys();
    else
        qCInfo(lcPlatform, "keys: events only on platform %s, read at each event pump",
               qPrintable(QGuiApplication::platformName()));
}

KeyState::~KeyState()
{
    if (qApp) qApp->removeEventFilter(this);
}

void KeyState::LogKeys()
{
    if (keymap_->Generation() == keysLogged_) return;
    keysLogged_ = keymap_->Generation();
    qCInfo(lcPlatform, "keys: live keymap, %s", keymap_->Describe().c_str());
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
    if (!throttle_.Due(now)) return;
    const bool answered = keymap_->Query();
    throttle_.Asked(now, std::chrono::steady_clock::now() - now);
    if (!answered) return;
    // A layout switch the server made before it answered has all but always
    // reached us by now (else the next query takes it in): the held keys
    // are read in the layout they were pressed in.
    keymap_->Follow();
    if (lcPlatform().isInfoEnabled()) LogKeys();
    std::array<bool, kKeys> down{};
    keymap_->Read(down);
    for (std::size_t i = 0; i < kKeys; ++i)
        if (down[i] && !keymapDown_[i]) ++keymapPresses_[i];
    keymapDown_ = down;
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

void KeyState::AfterPump()
{
    keymapPresses_.fill(0);
    throttle_.Renew();
}

void KeyState::SyncDisplay()
{
    if (keymap_) keymap_->Sync();
}

int KeyState::IndexOfEvent(const QKeyEvent& key)
{
    // On X11 the key code decides, as it does for the keymap.
    if (keymap_ && key.nativeScanCode() != 0) {
        keymap_->Follow();
        return keymap_->IndexOfKeycode(static_cast<int>(key.nativeScanCode()));
    }
    const int i = IndexOfQtKey(key.key());
    return i >= 0 ? i : IndexOfUsPlace(key);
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
    if (key->isAutoRepeat()) return false;
    const int i = IndexOfEvent(*key);
    if (i < 0) return false;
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
