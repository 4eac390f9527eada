#include "qt/input/Gamepads.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qt/PlatformLog.h"
#include "qt/input/KeyState.h"
#include "qt/input/Waits.h"

#include <glob.h>
#include <unistd.h>

#ifdef ZZ_HAVE_SDL2
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include "qt/input/VirtualPad.h"
#endif

namespace zz {

namespace {

bool SendKey(QWidget* to, int qtKey)
{
    const Qt::KeyboardModifiers mods =
        qtKey == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QPointer<QWidget> target = to;
    QKeyEvent press(QEvent::KeyPress, qtKey, mods);
    QCoreApplication::sendEvent(target, &press);
    // The press may have closed a box or a menu and moved the focus: the
    // release goes where the press went, if it is still there.
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods);
    if (target && target->isVisible() &&
        (QApplication::focusWidget() == target || QApplication::activePopupWidget() == target))
        QCoreApplication::sendEvent(target, &release);
    return press.isAccepted();
}

// The menu bar as Alt opens it: its first menu that can be opened, or
// nothing while a menu is open (it closes then).
void MenuBar(QWidget* window)
{
    if (QApplication::activePopupWidget()) {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        return;
    }
    auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    if (!bar || !bar->isVisible()) return;
    for (QAction* menu : bar->actions())
        if (menu->menu() && menu->isEnabled() && menu->isVisible()) {
            bar->setActiveAction(menu);
            return;
        }
}

bool IsArrow(int qtKey)
{
    return qtKey == Qt::Key_Up || qtKey == Qt::Key_Down || qtKey == Qt::Key_Left ||
           qtKey == Qt::Key_Right;
}

std::function<void(int, const std::string&)>& PulledHandler()
{
    static std::function<void(int, const std::string&)> handler;
    return handler;
}

}  // namespace

void Gamepads::PressInFront(int qtKey)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* window = QApplication::activeWindow();
    if (!popup && !window) return;
    if (qtKey == Qt::Key_Alt) {
        MenuBar(window);
        return;
    }
    // An open menu takes the keys, as it does the keyboard's: never the
    // button behind it.
    QWidget* target = popup ? popup : QApplication::focusWidget();
    if (!target) target = window;
    // On the speed bar up and down leave the bar rather than move it, so
    // that the d-pad never stays caught there.
    const auto* slider = qobject_cast<QAbstractSlider*>(target);
    if (!popup && slider && slider->orientation() == Qt::Horizontal &&
        (qtKey == Qt::Key_Up || qtKey == Qt::Key_Down)) {
        SendKey(target, qtKey == Qt::Key_Down ? Qt::Key_Tab : Qt::Key_Backtab);
        return;
    }
    // An arrow that moves nothing (the last of a row of buttons) moves the
    // focus on as Tab does.
    if (!SendKey(target, qtKey) && !popup && IsArrow(qtKey) && QApplication::focusWidget())
        SendKey(QApplication::focusWidget(),
                qtKey == Qt::Key_Down || qtKey == Qt::Key_Right ? Qt::Key_Tab : Qt::Key_Backtab);
}

void Gamepads::OnPulledOut(std::function<void(int worm, const std::string& name)> handler)
{
    PulledHandler() = std::move(handler);
}

Gamepads* Gamepads::Game()
{
    static Gamepads* game = nullptr;
    if (game || !qApp) return game;
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return nullptr;
    game = new Gamepads;
    game->Start();
    qAddPostRoutine([] {
        delete game;
        game = nullptr;
    });
    return game;
}

namespace {
// Says once on stderr why controllers cannot work, for the player to mend.
void Tell(const std::string& why)
{
    std::fprintf(stderr, "zigzard2: controllers: %s\n", why.c_str());
    std::fflush(stderr);
    qCInfo(lcPlatform, "controllers: %s", why.c_str());
}

// ZIGZARD_VIRTUAL_PADS=N (N from 0) asks for controllers without hardware:
// the benchmarks and tests.
bool VirtualPadsAsked()
{
    const char* asked = std::getenv("ZIGZARD_VIRTUAL_PADS");
    return asked && *asked;
}

// Whether a joystick-like device is plugged in: the kernel's joystick
// nodes, or udev's names for them.
std::vector<std::string> JoystickNodes(const std::string& devices)
{
    std::vector<std::string> nodes;
    for (const char* pattern : {"/js*", "/by-id/*-joystick", "/by-path/*-joystick"}) {
        glob_t found{};
        if (glob((devices + pattern).c_str(), 0, nullptr, &found) == 0)
            for (std::size_t i = 0; i < found.gl_pathc; ++i) nodes.emplace_back(found.gl_pathv[i]);
        globfree(&found);
    }
    return nodes;
}
}  // namespace

#ifdef ZZ_HAVE_SDL2

namespace {

// Edges no round reads are not kept past this.
constexpr std::size_t kMostQueued = 256;

const char* WormName(int worm) { return worm == 0 ? "the blue worm" : "the green worm"; }

// The buttons a worm's keys come from, and where the mapping reads them.
constexpr std::array<std::pair<int, bool PadInput::*>, 6> kPadButtons{{
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, &PadInput::dpadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, &PadInput::dpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, &PadInput::dpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, &PadInput::dpadDown},
    {SDL_CONTROLLER_BUTTON_START, &PadInput::start},
    {SDL_CONTROLLER_BUTTON_A, &PadInput::south},
}};

// The key a button stands for in the windows.
constexpr std::array<std::pair<int, int>, 10> kWindowKeys{{
    {SDL_CONTROLLER_BUTTON_A, Qt::Key_Return},
    {SDL_CONTROLLER_BUTTON_B, Qt::Key_Escape},
    {SDL_CONTROLLER_BUTTON_START, Qt::Key_Escape},
    {SDL_CONTROLLER_BUTTON_BACK, Qt::Key_Alt},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Qt::Key_Backtab},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Qt::Key_Tab},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Qt::Key_Right},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Qt::Key_Up},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Qt::Key_Left},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Qt::Key_Down},
}};

// Reads and throws away what a device file holds: SDL reads its own copy.
// False when the device is gone.
bool Empty(int fd)
{
    char buffer[512];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) continue;
        return n < 0 && (errno == EAGAIN || errno == EINTR);
    }
}

}  // namespace

// SDL is opened on the controllers' thread, not linked: the libraries it
// brings (sound, Wayland, ...) would cost the game's start-up a fifth of its
// time and two MiB before any window shows. Its functions, by name:
#define ZZ_SDL_FUNCTIONS(X)            \
    X(SDL_FlushEvents)                 \
    X(SDL_GameControllerClose)         \
    X(SDL_GameControllerGetAxis)       \
    X(SDL_GameControllerGetButton)     \
    X(SDL_GameControllerGetJoystick)   \
    X(SDL_GameControllerName)          \
    X(SDL_GameControllerOpen)          \
    X(SDL_GameControllerPath)          \
    X(SDL_GetError)                    \
    X(SDL_GetVersion)                  \
    X(SDL_Init)                        \
    X(SDL_JoystickAttachVirtualEx)     \
    X(SDL_JoystickGetDeviceInstanceID) \
    X(SDL_JoystickInstanceID)          \
    X(SDL_PeepEvents)                  \
    X(SDL_PumpEvents)                  \
    X(SDL_Quit)                        \
    X(SDL_SetHint)

struct SdlLibrary {
#define ZZ_SDL_POINTER(f) decltype(&::f) f = nullptr;
    ZZ_SDL_FUNCTIONS(ZZ_SDL_POINTER)
#undef ZZ_SDL_POINTER

    // Opens SDL 2 (2.24 or later: virtual controllers, device paths);
    // says why not when it cannot.
    std::string Open()
    {
        // Already there in a program linked with it (the tests).
        void* lib = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) return dlerror();
        std::string missing;
#define ZZ_SDL_LOAD(f)                                 \
    f = reinterpret_cast<decltype(f)>(dlsym(lib, #f)); \
    if (!f) missing += std::string(missing.empty() ? "" : ", ") + #f;
        ZZ_SDL_FUNCTIONS(ZZ_SDL_LOAD)
#undef ZZ_SDL_LOAD
        return missing.empty() ? "" : "SDL 2.24 or later is needed: no " + missing;
    }
};

#endif

// Without SDL the controllers are never started: nothing but the main
// thread's side is there, and it finds nothing queued.
struct Gamepads::Impl {
    Hooks hooks;
    std::string devices;  // where controllers show up
    bool eager = false;   // SDL at once, without waiting for a controller
    std::thread thread;
    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    std::atomic<bool> roundReads{false};  // a round's polls read the controllers
    std::atomic<bool> onePlayer{false};
    int wakeFd = -1;   // the round's: edges are queued
    int nudgeFd = -1;  // the thread's: read the controllers now

    std::atomic<bool> anyQueued{false};  // queued is not empty
    std::mutex lock;                     // guards what follows, up to the thread's own
    std::vector<PadEdge> queued;
    std::condition_variable synced;
    std::uint64_t asked = 0;  // Sync tickets handed out
    std::uint64_t done = 0;   // and served
    int steering = 0;
    PadReport report;

    // Says once on stderr why controllers cannot work, and keeps the
    // reason for the windows.
    void Trouble(PadTrouble trouble, const std::string& why, const std::string& device = {})
    {
        Tell(why);
        std::lock_guard guard(lock);
        report.trouble = trouble;
        report.device = device;
    }

#ifdef ZZ_HAVE_SDL2
    // The thread's own.
    SdlLibrary sdl;
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        std::string name;
        std::string path;
        int fd = -1;          // our own reader of its device file
        bool polled = false;  // a device file we may not read: read every 4 ms
        int worm = -1;        // its place in a two-player game
        PadInput input;
        PadKeys keys;               // what it holds, mapped
        bool startArmed = false;    // Start was up once: held from the plug, it is no press
        std::uint32_t buttons = 0;  // SDL's buttons down, for their presses
    };
    std::vector<Pad> pads;  // in the order of connection
    std::array<int, kPadWorms> wormDirection{kNoDirection, kNoDirection};
    bool escape = false;  // the Escape the controllers hold, together
    bool one = false;     // onePlayer as last taken in
    int inotifyFd = -1;
    bool watched = false;              // the device folder tells its new devices
    Clock::time_point hotplugUntil{};  // udev may still be making a new device ready

    void Run();
    bool Watch();
    bool OpenSdl();
    void Pump();
    void Added(int deviceIndex);
    void Removed(SDL_JoystickID id);
    void Button(Pad& pad, int button, bool down);
    void Changed(Pad& pad);
    void Recount();
    void Assign();
    int WormOf(const Pad& pad) const { return one ? 0 : pad.worm; }
    void Queue(const std::vector<PadEdge>& edges);
    int Timeout() const;
    Pad* Find(SDL_JoystickID id)
    {
        auto it = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.id == id; });
        return it == pads.end() ? nullptr : &*it;
    }
#endif
};

#ifdef ZZ_HAVE_SDL2

void Gamepads::Impl::Queue(const std::vector<PadEdge>& edges)
{
    if (edges.empty()) return;
    std::lock_guard guard(lock);
    const bool wasEmpty = queued.empty();
    queued.insert(queued.end(), edges.begin(), edges.end());
    if (queued.size() > kMostQueued) {
        // Nobody has read them for long (no round listens): only what the
        // controllers hold now matters.
        queued.clear();
        for (const auto& worm : kPadDirectionKeys)
            for (int key : worm) queued.push_back({key, false});
        queued.push_back({vk::Escape, false});
        for (std::size_t w = 0; w < wormDirection.size(); ++w)
            if (wormDirection[w] != kNoDirection)
                queued.push_back(
                    {kPadDirectionKeys[w][static_cast<std::size_t>(wormDirection[w])], true});
    }
    anyQueued = true;
    if (wasEmpty) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = write(wakeFd, &one, sizeof one);
    }
}

// What the controllers hold together, as the worms' keys: each worm's
// direction is that of the first of its controllers to hold one, and
// Escape is down while any Start is (pressed since it was plugged in).
void Gamepads::Impl::Recount()
{
    std::vector<PadEdge> edges;
    for (int worm = 0; worm < kPadWorms; ++worm) {
        int direction = kNoDirection;
        for (const Pad& p : pads)
            if (WormOf(p) == worm && p.keys.direction != kNoDirection) {
                direction = p.keys.direction;
                break;
            }
        auto& was = wormDirection[static_cast<std::size_t>(worm)];
        PadEdges(worm, {was, false}, {direction, false}, [&](PadEdge e) { edges.push_back(e); });
        was = direction;
    }
    const bool down = std::any_of(pads.begin(), pads.end(), [&](const Pad& p) {
        return WormOf(p) >= 0 && p.startArmed && p.keys.escape;
    });
    if (down != escape) edges.push_back({vk::Escape, down});
    escape = down;
    Queue(edges);
}

void Gamepads::Impl::Changed(Pad& pad)
{
    pad.keys = MapPad(pad.input, pad.keys);
    if (!pad.input.start) pad.startArmed = true;
    Recount();
}

// Gives the worms without a controller to the controllers waiting, in
// the order they came.
void Gamepads::Impl::Assign()
{
    one = onePlayer;
    for (int worm = 0; worm < kPadWorms; ++worm) {
        if (std::any_of(pads.begin(), pads.end(), [&](const Pad& p) { return p.worm == worm; }))
            continue;
        auto spare =
            std::find_if(pads.begin(), pads.end(), [](const Pad& p) { return p.worm < 0; });
        if (spare == pads.end()) break;
        spare->worm = worm;
        qCInfo(lcPlatform, "controller %d \"%s\" (%s) steers %s", spare->id, spare->name.c_str(),
               spare->path.c_str(), WormName(one ? 0 : worm));
    }
    Recount();
    const auto n =
        std::count_if(pads.begin(), pads.end(), [&](const Pad& p) { return WormOf(p) >= 0; });
    std::lock_guard guard(lock);
    steering = static_cast<int>(n);
    for (std::size_t worm = 0; worm < report.steering.size(); ++worm) {
        auto pad = std::find_if(pads.begin(), pads.end(),
                                [&](const Pad& p) { return p.worm == static_cast<int>(worm); });
        report.steering[worm] = pad == pads.end() ? "" : pad->name;
    }
}

void Gamepads::Impl::Added(int deviceIndex)
{
    const SDL_JoystickID id = sdl.SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || Find(id)) return;
    SDL_GameController* controller = sdl.SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        qCInfo(lcPlatform, "controller %d left unused: %s", id, sdl.SDL_GetError());
        return;
    }
    Pad pad;
    pad.controller = controller;
    pad.id = sdl.SDL_JoystickInstanceID(sdl.SDL_GameControllerGetJoystick(controller));
    const char* name = sdl.SDL_GameControllerName(controller);
    pad.name = name ? name : "?";
    const char* path = sdl.SDL_GameControllerPath(controller);
    pad.path = path && *path ? path : "virtual";
    // A virtual controller has no device file: the code that drives it
    // wakes the thread (Nudge).
    if (path && *path) pad.fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    pad.polled = path && *path && pad.fd < 0;
    if (pad.polled)
        qCInfo(lcPlatform, "controller %d: %s cannot be watched, it is read every 4 ms", pad.id,
               path);
    // Its events start from the state it has now: what it holds counts,
    // but a button held down is no press.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (sdl.SDL_GameControllerGetButton(controller, static_cast<SDL_GameControllerButton>(b)))
            pad.buttons |= 1u << b;
    for (const auto& [button, field] : kPadButtons)
        pad.input.*field = (pad.buttons >> button & 1u) != 0;
    pad.input.stickX = sdl.SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    pad.input.stickY = sdl.SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    pad.keys = MapPad(pad.input, {});
    pad.startArmed = !pad.input.start;
    pads.push_back(std::move(pad));
    Assign();
    if (WormOf(pads.back()) < 0)
        qCInfo(lcPlatform, "controller %d \"%s\" (%s) steers no worm: both have one",
               pads.back().id, pads.back().name.c_str(), pads.back().path.c_str());
}

void Gamepads::Impl::Removed(SDL_JoystickID id)
{
    Pad* pad = Find(id);
    if (!pad) return;
    const int worm = WormOf(*pad);
    const std::string name = pad->name;
    if (pad->fd >= 0) close(pad->fd);
    sdl.SDL_GameControllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
    // Its keys are released; a controller waiting takes its place.
    Assign();
    if (worm < 0) return;
    const bool orphan =
        std::none_of(pads.begin(), pads.end(), [&](const Pad& p) { return WormOf(p) == worm; });
    if (!orphan) {
        qCInfo(lcPlatform, "controller %d pulled out: %s keeps a controller", id, WormName(worm));
        return;
    }
    if (!roundReads) {
        qCInfo(lcPlatform, "controller %d pulled out: %s has none", id, WormName(worm));
        return;
    }
    // In a round: paused, as consoles do, until one comes back or another
    // comes; the windows say which went.
    qCInfo(lcPlatform, "controller %d pulled out in a round: %s has none, the round pauses", id,
           WormName(worm));
    if (!escape) Queue({{vk::Escape, true}, {vk::Escape, false}});
    if (hooks.pulled) hooks.pulled(worm, name);
}

// A button of a controller: its part in the worm's keys, and between
// rounds the key it stands for in the windows.
void Gamepads::Impl::Button(Pad& pad, int button, bool down)
{
    const std::uint32_t bit = 1u << button;
    const bool pressed = down && !(pad.buttons & bit);
    pad.buttons = down ? pad.buttons | bit : pad.buttons & ~bit;
    for (const auto& [b, field] : kPadButtons)
        if (b == button) pad.input.*field = down;
    Changed(pad);
    // A press is one key, however long it is held. A round reading the
    // controllers takes their directions and Start itself, and leaves the
    // windows only A, which is Return in every state, as the keyboard's is.
    if (!pressed || !hooks.press || (roundReads && button != SDL_CONTROLLER_BUTTON_A)) return;
    for (const auto& [b, key] : kWindowKeys)
        if (b == button) hooks.press(key);
}

void Gamepads::Impl::Pump()
{
    sdl.SDL_PumpEvents();
    if (one != onePlayer) Assign();  // the game's players changed
    SDL_Event events[32];
    int n = 0;
    while ((n = sdl.SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION,
                                   SDL_CONTROLLERDEVICEREMAPPED)) > 0) {
        for (int i = 0; i < n; ++i) {
            const SDL_Event& e = events[i];
            switch (e.type) {
                case SDL_CONTROLLERDEVICEADDED:
                    Added(e.cdevice.which);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    Removed(e.cdevice.which);
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    if (Pad* pad = Find(e.cbutton.which); pad && e.cbutton.button < 32)
                        Button(*pad, e.cbutton.button, e.cbutton.state == SDL_PRESSED);
                    break;
                case SDL_CONTROLLERAXISMOTION: {
                    Pad* pad = Find(e.caxis.which);
                    if (!pad) break;
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                        pad->input.stickX = e.caxis.value;
                    else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                        pad->input.stickY = e.caxis.value;
                    else
                        break;
                    Changed(*pad);
                    break;
                }
                default:
                    break;
            }
        }
    }
    // Everything else SDL queues (joystick events under the controller
    // ones) is of no use here.
    sdl.SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// How long the thread may sleep: for ever while every controller has a
// device file to wake it and new ones are told by the device folder; a
// little while udev readies a new device; every 4 ms for a controller
// without a device file; once a second when the folder tells nothing.
int Gamepads::Impl::Timeout() const
{
    if (std::any_of(pads.begin(), pads.end(), [](const Pad& p) { return p.polled; })) return 4;
    if (Clock::now() < hotplugUntil) return 50;
    if (!watched) return 1000;
    return -1;
}

// Watches the device folder for new devices; says once why it cannot.
bool Gamepads::Impl::Watch()
{
    inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const char* failed = "inotify_init1";
    if (inotifyFd >= 0) {
        if (inotify_add_watch(inotifyFd, devices.c_str(), IN_CREATE | IN_ATTRIB | IN_DELETE) >= 0) {
            qCInfo(lcPlatform, "controllers: watching %s", devices.c_str());
            return true;
        }
        failed = "inotify_add_watch";
        const int error = errno;
        close(inotifyFd);
        inotifyFd = -1;
        errno = error;
    }
    const char* hint = errno == EMFILE || errno == ENOSPC
                           ? " (the limits fs.inotify.max_user_instances and "
                             "fs.inotify.max_user_watches are reached)"
                           : "";
    // A machine without the folder at all (a container) has nothing to
    // mend, and nothing to look for but what it is given.
    if (errno == ENOENT) {
        qCInfo(lcPlatform, "controllers: no %s; looking for controllers once a second",
               devices.c_str());
        return false;
    }
    Tell(devices + " cannot be watched (" + failed + ": " + std::strerror(errno) + hint +
         "); looking for controllers once a second");
    return false;
}

// Opens and starts SDL; false when it cannot (the keyboard alone steers),
// and the player is told why.
bool Gamepads::Impl::OpenSdl()
{
    const std::string unopened = sdl.Open();
    if (!unopened.empty()) {
        Trouble(unopened.starts_with("SDL 2.24") ? PadTrouble::OldSdl : PadTrouble::NoSdl,
                "no SDL 2 (" + unopened + "); install libsdl2-2.0-0 to play with controllers");
        return false;
    }
    // SDL must not take the game's signals, nor look for a display.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl.SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
        Trouble(PadTrouble::SdlFailed, std::string("SDL could not start (") + sdl.SDL_GetError() +
                                           "); the keyboard alone steers");
        return false;
    }
    SDL_version v{};
    sdl.SDL_GetVersion(&v);
    qCInfo(lcPlatform, "controllers: SDL %d.%d.%d game controllers", v.major, v.minor, v.patch);
    // A controller SDL may not read is one the player can mend.
    for (const std::string& node : JoystickNodes(devices))
        if (access(node.c_str(), R_OK) != 0) {
            Trouble(PadTrouble::NotReadable,
                    node + " cannot be read (" + std::strerror(errno) +
                        "); the user needs read access to it (the group \"input\")",
                    node);
            break;
        }
    // For the benchmarks: a round with controllers connected, no hardware.
    const char* virtualPads = std::getenv("ZIGZARD_VIRTUAL_PADS");
    for (int i = 0; virtualPads && i < std::atoi(virtualPads); ++i) {
        SDL_VirtualJoystickDesc desc = VirtualPadDesc("Zigzard virtual controller");
        if (sdl.SDL_JoystickAttachVirtualEx(&desc) < 0)
            qCInfo(lcPlatform, "controllers: no virtual controller: %s", sdl.SDL_GetError());
    }
    return true;
}

void Gamepads::Impl::Run()
{
    // SDL and the libraries it brings cost megabytes: they are opened once
    // a controller is there (or asked for: tests, ZIGZARD_VIRTUAL_PADS).
    bool opened = false, up = false;
    watched = Watch();
    std::vector<pollfd> fds;
    while (!stop) {
        std::uint64_t ticket = 0;
        {
            std::lock_guard guard(lock);
            ticket = asked;
        }
        if (!opened && (eager || !JoystickNodes(devices).empty())) {
            opened = true;
            if (hooks.opening) hooks.opening();
            up = OpenSdl();
        }
        if (up) Pump();
        {
            std::lock_guard guard(lock);
            done = ticket;
        }
        synced.notify_all();
        fds.assign({{nudgeFd, POLLIN, 0}, {inotifyFd, POLLIN, 0}});
        for (const Pad& p : pads)
            if (p.fd >= 0) fds.push_back({p.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), Timeout()) <= 0) continue;
        if (fds[0].revents) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto n = read(nudgeFd, &count, sizeof count);
        }
        if (fds[1].revents) {
            Empty(inotifyFd);
            hotplugUntil = Clock::now() + std::chrono::seconds(3);
        }
        for (std::size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents) continue;
            // A device gone (POLLHUP, ENODEV) is not read again; SDL
            // tells its removal at the next pump.
            if (!Empty(fds[i].fd) || (fds[i].revents & (POLLHUP | POLLERR))) {
                for (Pad& p : pads)
                    if (p.fd == fds[i].fd) {
                        close(p.fd);
                        p.fd = -1;
                        p.polled = true;
                    }
            }
        }
    }
    for (Pad& p : pads) {
        if (p.fd >= 0) close(p.fd);
        sdl.SDL_GameControllerClose(p.controller);
    }
    pads.clear();
    if (inotifyFd >= 0) close(inotifyFd);
    if (up) sdl.SDL_Quit();
}

#endif

Gamepads::Gamepads(Hooks hooks, std::string devices) : impl_(std::make_unique<Impl>())
{
    impl_->devices = std::move(devices);
    impl_->hooks = std::move(hooks);
    if (!impl_->hooks.press)
        impl_->hooks.press = [](int key) {
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [key] { PressInFront(key); }, Qt::QueuedConnection);
        };
    if (!impl_->hooks.pulled)
        impl_->hooks.pulled = [](int worm, const std::string& name) {
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [worm, name] {
                        if (PulledHandler()) PulledHandler()(worm, name);
                    },
                    Qt::QueuedConnection);
        };
}

Gamepads::~Gamepads()
{
    if (!impl_->started) return;
    impl_->stop = true;
    Nudge();
    impl_->thread.join();
    close(impl_->wakeFd);
    close(impl_->nudgeFd);
}

void Gamepads::Start(bool eager)
{
    if (impl_->started) return;
    impl_->eager = eager || VirtualPadsAsked();
#ifndef ZZ_HAVE_SDL2
    // Kept for the windows whether or not one is plugged in: none ever
    // works. Said on stderr only to a player who has one, or asked for one.
    impl_->report.trouble = PadTrouble::NotBuilt;
    if (impl_->eager || !JoystickNodes(impl_->devices).empty())
        Tell(
            "this build of the game has no controller support (SDL 2); the keyboard alone "
            "steers");
#else
    impl_->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    impl_->nudgeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (impl_->wakeFd < 0 || impl_->nudgeFd < 0) {
        impl_->Trouble(PadTrouble::NoSystem, std::string("no eventfd (") + std::strerror(errno) +
                                                 "); the keyboard alone steers");
        // The one that opened is given back: nothing will read it.
        for (int* fd : {&impl_->wakeFd, &impl_->nudgeFd})
            if (*fd >= 0) {
                close(*fd);
                *fd = -1;
            }
        return;
    }
    impl_->started = true;
    impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
#endif
}

bool Gamepads::Started() const { return impl_->started; }

int Gamepads::WakeFd() const { return impl_->started ? impl_->wakeFd : -1; }

void Gamepads::Drain(Clock::time_point now, KeyRecord<Clock>& record)
{
    if (!impl_->started || !impl_->anyQueued.load(std::memory_order_acquire)) return;
    std::vector<PadEdge> edges;
    {
        std::lock_guard guard(impl_->lock);
        if (impl_->queued.empty()) return;
        edges.swap(impl_->queued);
        impl_->anyQueued = false;
        std::uint64_t count = 0;
        [[maybe_unused]] const auto n = read(impl_->wakeFd, &count, sizeof count);
    }
    for (const PadEdge& e : edges) {
        const int key = GameKeyIndex(e.key);
        if (e.key != vk::Escape) {
            record.Arrive({now, key, Device::Pads, e.down});
        } else if (e.down) {
            record.Arrive({now, key, Device::Pads, true});
            record.Arrive({now, key, Device::Pads, false});
        }
    }
}

bool Gamepads::Queued() const
{
    return impl_->started && impl_->anyQueued.load(std::memory_order_acquire);
}

bool Gamepads::Wait(Clock::time_point until) const
{
    if (!impl_->started) {
        SleepUntil(until);
        return false;
    }
    return impl_->anyQueued || WaitReadable({impl_->wakeFd}, until) == Woken::Readable;
}

void Gamepads::Nudge()
{
    if (!impl_->started) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = write(impl_->nudgeFd, &one, sizeof one);
}

void Gamepads::Sync()
{
    while (!Sync(std::chrono::hours(1))) {
    }
}

bool Gamepads::Sync(std::chrono::milliseconds within)
{
    if (!impl_->started) return true;
    std::unique_lock guard(impl_->lock);
    const std::uint64_t ticket = ++impl_->asked;
    guard.unlock();
    Nudge();
    guard.lock();
    return impl_->synced.wait_for(guard, within, [&] { return impl_->done >= ticket; });
}

int Gamepads::Steering() const
{
    std::lock_guard guard(impl_->lock);
    return impl_->steering;
}

PadReport Gamepads::Report() const
{
    std::lock_guard guard(impl_->lock);
    return impl_->report;
}

void Gamepads::SetRoundReads(bool reads) { impl_->roundReads = reads; }

void Gamepads::SetOnePlayer(bool one)
{
    // A round starts here: SDL may take seconds to open, and the thread
    // reassigns the controllers at its first look once it is up.
    constexpr std::chrono::milliseconds kAtMost{100};
    if (impl_->onePlayer.exchange(one) != one && !Sync(kAtMost))
        qCInfo(lcPlatform, "controllers: still starting; the round goes on, they steer once up");
}

}  // namespace zz
