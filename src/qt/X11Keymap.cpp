/*
 * Works out which X key codes count for each game key under the keyboard layout now in use, and
 * reads which of them are held. Open uses Qt's X display or opens its own, opens a second XKB
 * connection that hears layout and group changes, loads the layout (from XKB, else from the core
 * mapping) and resolves the game keys. Follow drains that second connection and reloads or
 * re-resolves as needed; Query asks the server which keys are down, and Read turns that answer
 * into one flag per game key. Without X11 support, Open gives no keymap and the other methods
 * report nothing held.
 */
#include "qt/X11Keymap.h"

#include <QGuiApplication>

#include "qt/KeyLayout.h"

#if defined(ZZ_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib comes last: nothing from Qt is used below its macros.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
// Chooses the real code below; without X11 or Qt's xcb support, the stubs after the #else are
// built instead.
#define ZZ_X11_KEYMAP 1
#endif

#include <algorithm>
#include <sstream>
#include <vector>

namespace zz {

#ifdef ZZ_X11_KEYMAP

struct X11Keymap::Impl {
    Display* display = nullptr;  // where the keymap is asked
    // Only a display opened here is closed by the destructor; Qt's own stays open.
    bool own = false;            // opened here rather than borrowed from Qt
    // A connection of our own that hears layout changes: Qt's connection
    // is read by Qt, and only when the game pumps its events.
    Display* watch = nullptr;
    // While this is -1, LoadLayout reads the core mapping instead of XKB.
    int xkbEvent = -1;  // the XKB extension's event type (-1: no XKB)
    std::vector<int> vkCodes;
    KeyboardLayout layout;
    int group = 0;
    std::string groupName;
    std::vector<std::vector<int>> codes;  // per game key, the keys that count
    // Per key code, the lowest game-key index whose codes include it, or -1.
    std::array<int, KeyboardLayout::kKeyCodes> indexOf{};
    int generation = 0;  // how many times the keys were worked out
    // 32 bytes hold 256 bits: key code k is bit k % 8 of byte k / 8.
    char held[32] = {};  // the last query's answer, one bit a key code

    void LoadLayout();
    void LoadGroupName(XkbDescPtr xkb);
    void LoadCoreLayout();
    void Resolve();
};

namespace {
KeySymbols::OutOfRange OutOfRangeOf(unsigned char info)
{
    // Clamp and redirect map across; every other action, wrap included, becomes Wrap.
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

void X11Keymap::Impl::LoadLayout()
{
    if (xkbEvent < 0) {
        LoadCoreLayout();
        return;
    }
    // Asked on the watch connection, where XKB was opened.
    XkbDescPtr xkb = XkbGetMap(watch, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    if (!xkb) {
        LoadCoreLayout();
        return;
    }
    layout = KeyboardLayout{};
    // Key codes at or above kKeyCodes are skipped, as in the core path.
    for (int k = xkb->min_key_code; k <= xkb->max_key_code && k < KeyboardLayout::kKeyCodes; ++k) {
        KeySymbols& key = layout.keys[static_cast<std::size_t>(k)];
        const int groups = XkbKeyNumGroups(xkb, k);
        const unsigned char info = XkbKeyGroupInfo(xkb, k);
        key.outOfRange = OutOfRangeOf(info);
        key.redirectGroup = XkbOutOfRangeGroupNumber(info);
        for (int g = 0; g < groups; ++g) {
            // The second column is read only when the group has more than one level; otherwise it
            // is 0.
            const int width = XkbKeyGroupWidth(xkb, k, g);
            key.groups.push_back(
                {static_cast<Keysym>(XkbKeySymEntry(xkb, k, 0, g)),
                 width > 1 ? static_cast<Keysym>(XkbKeySymEntry(xkb, k, 1, g)) : Keysym{0}});
        }
    }
    XkbStateRec state{};
    // If the state cannot be read, the previous group is kept.
    if (XkbGetState(watch, XkbUseCoreKbd, &state) == Success) group = state.group;
    LoadGroupName(xkb);
    XkbFreeKeyboard(xkb, 0, True);
}

// The layout's name, for the log only.
void X11Keymap::Impl::LoadGroupName(XkbDescPtr xkb)
{
    groupName.clear();
    // The name stays empty when the names cannot be fetched, the group is beyond XKB's group
    // count, or it has no atom.
    if (XkbGetNames(watch, XkbGroupNamesMask, xkb) != Success || !xkb->names ||
        group >= XkbNumKbdGroups || xkb->names->groups[group] == 0)
        return;
    if (char* name = XGetAtomName(watch, xkb->names->groups[group])) {
        groupName = name;
        XFree(name);
    }
}

// Without XKB the core mapping has one layout, its first two columns.
void X11Keymap::Impl::LoadCoreLayout()
{
    layout = KeyboardLayout{};
    group = 0;
    groupName.clear();
    int min = 0;
    int max = 0;
    // Uses the main display: on this path the watch connection may not exist.
    XDisplayKeycodes(display, &min, &max);
    int perCode = 0;
    // The answer holds perCode symbols for each key code, so code k's row starts at (k - min) *
    // perCode.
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

void X11Keymap::Impl::Resolve()
{
    codes = ResolveGameKeys(layout, group, vkCodes);
    ++generation;
    indexOf.fill(-1);
    // Walking backwards lets a lower index overwrite a higher one: if code 38 counts for game keys
    // 0 and 3, indexOf[38] ends up 0.
    for (std::size_t i = codes.size(); i-- > 0;)
        for (int code : codes[i]) indexOf[static_cast<std::size_t>(code)] = static_cast<int>(i);
}

std::unique_ptr<X11Keymap> X11Keymap::Open(std::span<const int> vkCodes)
{
    // Any other Qt platform gets no keymap.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        impl->display = x11->display();
    if (!impl->display) {
        impl->display = XOpenDisplay(nullptr);
        impl->own = true;
    }
    if (!impl->display) return nullptr;
    impl->vkCodes.assign(vkCodes.begin(), vkCodes.end());

    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    // A separate connection, so that layout events can be read here without waiting for Qt's event
    // pump; if XKB is missing it fails, xkbEvent stays -1 and Follow does nothing.
    impl->watch =
        XkbOpenDisplay(XDisplayString(impl->display), &event, &error, &major, &minor, &reason);
    if (impl->watch) {
        impl->xkbEvent = event;
        // The mapping, and of the keyboard's state only its group.
        XkbSelectEvents(impl->watch, XkbUseCoreKbd, XkbNewKeyboardNotifyMask | XkbMapNotifyMask,
                        XkbNewKeyboardNotifyMask | XkbMapNotifyMask);
        XkbSelectEventDetails(impl->watch, XkbUseCoreKbd, XkbStateNotify, XkbGroupStateMask,
                              XkbGroupStateMask);
    }
    impl->LoadLayout();
    impl->Resolve();
    // Sends the event selection to the server now, rather than leaving it buffered.
    if (impl->watch) XFlush(impl->watch);
    return std::unique_ptr<X11Keymap>(new X11Keymap(std::move(impl)));
}

X11Keymap::~X11Keymap()
{
    if (!impl_) return;
    if (impl_->watch) XCloseDisplay(impl_->watch);
    if (impl_->own) XCloseDisplay(impl_->display);
}

void X11Keymap::Follow()
{
    Impl& m = *impl_;
    if (!m.watch) return;
    bool reload = false;
    int group = m.group;
    // Reads what has arrived without waiting and without a round trip.
    while (XEventsQueued(m.watch, QueuedAfterReading) > 0) {
        XkbEvent ev;
        XNextEvent(m.watch, &ev.core);
        if (ev.type == m.xkbEvent) {
            if (ev.any.xkb_type == XkbStateNotify)
                group = ev.state.group;
            else
                reload = true;
        } else if (ev.type == MappingNotify) {
            reload = true;
        }
    }
    if (reload) {
        m.LoadLayout();  // also asks for the group the new mapping left
    } else if (group != m.group) {
        m.group = group;
        if (XkbDescPtr xkb = XkbAllocKeyboard()) {
            m.LoadGroupName(xkb);
            XkbFreeKeyboard(xkb, 0, True);
        }
    } else {
        return;
    }
    // Resolve also bumps the generation, which tells the caller that the keys were worked out
    // again.
    m.Resolve();
}

// Read uses the answer of the last Query, so Query must come first.
bool X11Keymap::Query() { return XQueryKeymap(impl_->display, impl_->held) != 0; }

void X11Keymap::Read(std::span<bool> down) const
{
    const char* held = impl_->held;
    for (std::size_t i = 0; i < down.size(); ++i) {
        down[i] = false;
        if (i >= impl_->codes.size()) continue;
        for (int k : impl_->codes[i])
            if (k > 0 && k < 256 && (held[k / 8] & (1 << (k % 8))) != 0) down[i] = true;
    }
}

int X11Keymap::Generation() const { return impl_->generation; }

int X11Keymap::IndexOfKeycode(int keycode) const
{
    if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return -1;
    return impl_->indexOf[static_cast<std::size_t>(keycode)];
}

std::string X11Keymap::Describe() const
{
    std::ostringstream out;
    // The group is shown counting from one: group 0 reads as "group 1".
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

// Waits until the server has handled every request sent on the main display.
void X11Keymap::Sync() { XSync(impl_->display, False); }

#else

struct X11Keymap::Impl {};
std::unique_ptr<X11Keymap> X11Keymap::Open(std::span<const int>) { return nullptr; }
X11Keymap::~X11Keymap() = default;
bool X11Keymap::Query() { return false; }
void X11Keymap::Read(std::span<bool> down) const { std::fill(down.begin(), down.end(), false); }
void X11Keymap::Follow() {}
int X11Keymap::IndexOfKeycode(int) const { return -1; }
int X11Keymap::Generation() const { return 0; }
std::string X11Keymap::Describe() const { return {}; }
void X11Keymap::Sync() {}

#endif

X11Keymap::X11Keymap(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

}  // namespace zz
