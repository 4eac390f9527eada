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
#include <string>
#include <vector>

namespace zz {

#ifdef ZZ_X11_KEYBOARD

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

std::bitset<KeySource::Entrance::kCodes> HeldBits(const std::uint8_t* keys)
{
    std::bitset<KeySource::Entrance::kCodes> bits;
    for (int k = 1; k < KeySource::Entrance::kCodes; ++k)
        bits[static_cast<std::size_t>(k)] = (keys[k / 8] & (1 << (k % 8))) != 0;
    return bits;
}

class X11Keyboard final : public KeySource {
public:
    // Takes `display` over: it is closed with the keyboard.
    X11Keyboard(Display* display, int xkbEvent, xcb_connection_t* qtXcb,
                std::span<const int> vkCodes);
    ~X11Keyboard() override { XCloseDisplay(display_); }
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    Kind Source() const override { return source_; }
    std::string Fallback() const override { return fallback_; }
    void Listen(bool on, Entrance& keys) override;
    void Drain(Clock::time_point now, Entrance& keys) override;
    bool Wait(Clock::time_point until, int other) override
    {
        return XEventsQueued(display_, QueuedAlready) > 0 ||
               WaitReadable({ConnectionNumber(display_), other}, until) != Woken::RanOut;
    }
    bool Query(Clock::time_point until, Entrance& keys) override;
    bool TakeMapChange() override;
    void SetPlaces(const KeyPlaces& places) override
    {
        places_ = places;
        Resolve();
    }
    Keysym NameSymbolAt(int keycode) const override { return NameSymbol(layout_, group_, keycode); }
    bool HasKey(int keycode) const override;
    int Descriptor() const override { return ConnectionNumber(display_); }
    bool TakeLayoutChanges() override;
    const std::vector<std::vector<int>>& Codes() const override { return codes_; }
    int IndexOfKeycode(int keycode) const override
    {
        if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return -1;
        return indexOf_[static_cast<std::size_t>(keycode)];
    }
    int Generation() const override { return generation_; }
    std::string Describe() const override;
    // The game's and Qt's (the windows hidden at exit), without reading
    // Qt's connection.
    void Flush() override;
    std::chrono::milliseconds KeepScreenOn(bool start) override;

private:
    bool HasRawEvents();
    void SelectEvents(bool on);
    void LoadLayout();
    void LoadGroupNames(XkbDescPtr xkb) const;
    void LoadCoreLayout();
    bool Resolve();

    Display* display_ = nullptr;  // the game's own connection
    xcb_connection_t* xcb_ = nullptr;
    xcb_connection_t* qtXcb_ = nullptr;  // Qt's, only ever flushed at exit
    Kind source_ = Kind::KeymapQueries;
    std::string fallback_;
    int xiOpcode_ = -1;  // the XInput extension's major opcode
    int xkbEvent_ = -1;  // the XKB extension's event type (-1: no XKB)
    bool listening_ = false;
    std::chrono::milliseconds screenEvery_{30000};  // how often KeepScreenOn resets
    // Events the server made before it served these requests are older
    // than what their answers told: the keymap, the group, the mapping.
    unsigned long keysFrom_ = 0;
    unsigned long groupFrom_ = 0;
    unsigned long mapFrom_ = 0;
    bool mapChanged_ = false;  // a new mapping awaits TakeMapChange
    bool asking_ = false;      // a keymap query awaits its answer
    xcb_query_keymap_cookie_t asked_{};
    Clock::time_point askedAt_{};  // when
    std::vector<int> vkCodes_;
    KeyPlaces places_ = KeyPlaces::Defaults();
    KeyboardLayout layout_;
    int group_ = 0;
    mutable std::vector<std::string> groupNames_;  // for the log, when it shows
    mutable bool namesKnown_ = false;
    std::vector<std::vector<int>> codes_;  // per game key, the keys that count
    std::array<int, KeyboardLayout::kKeyCodes> indexOf_{};
    int generation_ = 0;  // how many times the keys were worked out
};

void X11Keyboard::LoadLayout()
{
    mapFrom_ = NextRequest(display_);
    if (xkbEvent_ < 0) {
        LoadCoreLayout();
        return;
    }
    XkbDescPtr xkb = XkbGetMap(display_, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    if (!xkb) {
        LoadCoreLayout();
        return;
    }
    layout_ = KeyboardLayout{};
    for (int k = xkb->min_key_code; k <= xkb->max_key_code && k < KeyboardLayout::kKeyCodes; ++k) {
        KeySymbols& key = layout_.keys[static_cast<std::size_t>(k)];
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
    groupFrom_ = NextRequest(display_);
    XkbStateRec state{};
    if (XkbGetState(display_, XkbUseCoreKbd, &state) == Success) group_ = state.group;
    // The layouts' names serve the log alone: asked when it shows them.
    groupNames_.clear();
    namesKnown_ = false;
    XkbFreeKeyboard(xkb, 0, True);
}

void X11Keyboard::LoadGroupNames(XkbDescPtr xkb) const
{
    namesKnown_ = true;
    if (XkbGetNames(display_, XkbGroupNamesMask, xkb) != Success || !xkb->names) return;
    for (int g = 0; g < XkbNumKbdGroups; ++g) {
        std::string name;
        if (xkb->names->groups[g] != 0)
            if (char* atom = XGetAtomName(display_, xkb->names->groups[g])) {
                name = atom;
                XFree(atom);
            }
        groupNames_.push_back(name);
    }
}

// Without XKB the core mapping has one layout, its first two columns.
void X11Keyboard::LoadCoreLayout()
{
    layout_ = KeyboardLayout{};
    group_ = 0;
    groupNames_.clear();
    namesKnown_ = true;  // the core mapping names no layout
    int min = 0;
    int max = 0;
    XDisplayKeycodes(display_, &min, &max);
    int perCode = 0;
    KeySym* syms =
        XGetKeyboardMapping(display_, static_cast<KeyCode>(min), max - min + 1, &perCode);
    if (!syms) return;
    for (int k = min; k <= max && k < KeyboardLayout::kKeyCodes; ++k) {
        const KeySym* s = syms + (k - min) * perCode;
        layout_.keys[static_cast<std::size_t>(k)].groups.push_back(
            {perCode > 0 ? static_cast<Keysym>(s[0]) : Keysym{0},
             perCode > 1 ? static_cast<Keysym>(s[1]) : Keysym{0}});
    }
    XFree(syms);
}

// True when the game's keys moved. Every layout taken in counts, for the
// log to tell.
bool X11Keyboard::Resolve()
{
    auto now = ResolveGameKeys(layout_, group_, vkCodes_, places_);
    ++generation_;
    if (generation_ > 1 && now == codes_) return false;
    codes_ = std::move(now);
    indexOf_.fill(-1);
    for (std::size_t i = codes_.size(); i-- > 0;)
        for (int code : codes_[i])
            if (code > 0 && code < KeyboardLayout::kKeyCodes)
                indexOf_[static_cast<std::size_t>(code)] = static_cast<int>(i);
    return true;
}

bool X11Keyboard::HasRawEvents()
{
    int event = 0;
    int error = 0;
    if (!XQueryExtension(display_, "XInputExtension", &xiOpcode_, &event, &error)) {
        fallback_ = "the X server has no XInput extension";
        return false;
    }
    // Raw events reach every client that asks for them, whatever grabs
    // there are, from version 2.1 on.
    int major = 2;
    int minor = 2;
    if (XIQueryVersion(display_, &major, &minor) != Success || major < 2 ||
        (major == 2 && minor < 1)) {
        fallback_ = "the X server's XInput is older than 2.1";
        return false;
    }
    return true;
}

// The raw keys while a round listens, else none: between rounds the rest
// of the desktop's typing never reaches the game. The keyboard's layout
// changes (XKB events) are no typing: they are asked for from the open on,
// so that the labels name the keys of the layout active now.
void X11Keyboard::SelectEvents(bool on)
{
    if (source_ == Kind::RawEvents) {
        unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
        if (on) {
            XISetMask(bits, XI_RawKeyPress);
            XISetMask(bits, XI_RawKeyRelease);
        }
        XIEventMask mask{XIAllMasterDevices, on ? static_cast<int>(sizeof bits) : 0, bits};
        XISelectEvents(display_, DefaultRootWindow(display_), &mask, 1);
    }
}

X11Keyboard::X11Keyboard(Display* display, int xkbEvent, xcb_connection_t* qtXcb,
                         std::span<const int> vkCodes)
    : display_(display),
      xcb_(XGetXCBConnection(display)),
      qtXcb_(qtXcb),
      xkbEvent_(xkbEvent),
      vkCodes_(vkCodes.begin(), vkCodes.end())
{
    const char* want = std::getenv("ZIGZARD_KEYS");
    if (want && std::strcmp(want, "keymap") == 0)
        fallback_ = "ZIGZARD_KEYS=keymap";
    else if (HasRawEvents())
        source_ = Kind::RawEvents;
    if (xkbEvent_ >= 0) {
        const unsigned long map = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
        XkbSelectEvents(display_, XkbUseCoreKbd, map, map);
        XkbSelectEventDetails(display_, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                              XkbGroupStateMask);
    }
    LoadLayout();
    Resolve();
}

void X11Keyboard::Listen(bool on, Entrance& keys)
{
    if (on == listening_) return;
    listening_ = on;
    SelectEvents(on);
    // A keymap query left unanswered by a tick's end tells the keys of
    // before: its answer must not stand for the keys of now.
    if (asking_) {
        xcb_discard_reply(xcb_, asked_.sequence);
        asking_ = false;
    }
    if (!on) {
        // Once this returns the server sends no more keys: what is already
        // on its way is dropped at the next start, by age. One round trip,
        // at a pause, a box or the focus leaving, never in the polls.
        XSync(display_, False);
        return;
    }
    // The layout may have changed meanwhile, and the keys held are the
    // keymap's: anything the server made before it answered is in there.
    mapChanged_ = false;
    LoadLayout();
    Resolve();
    keysFrom_ = NextRequest(display_);
    char held[32] = {};
    XQueryKeymap(display_, held);
    keys.Reset(HeldBits(reinterpret_cast<const std::uint8_t*>(held)));
}

void X11Keyboard::Drain(Clock::time_point now, Entrance& keys)
{
    int group = group_;
    int dropped = 0;
    // Reads what has arrived without waiting and without a round trip.
    while (XEventsQueued(display_, QueuedAfterReading) > 0) {
        XEvent ev;
        XNextEvent(display_, &ev);
        if (ev.type == GenericEvent && ev.xcookie.extension == xiOpcode_) {
            if (!XGetEventData(display_, &ev.xcookie)) continue;
            const bool key =
                ev.xcookie.evtype == XI_RawKeyPress || ev.xcookie.evtype == XI_RawKeyRelease;
            if (key && listening_ && ev.xcookie.serial >= keysFrom_) {
                const auto* raw = static_cast<const XIRawEvent*>(ev.xcookie.data);
                keys.Arrive({now, raw->detail, ev.xcookie.evtype == XI_RawKeyPress});
            } else if (key) {
                ++dropped;  // older than the keys the game took when it began to listen
            }
            XFreeEventData(display_, &ev.xcookie);
        } else if (xkbEvent_ >= 0 && ev.type == xkbEvent_) {
            const auto& xkb = reinterpret_cast<const XkbEvent&>(ev);
            if (xkb.any.xkb_type == XkbStateNotify) {
                if (xkb.any.serial >= groupFrom_) group = xkb.state.group;
            } else if (xkb.any.serial >= mapFrom_) {
                mapChanged_ = true;
            }
        } else if (ev.type == MappingNotify && ev.xmapping.serial >= mapFrom_) {
            mapChanged_ = true;
        }
    }
    if (dropped > 0)
        qCInfo(lcPlatform, "keys: %d key events from before the round read the keys, dropped",
               dropped);
    if (group != group_) {
        // A group switch needs no round trip: the keys follow it at once.
        group_ = group;
        Resolve();
    }
}

bool X11Keyboard::TakeMapChange()
{
    if (!mapChanged_) return false;
    mapChanged_ = false;
    LoadLayout();  // also asks for the group the new mapping left
    return Resolve();
}

bool X11Keyboard::HasKey(int keycode) const
{
    if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return false;
    for (const auto& syms : layout_.keys[static_cast<std::size_t>(keycode)].groups)
        if (syms[0] != 0 || syms[1] != 0) return true;
    return false;
}

bool X11Keyboard::TakeLayoutChanges()
{
    const int before = generation_;
    // Between rounds no key event is asked for: only the layout's come.
    KeyRecord<Clock> none;
    Entrance unused(none);
    Drain(Clock::now(), unused);
    TakeMapChange();
    return generation_ != before;
}

bool X11Keyboard::Query(Clock::time_point until, Entrance& keys)
{
    const auto start = Clock::now();
    for (;;) {
        if (!asking_) {
            asked_ = xcb_query_keymap(xcb_);
            askedAt_ = Clock::now();
            xcb_flush(xcb_);
            asking_ = true;
        }
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(xcb_, asked_.sequence, &reply, &error)) {
            asking_ = false;
            std::free(error);
            if (!reply) return false;
            // The keys as they were when asked; an answer a query before
            // this one left waiting tells an older moment: ask again.
            const auto* answer = static_cast<const xcb_query_keymap_reply_t*>(reply);
            keys.Answer(askedAt_, HeldBits(answer->keys));
            std::free(reply);
            if (askedAt_ >= start) return true;
            continue;
        }
        if (xcb_connection_has_error(xcb_)) {
            asking_ = false;
            return false;
        }
        if (WaitReadable({xcb_get_file_descriptor(xcb_)}, until) != Woken::Readable) return false;
    }
}

// Only the log asks, and never inside the polls: the names of the layouts
// cost two round trips.
std::string X11Keyboard::Describe() const
{
    if (!namesKnown_)
        if (XkbDescPtr xkb = XkbAllocKeyboard()) {
            LoadGroupNames(xkb);
            XkbFreeKeyboard(xkb, 0, True);
        }
    std::ostringstream out;
    out << "group " << group_ + 1;
    if (static_cast<std::size_t>(group_) < groupNames_.size() &&
        !groupNames_[static_cast<std::size_t>(group_)].empty())
        out << " (" << groupNames_[static_cast<std::size_t>(group_)] << ")";
    out << ":";
    for (std::size_t i = 0; i < vkCodes_.size() && i < codes_.size(); ++i) {
        out << ' ' << GameKeyName(vkCodes_[i]) << '=';
        if (codes_[i].empty()) out << "none";
        for (std::size_t j = 0; j < codes_[i].size(); ++j) out << (j ? "," : "") << codes_[i][j];
    }
    return out.str();
}

void X11Keyboard::Flush()
{
    // Writes only, and waits for no answer: Qt's event thread alone reads
    // its connection, and a server that no longer answers cannot hold the
    // game at its exit.
    if (qtXcb_) xcb_flush(qtXcb_);
    XFlush(display_);
}

// A reset as input gives, at half the server's own time-out (asked once a
// round starts): the screen neither blanks nor locks while controllers
// play. Desktops that watch idleness themselves count it too.
std::chrono::milliseconds X11Keyboard::KeepScreenOn(bool start)
{
    using namespace std::chrono;
    if (start) {
        int timeout = 0, interval = 0, blanking = 0, exposures = 0;
        XGetScreenSaver(display_, &timeout, &interval, &blanking, &exposures);
        screenEvery_ = timeout > 0 ? std::clamp<milliseconds>(seconds(timeout) / 2, 500ms, 30s)
                                   : milliseconds(30s);
    }
    XResetScreenSaver(display_);
    XFlush(display_);
    return screenEvery_;
}

}  // namespace

std::unique_ptr<KeySource> OpenX11Keyboard(std::span<const int> vkCodes)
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
    return std::make_unique<X11Keyboard>(display, xkbEvent, x11 ? x11->connection() : nullptr,
                                         vkCodes);
}

#else

std::unique_ptr<KeySource> OpenX11Keyboard(std::span<const int>) { return nullptr; }

#endif

}  // namespace zz
