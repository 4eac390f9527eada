#include "qt/input/KeyState.h"

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "qt/PlatformLog.h"
#include "qt/input/Gamepads.h"
#include "qt/input/KeyLayout.h"
#include "qt/input/PollPacer.h"
#include "qt/input/X11Keyboard.h"

namespace zz {

namespace {
// The place a key event stands for when it tells none (a test's synthetic
// event): the arrows at theirs, a letter where AZERTY types it.
int PlaceOfQtKey(int qtKey)
{
    switch (qtKey) {
        case Qt::Key_Left:
            return place::Left;
        case Qt::Key_Up:
            return place::Up;
        case Qt::Key_Right:
            return place::Right;
        case Qt::Key_Down:
            return place::Down;
        default:
            return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z
                       ? AzertyPlaceOf(static_cast<char>('a' + (qtKey - Qt::Key_A)))
                       : 0;
    }
}

}  // namespace

// --- the query's pace

std::chrono::nanoseconds QueryThrottle::Interval() const
{
    return std::max<std::chrono::nanoseconds>(kKeymapQueryInterval, 8 * roundTrip_);
}

void QueryThrottle::Asked(Clock::time_point start, std::chrono::nanoseconds roundTrip)
{
    using namespace std::chrono;
    roundTrip_ = roundTrip;
    last_ = start;
    asked_ = true;
    // Said at most once a second, however the round trips come and go.
    const bool slowed = Interval() > kKeymapQueryInterval;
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

KeyState::KeyState(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
    Use(OpenX11Keyboard(kGameKeys), KeyClock{});
    // The game's controllers, started once the first window showed, on a
    // thread of their own (none off screen).
    if (Gamepads* pads = Gamepads::Game()) UsePads(pads);
}

void KeyState::UsePads(Gamepads* pads)
{
    if (padsOn_) {
        // Off as at a pause: the screen saver is given back too.
        pads_->SetRoundReads(false);
        screenInhibit_.Hold(false);
        padsOn_ = false;
    }
    record_.Forget(Device::Pads);
    pads_ = pads;
    UpdatePads();
}

// Controllers are read while the round listens with a window of the game
// active and one steers a worm (with none, the polls pay nothing for them;
// one plugged in is read from the next pump); starting takes what they
// hold now and forgets what they pressed meanwhile.
void KeyState::UpdatePads()
{
    const bool on = pads_ && wanted_ && boxes_ == 0 && Active() && pads_->Steering() > 0;
    if (on == padsOn_) return;
    padsOn_ = on;
    pads_->SetRoundReads(on);
    screenInhibit_.Hold(on);
    if (!on) return;
    // A round played with a controller keeps the screen on: reset now, and
    // at the pumps while it runs (never in the polls). A pause or the end
    // stops resetting, which gives the screen saver back.
    screenEvery_ = source_ ? source_->KeepScreenOn(true) : std::chrono::milliseconds{};
    screenAt_ = clock_.now();
    // What they did while nobody read them stands before the first poll.
    constexpr auto kBefore = Clock::time_point::min();
    pads_->Drain(kBefore, record_);
    record_.Advance(kBefore);
    record_.ForgetPresses(Device::Pads);
}

void KeyState::Use(std::unique_ptr<KeySource> source, KeyClock clock)
{
    source_ = std::move(source);
    clock_ = clock;
    layoutWatch_.reset();
    live_ = Live::None;
    listening_ = false;
    keysLogged_ = -1;
    codesGeneration_ = -1;
    server_.Reset({});
    Forget();
    if (!source_) {
        qCInfo(lcPlatform, "keys: events only on platform %s, read at each event pump",
               qPrintable(QGuiApplication::platformName()));
        return;
    }
    // The waits end on absolute deadlines a slot apart at the finest (the
    // start speed's, the shortest): the kernel may not stretch them by its
    // default 50 us.
#ifdef __linux__
    prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(kPollSlot.count()), 0UL, 0UL, 0UL);
#endif
    if (source_->Source() == KeySource::Kind::RawEvents) {
        live_ = Live::RawEvents;
        qCInfo(lcPlatform, "keys: raw key events (XInput 2) on the game's own X connection");
    } else {
        live_ = Live::Keymap;
        qCInfo(lcPlatform, "keys: keymap queries on the game's own X connection (%s)",
               source_->Fallback().c_str());
    }
    source_->SetPlaces(places_);
    Recode(clock_.now());
    // Between rounds the layout's changes come on the game's connection,
    // which nothing else reads then: taken in as they come, for the labels.
    if (const int fd = source_->Descriptor(); fd >= 0) {
        layoutWatch_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(layoutWatch_.get(), &QSocketNotifier::activated, this,
                [this] { TakeLayoutChanges(); });
    }
    LogKeys();
    UpdateListening(Change::Round);
}

void KeyState::SetPlaces(const KeyPlaces& places)
{
    places_ = places;
    if (source_) {
        source_->SetPlaces(places);
        Recode(clock_.now());
    }
    if (lcPlatform().isInfoEnabled()) LogKeys();
    NamesMayHaveChanged(true);
}

Keysym KeyState::NameSymbolAt(int keycode) const
{
    return source_ ? source_->NameSymbolAt(keycode) : 0;
}

bool KeyState::HasKey(int keycode) const { return source_ && source_->HasKey(keycode); }

void KeyState::TakeLayoutChanges()
{
    if (!source_ || listening_) return;
    source_->TakeLayoutChanges();
    Recode(clock_.now());
    NamesMayHaveChanged(false);
}

void KeyState::NamesMayHaveChanged(bool surely)
{
    const int generation = source_ ? source_->Generation() : 0;
    if (!surely && generation == namedGeneration_) return;
    namedGeneration_ = generation;
    if (namesChanged_) namesChanged_();
}

KeyState::~KeyState()
{
    if (qApp) qApp->removeEventFilter(this);
}

void KeyState::LogKeys()
{
    if (!source_ || source_->Generation() == keysLogged_) return;
    keysLogged_ = source_->Generation();
    qCInfo(lcPlatform, "keys: live keymap, %s", source_->Describe().c_str());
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

// What happened before now is over: a key pressed and let go during a
// pause, a box or another program's turn acts on nothing.
void KeyState::ForgetPresses()
{
    // Called where no chain of polls runs: the moment is now.
    moment_ = clock_.now();
    record_.Advance(moment_);
    record_.ForgetPresses();
    ledger_.Clear();
}

void KeyState::Forget()
{
    record_.Forget(Device::Events);
    eventsDown_.reset();
    ForgetPresses();
}

// Whether Forget would change nothing (its moment aside, which the next
// poll's placing sets anew).
bool KeyState::Forgotten() const
{
    return eventsDown_.none() && ledger_.Size() == 0 && record_.Quiet() &&
           record_.Held(Device::Events).none();
}

void KeyState::Box(bool up)
{
    // The round stands still under the box, and reads the keys afresh once
    // the last box is answered: a box opened over a box (the session's end
    // over the leaving dialog) keeps the round still under the one below.
    const int before = boxes_;
    boxes_ = up ? boxes_ + 1 : std::max(0, boxes_ - 1);
    if (wanted_ && (before == 0) != (boxes_ == 0))
        qCInfo(lcPlatform, up ? "keys: the round stands still under a box"
                              : "keys: the round reads the keys again");
    // What was typed under a box was the box's.
    if (!up) ForgetPresses();
    UpdateListening(Change::Round);
}

// Listens while a round's polls are on and a window of the game is
// active; starting takes the keys held at that moment.
void KeyState::UpdateListening(Change change)
{
    UpdatePads();
    const bool on = wanted_ && boxes_ == 0 && source_ && Active();
    if (on == listening_) return;
    listening_ = on;
    source_->Listen(on, server_);
    // Where no chain of polls runs yet, the moment is now: the first poll
    // reads the keys as they are when the round begins to listen.
    if (on) {
        const auto now = clock_.now();
        Recode(now);
        // The keys taken at the start were a query of their own.
        if (live_ == Live::Keymap) throttle_.Asked(now, {});
    }
    if (layoutWatch_) {
        layoutWatch_->setEnabled(!on);
        // Stopping may have read layout changes off the connection already.
        if (!on) QTimer::singleShot(0, this, [this] { TakeLayoutChanges(); });
    }
    ForgetPresses();
    // A start, a pause and a box say their own word. The focus says it
    // here, once the server has started or stopped sending the keys: from
    // "in the background" on, what is typed is another program's.
    if (change == Change::Focus)
        qCInfo(lcPlatform, on ? "keys: the game is in front again, the round reads the keys"
                              : "keys: the game is in the background, the round stands still");
    if (lcPlatform().isInfoEnabled()) LogKeys();
}

void KeyState::Listen(bool on)
{
    if (on != wanted_)
        qCInfo(lcPlatform, on ? "keys: the round reads the keys" : "keys: the round stands still");
    wanted_ = on;
    ForgetPresses();
    UpdateListening(Change::Round);
}

// The server's edges that have come, stamped `now`, and a layout group
// switch among them.
void KeyState::DrainServer(Clock::time_point now)
{
    source_->Drain(now, server_);
    Recode(now);
}

// The codes that count as the game's keys, when the layout gave new ones.
void KeyState::Recode(Clock::time_point now)
{
    if (source_->Generation() == codesGeneration_) return;
    codesGeneration_ = source_->Generation();
    server_.SetCodes(source_->Codes(), now);
    // A group switch is taken inside the polls; the layouts' names were
    // fetched at the pump that took the mapping, so telling it costs nothing.
    if (lcPlatform().isInfoEnabled()) LogKeys();
}

// Asks the keymap, waiting for its answer until `until` at most.
void KeyState::Ask(Clock::time_point until)
{
    const auto start = clock_.now();
    const bool answered = source_->Query(until, server_);
    throttle_.Asked(start, clock_.now() - start);
    // A layout switch the server made before it answered has all but
    // always reached us by now (else the next query takes it in): the held
    // keys are read in the layout they were pressed in.
    DrainServer(clock_.now());
    if (!answered && !unansweredSaid_) {
        unansweredSaid_ = true;
        qCInfo(lcPlatform,
               "keys: the X server did not answer a keymap query in time; the round goes on "
               "with the keys it read before");
    }
}

KeyState::Clock::time_point KeyState::Reach(Clock::time_point moment, Clock::time_point horizon,
                                            Clock::time_point now)
{
    const auto reached = ReachSources(moment, std::max(horizon, moment), now);
    // The keys are known up to the edge after `moment` at the latest.
    return std::min(reached, record_.NextEdgeAfter(std::max(moment, pumped_)));
}

KeyState::Clock::time_point KeyState::ReachSources(Clock::time_point moment,
                                                   Clock::time_point horizon, Clock::time_point now)
{
    switch (listening_ ? live_ : Live::None) {
        case Live::RawEvents: {
            // Every edge that came by `moment` is taken in, waiting for the
            // next one at most until `horizon`: the keys are known up to now.
            // A poll whose moment has passed waits all the same while no
            // edge has come since: the polls up to the next edge or the
            // horizon read what it reads, and are all known in one wait.
            // An edge is stamped when it is taken in, never at a moment read
            // before: a stall since (the log of a restarting chain, on a
            // loaded machine) would date it before it came.
            Gamepads* pads = padsOn_ ? pads_ : nullptr;
            for (;;) {
                now = std::max(now, clock_.now());
                DrainServer(now);
                if (pads) pads->Drain(now, record_);
                if (now >= horizon) return now;
                if (now >= moment && record_.NextEdgeAfter(std::max(moment, pumped_)) <= now)
                    return now;
                // Nothing came by the horizon: the keys are known up to it
                // as they are. What comes later is stamped after it however
                // soon it is taken in, so it waits for the next look.
                if (!source_->Wait(horizon, pads ? pads->WakeFd() : -1)) return horizon;
                now = clock_.now();
            }
        }
        case Live::Keymap: {
            // The last answer stands until the next query is due.
            const auto due = throttle_.NextDue();
            if (moment < due) return due - Clock::duration(1);
            if (now < moment) clock_.sleepUntil(moment);
            Ask(horizon);
            return std::max(moment, throttle_.NextDue() - Clock::duration(1));
        }
        case Live::None:
            break;
    }
    // Keys change only at the pump, or by a controller: the tick's polls
    // read alike up to the controller's next edge.
    if (padsOn_) pads_->Drain(clock_.now(), record_);
    if (padsOn_ && pads_->WakeFd() >= 0 && clock_.sleepUntil == &SleepUntil) {
        if (now >= moment) return now;
        if (pads_->Wait(horizon)) {
            now = clock_.now();
            pads_->Drain(now, record_);
            return std::max(moment, now);
        }
    } else if (now < moment) {
        clock_.sleepUntil(horizon);
    }
    return std::max(horizon, clock_.now());
}

void KeyState::SetMoment(Clock::time_point moment) { moment_ = std::max(moment, pumped_); }

// The keys at the moment of the poll: what has come by then.
void KeyState::Advance()
{
    // An atomic load when no controller's edge has come.
    if (padsOn_ && pads_->Queued()) pads_->Drain(clock_.now(), record_);
    // No round polls: the moment is now.
    if (!wanted_) moment_ = clock_.now();
    if (live_ != Live::Keymap) {
        record_.Advance(moment_);
        return;
    }
    // The keymap tells no press: one a poll sees go down is entered in the
    // ledger, for its key event to find.
    const KeyBits before = record_.Held(Device::Server);
    if (!record_.Advance(moment_)) return;
    const KeyBits pressed = record_.Held(Device::Server) & ~before;
    for (std::size_t k = 0; k < kKeys; ++k)
        if (pressed[k]) ledger_.Seen(static_cast<int>(k), moment_);
}

KeyState::Look KeyState::LookAt(std::size_t k) const
{
    // The server's keys while it is listened to, else the key events'.
    const Device keyboard = listening_ ? Device::Server : Device::Events;
    bool down = record_.Held(keyboard)[k];
    // The keymap tells no press: its key events do.
    bool pressed =
        record_.Pressed(listening_ && live_ == Live::Keymap ? Device::Events : keyboard)[k];
    if (padsOn_) {
        down = down || record_.Held(Device::Pads)[k];
        pressed = pressed || record_.Pressed(Device::Pads)[k];
    }
    return {down, pressed};
}

// The one rule of a poll, which a poll applies and the skip asks: a poll
// may be skipped only where making it would read what the last one read
// and change nothing.
KeyState::Poll KeyState::PollOf(std::size_t k, bool active) const
{
    // In the background every key reads nothing, and what the keys held or
    // pressed is forgotten.
    if (!active) return {0, spent_[k], false, !Forgotten()};
    const Look look = LookAt(k);
    // Pressed into a box, a key is the box's until let go; a press after
    // its release is a new one, whether or not a poll saw the release.
    const bool spent = spent_[k] && look.down && !look.pressed;
    // The Windows reading: high bit while down, low bit for a press since.
    const std::int16_t reads = spent ? 0 : look.down ? -32767 : look.pressed ? 1 : 0;
    return {reads, spent, record_.PressedByAny(k), false};
}

bool KeyState::NextPollReadsAlike()
{
    // Controllers beside the keymap or events only: their edges are not
    // among what the pacer knows of the keys ahead.
    if (padsOn_ && live_ != Live::RawEvents) return false;
    const bool active = Active();
    if (active) Advance();
    for (std::size_t k = 0; k < kKeys; ++k) {
        const Poll poll = PollOf(k, active);
        if (poll.reads != lastRead_[k] || poll.spent != spent_[k] || poll.takesPresses ||
            poll.forgets)
            return false;
    }
    return true;
}

std::int16_t KeyState::Read(int vkCode)
{
    const int i = GameKeyIndex(vkCode);
    if (i < 0) return 0;
    return lastRead_[static_cast<std::size_t>(i)] = ReadIndex(static_cast<std::size_t>(i));
}

std::int16_t KeyState::ReadIndex(std::size_t k)
{
    const bool active = Active();
    if (active) Advance();
    const Poll poll = PollOf(k, active);
    if (poll.forgets) Forget();
    if (poll.takesPresses) record_.Read(k);
    spent_[k] = poll.spent;
    return poll.reads;
}

void KeyState::AfterPump()
{
    activeKnown_ = false;
    ledger_.Expire(clock_.now());
    // The focus may have come or gone in the pump, and a new keyboard
    // mapping is fetched here, never inside the polls.
    UpdateListening(Change::Focus);
    if (listening_ && source_->TakeMapChange()) Recode(clock_.now());
    // What has come is taken in, the keymap asked afresh (its round trip
    // here, not in the polls): no poll reads a moment before this.
    if (listening_ && live_ == Live::Keymap) Ask(clock_.now() + kKeymapQueryInterval);
    if (listening_ && live_ == Live::RawEvents) DrainServer(clock_.now());
    if (padsOn_) pads_->Drain(clock_.now(), record_);
    // Read after the drains, which stamp what they take in when they take
    // it: the polls after the pump read all of it, however slow the drain.
    pumped_ = clock_.now();
    moment_ = std::max(moment_, pumped_);
    if (padsOn_ && source_ && screenEvery_.count() > 0) {
        if (pumped_ - screenAt_ >= screenEvery_) {
            source_->KeepScreenOn(false);
            screenAt_ = pumped_;
        }
    }
    if (lcPlatform().isInfoEnabled()) LogKeys();
    if (source_) NamesMayHaveChanged(false);
}

void KeyState::FlushDisplay()
{
    if (source_) source_->Flush();
}

int KeyState::IndexOfEvent(const QKeyEvent& key)
{
    // On X11 the key code decides, as it does for the server's keys.
    if (source_ && key.nativeScanCode() != 0)
        return source_->IndexOfKeycode(static_cast<int>(key.nativeScanCode()));
    if (key.key() == Qt::Key_Escape) return GameKeyIndex(vk::Escape);
    // Elsewhere the place the event tells (Wayland numbers keys as X does).
    const int code = PlaceOfKeyEvent(key);
    if (code == 0) return -1;
    for (std::size_t i = 0; i < kKeys; ++i)
        if (places_.OfGameKey(kGameKeys[i]) == code) return static_cast<int>(i);
    return -1;
}

int PlaceOfKeyEvent(const QKeyEvent& key)
{
    return key.nativeScanCode() != 0 ? static_cast<int>(key.nativeScanCode())
                                     : PlaceOfQtKey(key.key());
}

bool KeyState::eventFilter(QObject* watched, QEvent* event)
{
    activeKnown_ = false;
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate) {
        // Releases now go to another program: forget what is held, and
        // listen no more to the desktop's typing.
        Forget();
        active_ = false;
        activeKnown_ = true;
        UpdateListening(Change::Focus);
        return false;
    }
    if (type == QEvent::ApplicationActivate) {
        UpdateListening(Change::Focus);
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
    const auto now = clock_.now();
    if (type == QEvent::KeyRelease) {
        if (eventsDown_[k]) record_.Arrive({now, i, Device::Events, false});
        eventsDown_[k] = false;
        spent_[k] = false;
        return false;
    }
    // A press of a key held since its last press is a repeat, whether or
    // not it says so (the first repeats after a pause may not).
    if (eventsDown_[k]) return false;
    eventsDown_[k] = true;
    if (boxes_ > 0) spent_[k] = true;
    // A press a keymap query saw down has been counted.
    const bool counted = live_ == Live::Keymap && ledger_.Counted(i);
    record_.Arrive({now, i, Device::Events, true, !counted});
    return false;
}

}  // namespace zz
