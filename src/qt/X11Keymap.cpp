#include "qt/X11Keymap.h"

#include <QGuiApplication>

#include "platform/WindowServices.h"

#if defined(ZZ_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib comes last: nothing from Qt is used below its macros.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#define ZZ_X11_KEYMAP 1
#endif

#include <vector>

namespace zz {

#ifdef ZZ_X11_KEYMAP

namespace {
KeySym KeySymOf(int vkCode)
{
    switch (vkCode) {
        case vk::Escape:
            return XK_Escape;
        case vk::Left:
            return XK_Left;
        case vk::Up:
            return XK_Up;
        case vk::Right:
            return XK_Right;
        case vk::Down:
            return XK_Down;
        case vk::D:
            return XK_d;
        case vk::Q:
            return XK_q;
        case vk::S:
            return XK_s;
        case vk::Z:
            return XK_z;
        default:
            return NoSymbol;
    }
}
}  // namespace

struct X11Keymap::Impl {
    Display* display = nullptr;
    bool own = false;  // opened here rather than borrowed from Qt
    std::vector<KeyCode> codes;
};

std::unique_ptr<X11Keymap> X11Keymap::Open(std::span<const int> vkCodes)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto impl = std::make_unique<Impl>();
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        impl->display = x11->display();
    if (!impl->display) {
        impl->display = XOpenDisplay(nullptr);
        impl->own = true;
    }
    if (!impl->display) return nullptr;
    // Key codes follow the keyboard layout, so Q is the key that types a Q.
    for (int code : vkCodes) {
        const KeySym sym = KeySymOf(code);
        impl->codes.push_back(sym == NoSymbol ? 0 : XKeysymToKeycode(impl->display, sym));
    }
    return std::unique_ptr<X11Keymap>(new X11Keymap(std::move(impl)));
}

X11Keymap::~X11Keymap()
{
    if (impl_ && impl_->own) XCloseDisplay(impl_->display);
}

bool X11Keymap::Query(std::span<bool> down)
{
    char keys[32] = {};
    if (!XQueryKeymap(impl_->display, keys)) return false;
    for (std::size_t i = 0; i < down.size() && i < impl_->codes.size(); ++i) {
        const KeyCode k = impl_->codes[i];
        down[i] = k != 0 && (keys[k / 8] & (1 << (k % 8))) != 0;
    }
    return true;
}

void X11Keymap::Sync() { XSync(impl_->display, False); }

#else

struct X11Keymap::Impl {};
std::unique_ptr<X11Keymap> X11Keymap::Open(std::span<const int>) { return nullptr; }
X11Keymap::~X11Keymap() = default;
bool X11Keymap::Query(std::span<bool>) { return false; }
void X11Keymap::Sync() {}

#endif

X11Keymap::X11Keymap(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

}  // namespace zz
