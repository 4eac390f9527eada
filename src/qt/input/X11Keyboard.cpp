#include "qt/input/X11Keyboard.h"

#include <QGuiApplication>

#include "qt/input/KeyHistory.h"
#include "qt/input/KeyLayout.h"

#if defined(ZZ_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <poll.h>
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
    Source source = Source::KeymapQueries;
    std::string fallback;
    int xiOpcode = -1;  // the XInput extension's major opcode
    int xkbEvent = -1;  // the XKB extension's event type (-1: no XKB)
    KeyTimeline<Clock> timeline;
    bool asking = false;  // a keymap query awaits its answer
    xcb_query_keymap_cookie_t asked{};
    std::vector<int> vkCodes;
    KeyboardLayout layout;
    int group = 0;
    std::string groupName;
    bool groupNamed = true;               // groupName is the active group's
    std::vector<std::vector<int>> codes;  // per game key, the keys that count
    std::array<int, KeyboardLayout::kKeyCodes> indexOf{};
    int generation = 0;  // how many times the keys were worked out

    bool OpenRawEvents();
    void LoadLayout();
    void LoadGroupName(XkbDescPtr xkb);
    void LoadCoreLayout();
    void Resolve();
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
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) group = state.group;
    LoadGroupName(xkb);
    XkbFreeKeyboard(xkb, 0, True);
}

// The layout's name, for the log only.
void X11Keyboard::Impl::LoadGroupName(XkbDescPtr xkb)
{
    groupName.clear();
    if (XkbGetNames(display, XkbGroupNamesMask, xkb) != Success || !xkb->names ||
        group >= XkbNumKbdGroups || xkb->names->groups[group] == 0)
        return;
    if (char* name = XGetAtomName(display, xkb->names->groups[group])) {
        groupName = name;
        XFree(name);
    }
}

// Without XKB the core mapping has one layout, its first two columns.
void X11Keyboard::Impl::LoadCoreLayout()
{
    layout = KeyboardLayout{};
    group = 0;
    groupName.clear();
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

void X11Keyboard::Impl::Resolve()
{
    codes = ResolveGameKeys(layout, group, vkCodes);
    ++generation;
    indexOf.fill(-1);
    for (std::size_t i = codes.size(); i-- > 0;)
        for (int code : codes[i]) indexOf[static_cast<std::size_t>(code)] = static_cast<int>(i);
}

bool X11Keyboard::Impl::OpenRawEvents()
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
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    return true;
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
    if (xkbEvent >= 0) {
        // The mapping, and of the keyboard's state only its group.
        XkbSelectEvents(display, XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbMapNotifyMask,
                        XkbNewKeyboardNotifyMask | XkbMapNotifyMask);
        XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                              XkbGroupStateMask);
    }
    const char* want = std::getenv("ZIGZARD_KEYS");
    if (want && std::strcmp(want, "keymap") == 0)
        impl->fallback = "ZIGZARD_KEYS=keymap";
    else if (impl->OpenRawEvents())
        impl->source = Source::RawEvents;
    impl->LoadLayout();
    impl->Resolve();
    // The keys held now; the raw events tell every change from here on.
    char held[32] = {};
    XQueryKeymap(display, held);
    std::bitset<KeyTimeline<Clock>::kCodes> bits;
    for (int k = 1; k < KeyTimeline<Clock>::kCodes; ++k)
        bits[static_cast<std::size_t>(k)] = (held[k / 8] & (1 << (k % 8))) != 0;
    impl->timeline.Reset(bits);
    return std::unique_ptr<X11Keyboard>(new X11Keyboard(std::move(impl)));
}

X11Keyboard::~X11Keyboard()
{
    if (impl_ && impl_->display) XCloseDisplay(impl_->display);
}

X11Keyboard::Source X11Keyboard::Kind() const { return impl_->source; }
const std::string& X11Keyboard::Fallback() const { return impl_->fallback; }

void X11Keyboard::Drain(Clock::time_point now)
{
    Impl& m = *impl_;
    bool reload = false;
    int group = m.group;
    // Reads what has arrived without waiting and without a round trip.
    while (XEventsQueued(m.display, QueuedAfterReading) > 0) {
        XEvent ev;
        XNextEvent(m.display, &ev);
        if (ev.type == GenericEvent && ev.xcookie.extension == m.xiOpcode) {
            if (!XGetEventData(m.display, &ev.xcookie)) continue;
            if (ev.xcookie.evtype == XI_RawKeyPress || ev.xcookie.evtype == XI_RawKeyRelease) {
                const auto* raw = static_cast<const XIRawEvent*>(ev.xcookie.data);
                m.timeline.Arrive({now, raw->detail, ev.xcookie.evtype == XI_RawKeyPress,
                                   static_cast<std::uint32_t>(raw->time)});
            }
            XFreeEventData(m.display, &ev.xcookie);
        } else if (m.xkbEvent >= 0 && ev.type == m.xkbEvent) {
            const auto& xkb = reinterpret_cast<const XkbEvent&>(ev);
            if (xkb.any.xkb_type == XkbStateNotify)
                group = xkb.state.group;
            else
                reload = true;
        } else if (ev.type == MappingNotify) {
            reload = true;
        }
    }
    if (reload) {
        m.LoadLayout();  // also asks for the group the new mapping left
    } else if (group != m.group) {
        // A group switch needs no round trip; its name, for the log only,
        // is asked when the log shows it.
        m.group = group;
        m.groupNamed = false;
    } else {
        return;
    }
    m.Resolve();
}

bool X11Keyboard::Wait(Clock::time_point until)
{
    Display* d = impl_->display;
    if (XEventsQueued(d, QueuedAlready) > 0) return true;
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec timeout{static_cast<time_t>(ns / 1000000000),
                           static_cast<long>(ns % 1000000000)};
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    return ppoll(&fd, 1, &timeout, nullptr) > 0;
}

bool X11Keyboard::Advance(Clock::time_point moment) { return impl_->timeline.Advance(moment); }

bool X11Keyboard::Query(Clock::time_point until)
{
    Impl& m = *impl_;
    if (!m.asking) {
        m.asked = xcb_query_keymap(m.xcb);
        xcb_flush(m.xcb);
        m.asking = true;
    }
    pollfd fd{xcb_get_file_descriptor(m.xcb), POLLIN, 0};
    for (;;) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(m.xcb, m.asked.sequence, &reply, &error)) {
            m.asking = false;
            std::free(error);
            if (!reply) return false;
            const auto* keys = static_cast<const xcb_query_keymap_reply_t*>(reply);
            std::bitset<KeyTimeline<Clock>::kCodes> bits;
            for (int k = 1; k < KeyTimeline<Clock>::kCodes; ++k)
                bits[static_cast<std::size_t>(k)] = (keys->keys[k / 8] & (1 << (k % 8))) != 0;
            std::free(reply);
            m.timeline.Reset(bits);
            return true;
        }
        if (xcb_connection_has_error(m.xcb)) {
            m.asking = false;
            return false;
        }
        const auto left = until - Clock::now();
        if (left <= Clock::duration::zero()) return false;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(ns / 1000000000),
                               static_cast<long>(ns % 1000000000)};
        if (ppoll(&fd, 1, &timeout, nullptr) == 0) return false;
    }
}

void X11Keyboard::Read(std::span<bool> down, std::span<std::uint32_t> press) const
{
    for (std::size_t i = 0; i < down.size(); ++i) {
        down[i] = false;
        press[i] = 0;
        if (i >= impl_->codes.size()) continue;
        for (int k : impl_->codes[i])
            if (impl_->timeline.Held(k)) {
                down[i] = true;
                press[i] = std::max(press[i], impl_->timeline.PressTime(k));
            }
    }
}

int X11Keyboard::Generation() const { return impl_->generation; }

int X11Keyboard::IndexOfKeycode(int keycode) const
{
    if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return -1;
    return impl_->indexOf[static_cast<std::size_t>(keycode)];
}

std::string X11Keyboard::Describe() const
{
    if (!impl_->groupNamed) {
        impl_->groupNamed = true;
        if (XkbDescPtr xkb = XkbAllocKeyboard()) {
            impl_->LoadGroupName(xkb);
            XkbFreeKeyboard(xkb, 0, True);
        }
    }
    std::ostringstream out;
    out << "group " << impl_->group + 1;
    if (!impl_->groupName.empty()) out << " (" << impl_->groupName << ")";
    out << ":";
    for (std::size_t i = 0; i < impl_->vkCodes.size() && i < impl_->codes.size(); ++i) {
        out << ' ' << GameKeyName(impl_->vkCodes[i]) << '=';
        if (impl_->codes[i].empty()) out << "none";
        for (std::size_t j = 0; j < impl_->codes[i].size(); ++j)
            out << (j ? "," : "") << impl_->codes[i][j];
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

#else

struct X11Keyboard::Impl {
    std::string fallback;
};
std::unique_ptr<X11Keyboard> X11Keyboard::Open(std::span<const int>) { return nullptr; }
X11Keyboard::~X11Keyboard() = default;
X11Keyboard::Source X11Keyboard::Kind() const { return Source::KeymapQueries; }
const std::string& X11Keyboard::Fallback() const { return impl_->fallback; }
void X11Keyboard::Drain(Clock::time_point) {}
bool X11Keyboard::Wait(Clock::time_point) { return false; }
bool X11Keyboard::Advance(Clock::time_point) { return false; }
bool X11Keyboard::Query(Clock::time_point) { return false; }
void X11Keyboard::Read(std::span<bool> down, std::span<std::uint32_t> press) const
{
    std::fill(down.begin(), down.end(), false);
    std::fill(press.begin(), press.end(), 0);
}
int X11Keyboard::IndexOfKeycode(int) const { return -1; }
int X11Keyboard::Generation() const { return 0; }
std::string X11Keyboard::Describe() const { return {}; }
void X11Keyboard::Flush() {}

#endif

X11Keyboard::X11Keyboard(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

}  // namespace zz
