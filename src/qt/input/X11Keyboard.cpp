#include "qt/input/X11Keyboard.h"

#include <QGuiApplication>

#include "qt/PlatformLog.h"
#include "qt/input/KeyLayout.h"
#include "qt/input/Waits.h"

#if defined(ZZ_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdlib>
#include <cstring>
// Xlib comes last: nothing from Qt is used below its macros.
#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#define ZZ_X11_KEYBOARD 1
#endif

#include <algorithm>
#include <sstream>
#include <vector>

namespace zz {

#ifdef ZZ_X11_KEYBOARD

struct X11Keyboard::Impl {
    Display* display = nullptr;  // the game's own connection
    xcb_connection_t* xcb = nullptr;
    xcb_connection_t* qtXcb = nullptr;  // Qt's, only ever flushed at exit
    Kind source = Kind::KeymapQueries;
    std::string fallback;
    int xiOpcode = -1;  // the XInput extension's major opcode
    int xkbEvent = -1;  // the XKB extension's event type (-1: no XKB)
    bool listening = false;
    std::chrono::milliseconds screenEvery{30000};  // how often KeepScreenOn resets
    // Events the server made before it served these requests are older
    // than what their answers told: the keymap, the group, the mapping.
    unsigned long keysFrom = 0;
    unsigned long groupFrom = 0;
    unsigned long mapFrom = 0;
    bool mapChanged = false;  // a new mapping awaits TakeMapChange
    bool asking = false;      // a keymap query awaits its answer
    xcb_query_keymap_cookie_t asked{};
    Clock::time_point askedAt{};  // when
    std::vector<int> vkCodes;
    KeyPlaces places = KeyPlaces::Defaults();
    KeyboardLayout layout;
    int group = 0;
    std::vector<std::string> groupNames;  // for the log, when it shows
    bool namesKnown = false;
    std::vector<std::vector<int>> codes;  // per game key, the keys that count
    std::array<int, KeyboardLayout::kKeyCodes> indexOf{};
    int generation = 0;  // how many times the keys were worked out

    bool HasRawEvents();
    void SelectEvents(bool on);
    void LoadLayout();
    void LoadGroupNames(XkbDescPtr xkb);
    void LoadCoreLayout();
    bool Resolve();
};

namespace {
KeySymbols::OutOfRange OutOfRangeOf(unsigned char info)
{
    switch (XkbOutOfRangeGroupAction(info)) {
        case XkbClampIntoRange:
            return KeySymbols::OutOfRange::Clamp;
        case XkbRedirectIntoRange:
            return KeySymbols::OutOfRange::Redirect;
        default:
            return KeySymbols::OutOfRange::Wrap;
    }
}
}  // namespace

void X11Keyboard::Impl::LoadLayout()
{
    mapFrom = NextRequest(display);
    if (xkbEvent < 0) {
        LoadCoreLayout();
        return;
    }
    XkbDescPtr xkb = XkbGetMap(display, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    if (!xkb) {
        LoadCoreLayout();
        return;
    }
    layout = KeyboardLayout{};
    for (int k = xkb->min_key_code; k <= xkb->max_key_code && k < KeyboardLayout::kKeyCodes; ++k) {
        KeySymbols& key = layout.keys[static_cast<std::size_t>(k)];
        const int groups = XkbKeyNumGroups(xkb, k);
        const unsigned char info = XkbKeyGroupInfo(xkb, k);
        key.outOfRange = OutOfRangeOf(info);
        key.redirectGroup = XkbOutOfRangeGroupNumber(info);
        for (int g = 0; g < groups; ++g) {
            const int width = XkbKeyGroupWidth(xkb, k, g);
            key.groups.push_back(
                {static_cast<Keysym>(XkbKeySymEntry(xkb, k, 0, g)),
                 width > 1 ? static_cast<Keysym>(XkbKeySymEntry(xkb, k, 1, g)) : Keysym{0}});
        }
    }
    groupFrom = NextRequest(display);
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) group = state.group;
    // The layouts' names serve the log alone: asked when it shows them.
    groupNames.clear();
    namesKnown = false;
    XkbFreeKeyboard(xkb, 0, True);
}

void X11Keyboard::Impl::LoadGroupNames(XkbDescPtr xkb)
{
    namesKnown = true;
    if (XkbGetNames(display, XkbGroupNamesMask, xkb) != Success || !xkb->names) return;
    for (int g = 0; g < XkbNumKbdGroups; ++g) {
        std::string name;
        if (xkb->names->groups[g] != 0)
            if (char* atom = XGetAtomName(display, xkb->names->groups[g])) {
                name = atom;
                XFree(atom);
            }
        groupNames.push_back(name);
    }
}

// Without XKB the core mapping has one layout, its first two columns.
void X11Keyboard::Impl::LoadCoreLayout()
{
    layout = KeyboardLayout{};
    group = 0;
    groupNames.clear();
    namesKnown = true;  // the core mapping names no layout
    int min = 0;
    int max = 0;
    XDisplayKeycodes(display, &min, &max);
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display, static_cast<KeyCode>(min), max - min + 1, &perCode);
    if (!syms) return;
    for (int k = min; k <= max && k < KeyboardLayout::kKeyCodes; ++k) {
        const KeySym* s = syms + (k - min) * perCode;
        layout.keys[static_cast<std::size_t>(k)].groups.push_back(
            {perCode > 0 ? static_cast<Keysym>(s[0]) : Keysym{0},
             perCode > 1 ? static_cast<Keysym>(s[1]) : Keysym{0}});
    }
    XFree(syms);
}

// True when the game's keys moved. Every layout taken in counts, for the
// log to tell.
bool X11Keyboard::Impl::Resolve()
{
    auto now = ResolveGameKeys(layout, group, vkCodes, places);
    ++generation;
    if (generation > 1 && now == codes) return false;
    codes = std::move(now);
    indexOf.fill(-1);
    for (std::size_t i = codes.size(); i-- > 0;)
        for (int code : codes[i]) indexOf[static_cast<std::size_t>(code)] = static_cast<int>(i);
    return true;
}

bool X11Keyboard::Impl::HasRawEvents()
{
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display, "XInputExtension", &xiOpcode, &event, &error)) {
        fallback = "the X server has no XInput extension";
        return false;
    }
    // Raw events reach every client that asks for them, whatever grabs
    // there are, from version 2.1 on.
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success || major < 2 ||
        (major == 2 && minor < 1)) {
        fallback = "the X server's XInput is older than 2.1";
        return false;
    }
    return true;
}

// The raw keys while a round listens, else none: between rounds the rest
// of the desktop's typing never reaches the game. The keyboard's layout
// changes (XKB events) are no typing: they are asked for from the open on,
// so that the labels name the keys of the layout active now.
void X11Keyboard::Impl::SelectEvents(bool on)
{
    if (source == Kind::RawEvents) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        if (on) {
            XISetMask(bits, XI_RawKeyPress);
            XISetMask(bits, XI_RawKeyRelease);
        }
        XIEventMask mask{XIAllMasterDevices, on ? static_cast<int>(sizeof bits) : 0, bits};
        XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    }
}

std::unique_ptr<X11Keyboard> X11Keyboard::Open(std::span<const int> vkCodes)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Qt's display is only looked at for its name: no request goes on it.
    const char* name = x11 && x11->display() ? XDisplayString(x11->display()) : nullptr;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display* display = XkbOpenDisplay(name, &event, &error, &major, &minor, &reason);
    int xkbEvent = event;
    if (!display) {
        display = XOpenDisplay(name);
        xkbEvent = -1;
    }
    if (!display) return nullptr;

    auto impl = std::make_unique<Impl>();
    impl->display = display;
    impl->xcb = XGetXCBConnection(display);
    impl->qtXcb = x11 ? x11->connection() : nullptr;
    impl->xkbEvent = xkbEvent;
    impl->vkCodes.assign(vkCodes.begin(), vkCodes.end());
    const char* want = std::getenv("ZIGZARD_KEYS");
    if (want && std::strcmp(want, "keymap") == 0)
        impl->fallback = "ZIGZARD_KEYS=keymap";
    else if (impl->HasRawEvents())
        impl->source = Kind::RawEvents;
    if (xkbEvent >= 0) {
        const unsigned long map = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
        XkbSelectEvents(display, XkbUseCoreKbd, map, map);
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                              XkbGroupStateMask);
    }
    impl->LoadLayout();
    impl->Resolve();
    return std::unique_ptr<X11Keyboard>(new X11Keyboard(std::move(impl)));
}

X11Keyboard::~X11Keyboard()
{
    if (impl_ && impl_->display) XCloseDisplay(impl_->display);
}

X11Keyboard::Kind X11Keyboard::Source() const { return impl_->source; }
std::string X11Keyboard::Fallback() const { return impl_->fallback; }

namespace {
std::bitset<KeySource::Entrance::kCodes> HeldBits(const std::uint8_t* keys)
{
    std::bitset<KeySource::Entrance::kCodes> bits;
    for (int k = 1; k < KeySource::Entrance::kCodes; ++k)
        bits[static_cast<std::size_t>(k)] = (keys[k / 8] & (1 << (k % 8))) != 0;
    return bits;
}
}  // namespace

void X11Keyboard::Listen(bool on, Entrance& keys)
{
    Impl& m = *impl_;
    if (on == m.listening) return;
    m.listening = on;
    m.SelectEvents(on);
    // A keymap query left unanswered by a tick's end tells the keys of
    // before: its answer must not stand for the keys of now.
    if (m.asking) {
        xcb_discard_reply(m.xcb, m.asked.sequence);
        m.asking = false;
    }
    if (!on) {
        // Once this returns the server sends no more keys: what is already
        // on its way is dropped at the next start, by age. One round trip,
        // at a pause, a box or the focus leaving, never in the polls.
        XSync(m.display, False);
        return;
    }
    // The layout may have changed meanwhile, and the keys held are the
    // keymap's: anything the server made before it answered is in there.
    m.mapChanged = false;
    m.LoadLayout();
    m.Resolve();
    m.keysFrom = NextRequest(m.display);
    char held[32] = {};
    XQueryKeymap(m.display, held);
    keys.Reset(HeldBits(reinterpret_cast<const std::uint8_t*>(held)));
}

void X11Keyboard::Drain(Clock::time_point now, Entrance& keys)
{
    Impl& m = *impl_;
    int group = m.group;
    int dropped = 0;
    // Reads what has arrived without waiting and without a round trip.
    while (XEventsQueued(m.display, QueuedAfterReading) > 0) {
        XEvent ev;
        XNextEvent(m.display, &ev);
        if (ev.type == GenericEvent && ev.xcookie.extension == m.xiOpcode) {
            if (!XGetEventData(m.display, &ev.xcookie)) continue;
            const bool key =
                ev.xcookie.evtype == XI_RawKeyPress || ev.xcookie.evtype == XI_RawKeyRelease;
            if (key && m.listening && ev.xcookie.serial >= m.keysFrom) {
                const auto* raw = static_cast<const XIRawEvent*>(ev.xcookie.data);
                keys.Arrive({now, raw->detail, ev.xcookie.evtype == XI_RawKeyPress});
            } else if (key) {
                ++dropped;  // older than the keys the game took when it began to listen
            }
            XFreeEventData(m.display, &ev.xcookie);
        } else if (m.xkbEvent >= 0 && ev.type == m.xkbEvent) {
            const auto& xkb = reinterpret_cast<const XkbEvent&>(ev);
            if (xkb.any.xkb_type == XkbStateNotify) {
                if (xkb.any.serial >= m.groupFrom) group = xkb.state.group;
            } else if (xkb.any.serial >= m.mapFrom) {
                m.mapChanged = true;
            }
        } else if (ev.type == MappingNotify && ev.xmapping.serial >= m.mapFrom) {
            m.mapChanged = true;
        }
    }
    if (dropped > 0)
        qCInfo(lcPlatform, "keys: %d key events from before the round read the keys, dropped",
               dropped);
    if (group != m.group) {
        // A group switch needs no round trip: the keys follow it at once.
        m.group = group;
        m.Resolve();
    }
}

bool X11Keyboard::TakeMapChange()
{
    Impl& m = *impl_;
    if (!m.mapChanged) return false;
    m.mapChanged = false;
    m.LoadLayout();  // also asks for the group the new mapping left
    return m.Resolve();
}

void X11Keyboard::SetPlaces(const KeyPlaces& places)
{
    impl_->places = places;
    impl_->Resolve();
}

Keysym X11Keyboard::NameSymbolAt(int keycode) const
{
    return NameSymbol(impl_->layout, impl_->group, keycode);
}

bool X11Keyboard::HasKey(int keycode) const
{
    if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return false;
    for (const auto& syms : impl_->layout.keys[static_cast<std::size_t>(keycode)].groups)
        if (syms[0] != 0 || syms[1] != 0) return true;
    return false;
}

int X11Keyboard::Descriptor() const { return ConnectionNumber(impl_->display); }

bool X11Keyboard::TakeLayoutChanges()
{
    const int before = impl_->generation;
    // Between rounds no key event is asked for: only the layout's come.
    KeyRecord<Clock> none;
    Entrance unused(none);
    Drain(Clock::now(), unused);
    TakeMapChange();
    return impl_->generation != before;
}

bool X11Keyboard::Wait(Clock::time_point until) { return WaitWith(until, -1); }

bool X11Keyboard::WaitWith(Clock::time_point until, int other)
{
    Display* d = impl_->display;
    return XEventsQueued(d, QueuedAlready) > 0 || WaitReadable({ConnectionNumber(d), other}, until);
}

bool X11Keyboard::Query(Clock::time_point until, Entrance& keys)
{
    Impl& m = *impl_;
    const auto start = Clock::now();
    for (;;) {
        if (!m.asking) {
            m.asked = xcb_query_keymap(m.xcb);
            m.askedAt = Clock::now();
            xcb_flush(m.xcb);
            m.asking = true;
        }
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(m.xcb, m.asked.sequence, &reply, &error)) {
            m.asking = false;
            std::free(error);
            if (!reply) return false;
            // The keys as they were when asked; an answer a query before
            // this one left waiting tells an older moment: ask again.
            const auto* answer = static_cast<const xcb_query_keymap_reply_t*>(reply);
            keys.Answer(m.askedAt, HeldBits(answer->keys));
            std::free(reply);
            if (m.askedAt >= start) return true;
            continue;
        }
        if (xcb_connection_has_error(m.xcb)) {
            m.asking = false;
            return false;
        }
        if (!WaitReadable({xcb_get_file_descriptor(m.xcb)}, until)) return false;
    }
}

const std::vector<std::vector<int>>& X11Keyboard::Codes() const { return impl_->codes; }

int X11Keyboard::Generation() const { return impl_->generation; }

int X11Keyboard::IndexOfKeycode(int keycode) const
{
    if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return -1;
    return impl_->indexOf[static_cast<std::size_t>(keycode)];
}

// Only the log asks, and never inside the polls: the names of the layouts
// cost two round trips.
std::string X11Keyboard::Describe() const
{
    Impl& m = *impl_;
    if (!m.namesKnown)
        if (XkbDescPtr xkb = XkbAllocKeyboard()) {
            m.LoadGroupNames(xkb);
            XkbFreeKeyboard(xkb, 0, True);
        }
    std::ostringstream out;
    out << "group " << m.group + 1;
    if (static_cast<std::size_t>(m.group) < m.groupNames.size() &&
        !m.groupNames[static_cast<std::size_t>(m.group)].empty())
        out << " (" << m.groupNames[static_cast<std::size_t>(m.group)] << ")";
    out << ":";
    for (std::size_t i = 0; i < m.vkCodes.size() && i < m.codes.size(); ++i) {
        out << ' ' << GameKeyName(m.vkCodes[i]) << '=';
        if (m.codes[i].empty()) out << "none";
        for (std::size_t j = 0; j < m.codes[i].size(); ++j) out << (j ? "," : "") << m.codes[i][j];
    }
    return out.str();
}

void X11Keyboard::Flush()
{
    // Writes only, and waits for no answer: Qt's event thread alone reads
    // its connection, and a server that no longer answers cannot hold the
    // game at its exit.
    if (impl_->qtXcb) xcb_flush(impl_->qtXcb);
    XFlush(impl_->display);
}

// A reset as input gives, at half the server's own time-out (asked once a
// round starts): the screen neither blanks nor locks while controllers
// play. Desktops that watch idleness themselves count it too.
std::chrono::milliseconds X11Keyboard::KeepScreenOn(bool start)
{
    using namespace std::chrono;
    if (start) {
        int timeout = 0, interval = 0, blanking = 0, exposures = 0;
        XGetScreenSaver(impl_->display, &timeout, &interval, &blanking, &exposures);
        impl_->screenEvery = timeout > 0
                                 ? std::clamp<milliseconds>(seconds(timeout) / 2, 500ms, 30s)
                                 : milliseconds(30s);
    }
    XResetScreenSaver(impl_->display);
    XFlush(impl_->display);
    return impl_->screenEvery;
}

#else

struct X11Keyboard::Impl {
    std::vector<std::vector<int>> codes;
};
std::unique_ptr<X11Keyboard> X11Keyboard::Open(std::span<const int>) { return nullptr; }
X11Keyboard::~X11Keyboard() = default;
X11Keyboard::Kind X11Keyboard::Source() const { return Kind::KeymapQueries; }
std::string X11Keyboard::Fallback() const { return {}; }
void X11Keyboard::Listen(bool, Entrance&) {}
void X11Keyboard::Drain(Clock::time_point, Entrance&) {}
bool X11Keyboard::Wait(Clock::time_point) { return false; }
bool X11Keyboard::WaitWith(Clock::time_point, int) { return false; }
bool X11Keyboard::Query(Clock::time_point, Entrance&) { return false; }
bool X11Keyboard::TakeMapChange() { return false; }
void X11Keyboard::SetPlaces(const KeyPlaces&) {}
Keysym X11Keyboard::NameSymbolAt(int) const { return 0; }
bool X11Keyboard::HasKey(int) const { return false; }
int X11Keyboard::Descriptor() const { return -1; }
bool X11Keyboard::TakeLayoutChanges() { return false; }
const std::vector<std::vector<int>>& X11Keyboard::Codes() const { return impl_->codes; }
int X11Keyboard::IndexOfKeycode(int) const { return -1; }
int X11Keyboard::Generation() const { return 0; }
std::string X11Keyboard::Describe() const { return {}; }
void X11Keyboard::Flush() {}
std::chrono::milliseconds X11Keyboard::KeepScreenOn(bool) { return {}; }

#endif

X11Keyboard::X11Keyboard(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

}  // namespace zz
