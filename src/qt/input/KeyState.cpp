#include "qt/input/KeyState.h"

#include <time.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <cerrno>

#include "qt/PlatformLog.h"
#include "qt/input/KeyLayout.h"
#include "qt/input/X11Keyboard.h"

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

// Sleeps until `until` on the monotonic clock (steady_clock's), to the
// absolute time: a wake-up late for one wait is not carried into the next.
void SleepUntil(std::chrono::steady_clock::time_point until)
{
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(until.time_since_epoch()).count();
    if (ns <= 0) return;
    const timespec at{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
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

KeyState::KeyState(QObject* parent) : QObject(parent), x11_(X11Keyboard::Open(kGameKeys))
{
    qApp->installEventFilter(this);
    if (!x11_) {
        qCInfo(lcPlatform, "keys: events only on platform %s, read at each event pump",
               qPrintable(QGuiApplication::platformName()));
        return;
    }
    // The waits end on absolute deadlines a slot apart at the finest: the
    // kernel may not stretch them by its default 50 us.
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, 10000UL, 0UL, 0UL, 0UL);
#endif
    if (x11_->Kind() == X11Keyboard::Source::RawEvents) {
        live_ = Live::RawEvents;
        qCInfo(lcPlatform, "keys: raw key events (XInput 2) on the game's own X connection");
    } else {
        live_ = Live::Keymap;
        qCInfo(lcPlatform, "keys: keymap queries on the game's own X connection (%s)",
               x11_->Fallback().c_str());
    }
    LogKeys();
}

KeyState::~KeyState()
{
    if (qApp) qApp->removeEventFilter(this);
}

void KeyState::LogKeys()
{
    if (x11_->Generation() == keysLogged_) return;
    keysLogged_ = x11_->Generation();
    qCInfo(lcPlatform, "keys: live keymap, %s", x11_->Describe().c_str());
}

bool KeyState::Active()
{
    // Only an event can change it: asked again after the next one.
    if (!activeKnown_) {
        active_ =
            QGuiApplication::focusWindow() != nullptr || QApplication::activeWindow() != nullptr;
        activeKnown_ = true;
    }
    return active_;
}

void KeyState::Forget()
{
    eventDown_.fill(false);
    latched_.fill(false);
    ledger_.Clear();
}

// The server's keys as the poll at `at` reads them; a press a poll sees go
// down is entered in the ledger, for its event to find.
void KeyState::TakeLive(Clock::time_point at)
{
    std::array<bool, kKeys> down{};
    std::array<std::uint32_t, kKeys> press{};
    x11_->Read(down, press);
    for (std::size_t i = 0; i < kKeys; ++i)
        if (down[i] && (!liveDown_[i] || press[i] != livePress_[i]))
            ledger_.Seen(static_cast<int>(i), press[i], at);
    liveDown_ = down;
    livePress_ = press;
    takenGeneration_ = x11_->Generation();
    fresh_ = true;
    if (lcPlatform().isInfoEnabled()) LogKeys();
}

// Asks the keymap, waiting for its answer until `until` at most.
void KeyState::Ask(Clock::time_point until)
{
    const auto start = Clock::now();
    const bool answered = x11_->Query(until);
    throttle_.Asked(start, Clock::now() - start);
    // A layout switch the server made before it answered has all but
    // always reached us by now (else the next query takes it in): the held
    // keys are read in the layout they were pressed in.
    x11_->Drain(Clock::now());
    if (!answered && !unansweredSaid_) {
        unansweredSaid_ = true;
        qCInfo(lcPlatform,
               "keys: the X server did not answer a keymap query in time; the round goes on "
               "with the keys it read before");
    }
}

// The keys now, for a poll the pacer did not place: the first of a tick,
// or one outside a round.
void KeyState::Refresh(Clock::time_point now)
{
    if (live_ == Live::RawEvents) {
        x11_->Drain(now);
        x11_->Advance(now);
    } else if (throttle_.Due(now)) {
        Ask(now + kKeymapQueryInterval);
    }
    TakeLive(now);
}

KeyState::Clock::time_point KeyState::Reach(Clock::time_point moment, Clock::time_point horizon,
                                            Clock::time_point now)
{
    horizon = std::max(horizon, moment);
    switch (live_) {
        case Live::RawEvents:
            return ReachByEvents<Clock>(*x11_, moment, horizon, now);
        case Live::Keymap: {
            // The last answer stands until the next query is due.
            const auto due = throttle_.NextDue();
            if (moment < due) return due - Clock::duration(1);
            if (now < moment) SleepUntil(moment);
            Ask(horizon);
            TakeLive(moment);
            return std::max(moment, throttle_.NextDue() - Clock::duration(1));
        }
        case Live::None:
            break;
    }
    // Keys change only at the pump: the tick's polls all read alike.
    if (now < moment) SleepUntil(horizon);
    return std::max(horizon, Clock::now());
}

void KeyState::SetMoment(Clock::time_point moment)
{
    if (live_ == Live::RawEvents) {
        // Edges up to the moment, or a layout switch drained meanwhile.
        if (x11_->Advance(moment) || !fresh_ || x11_->Generation() != takenGeneration_)
            TakeLive(moment);
    } else if (live_ == Live::Keymap) {
        fresh_ = true;
    }
}

std::int16_t KeyState::Read(int vkCode)
{
    const int i = IndexOfVk(vkCode);
    if (i < 0) return 0;
    if (!Active()) {
        Forget();
        return 0;
    }
    const auto k = static_cast<std::size_t>(i);
    bool down = eventDown_[k];
    if (x11_) {
        if (!fresh_) Refresh(Clock::now());
        down = liveDown_[k];
    }
    const bool hit = down || latched_[k];
    latched_[k] = false;
    // The Windows reading: high bit while down, low bit for a press since.
    return static_cast<std::int16_t>(hit ? (down ? -32767 : 1) : 0);
}

void KeyState::AfterPump()
{
    fresh_ = false;
    activeKnown_ = false;
    throttle_.Renew();
    ledger_.Expire(Clock::now());
}

void KeyState::FlushDisplay()
{
    if (x11_) x11_->Flush();
}

int KeyState::IndexOfEvent(const QKeyEvent& key)
{
    // On X11 the key code decides, as it does for the server's keys.
    if (x11_ && key.nativeScanCode() != 0) {
        x11_->Drain(Clock::now());
        return x11_->IndexOfKeycode(static_cast<int>(key.nativeScanCode()));
    }
    const int i = IndexOfQtKey(key.key());
    return i >= 0 ? i : IndexOfUsPlace(key);
}

bool KeyState::eventFilter(QObject* watched, QEvent* event)
{
    activeKnown_ = false;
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
    // A press a poll saw down has been counted.
    if (!x11_ || !ledger_.Counted(i, static_cast<std::uint32_t>(key->timestamp())))
        latched_[k] = true;
    return false;
}

}  // namespace zz
