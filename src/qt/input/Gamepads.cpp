#include "qt/input/Gamepads.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "qt/PlatformLog.h"
#include "qt/input/KeyState.h"

#ifdef ZZ_HAVE_SDL2
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <glob.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace zz {

void Gamepads::PressFocusedButton()
{
    if (QApplication::activeWindow() == nullptr) return;
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    // The press may have closed a box and moved the focus: the release
    // goes where the press went, if it is still there.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    if (QApplication::focusWidget() == target) QCoreApplication::sendEvent(target, &release);
}

#ifdef ZZ_HAVE_SDL2

namespace {

// Edges no round reads are not kept past this.
constexpr std::size_t kMostQueued = 256;

const char* WormName(int worm) { return worm == 0 ? "the blue worm" : "the green worm"; }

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

struct Gamepads::Impl {
    SdlLibrary sdl;
    std::function<void()> south;
    bool eager = false;  // SDL at once, without waiting for a controller
    std::thread thread;
    std::atomic<bool> started{false};
    std::atomic<bool> stop{false};
    int wakeFd = -1;   // the round's: edges are queued
    int nudgeFd = -1;  // the thread's: read the controllers now

    std::atomic<bool> anyQueued{false};  // queued is not empty
    std::mutex lock;                     // guards what follows, up to the thread's own
    std::vector<PadEdge> queued;
    std::condition_variable synced;
    std::uint64_t asked = 0;  // Sync tickets handed out
    std::uint64_t done = 0;   // and served
    int steering = 0;

    // The thread's own.
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
        std::string name;
        std::string path;
        int fd = -1;          // our own reader of its device file
        bool polled = false;  // a device file we may not read: read every 4 ms
        int worm = -1;
        PadInput input;
        PadKeys keys;
    };
    std::vector<Pad> pads;  // in the order of connection
    int inotifyFd = -1;
    Clock::time_point hotplugUntil{};  // udev may still be making a new device ready

    void Run();
    bool OpenSdl();
    void Pump();
    void Added(int deviceIndex);
    void Removed(SDL_JoystickID id);
    void Changed(Pad& pad);
    void Assign();
    void Queue(const std::vector<PadEdge>& edges);
    int Timeout() const;
    Pad* Find(SDL_JoystickID id)
    {
        auto it = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.id == id; });
        return it == pads.end() ? nullptr : &*it;
    }
};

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
        for (const Pad& p : pads)
            if (p.worm >= 0 && p.keys.direction != kNoDirection)
                queued.push_back({kPadDirectionKeys[static_cast<std::size_t>(p.worm)]
                                                   [static_cast<std::size_t>(p.keys.direction)],
                                  true});
    }
    anyQueued = true;
    if (wasEmpty) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = write(wakeFd, &one, sizeof one);
    }
}

void Gamepads::Impl::Changed(Pad& pad)
{
    if (pad.worm < 0) return;
    const PadKeys after = MapPad(pad.input, pad.keys);
    std::vector<PadEdge> edges;
    PadEdges(pad.worm, pad.keys, after, [&](PadEdge e) { edges.push_back(e); });
    pad.keys = after;
    Queue(edges);
}

// Gives the worms without a controller to the controllers waiting, in
// the order they came.
void Gamepads::Impl::Assign()
{
    for (int worm = 0; worm < kPadWorms; ++worm) {
        if (std::any_of(pads.begin(), pads.end(), [&](const Pad& p) { return p.worm == worm; }))
            continue;
        auto spare =
            std::find_if(pads.begin(), pads.end(), [](const Pad& p) { return p.worm < 0; });
        if (spare == pads.end()) break;
        spare->worm = worm;
        // What it holds already counts from now on, but a button held
        // down is no press: Start pauses only when pressed.
        spare->keys = {kNoDirection, spare->input.start};
        qCInfo(lcPlatform, "controller %d \"%s\" (%s) steers %s", spare->id, spare->name.c_str(),
               spare->path.c_str(), WormName(worm));
        Changed(*spare);
    }
    const auto n =
        std::count_if(pads.begin(), pads.end(), [](const Pad& p) { return p.worm >= 0; });
    std::lock_guard guard(lock);
    steering = static_cast<int>(n);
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
    // Its events start from the state it has now.
    const auto button = [&](SDL_GameControllerButton b) {
        return sdl.SDL_GameControllerGetButton(controller, b) != 0;
    };
    pad.input.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pad.input.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.input.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.input.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.input.start = button(SDL_CONTROLLER_BUTTON_START);
    pad.input.south = button(SDL_CONTROLLER_BUTTON_A);
    pad.input.stickX = sdl.SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    pad.input.stickY = sdl.SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY);
    pads.push_back(std::move(pad));
    Assign();
    if (pads.back().worm < 0)
        qCInfo(lcPlatform, "controller %d \"%s\" (%s) steers no worm: both have one",
               pads.back().id, pads.back().name.c_str(), pads.back().path.c_str());
}

void Gamepads::Impl::Removed(SDL_JoystickID id)
{
    Pad* pad = Find(id);
    if (!pad) return;
    // Its keys are released: the worm goes straight on.
    if (pad->worm >= 0) {
        pad->input = {};
        Changed(*pad);
        qCInfo(lcPlatform, "controller %d pulled out: %s goes straight on", id,
               WormName(pad->worm));
    }
    if (pad->fd >= 0) close(pad->fd);
    sdl.SDL_GameControllerClose(pad->controller);
    pads.erase(pads.begin() + (pad - pads.data()));
    Assign();
}

void Gamepads::Impl::Pump()
{
    sdl.SDL_PumpEvents();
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
                case SDL_CONTROLLERBUTTONUP: {
                    Pad* pad = Find(e.cbutton.which);
                    if (!pad) break;
                    const bool down = e.cbutton.state == SDL_PRESSED;
                    PadInput& in = pad->input;
                    switch (e.cbutton.button) {
                        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                            in.dpadRight = down;
                            break;
                        case SDL_CONTROLLER_BUTTON_DPAD_UP:
                            in.dpadUp = down;
                            break;
                        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                            in.dpadLeft = down;
                            break;
                        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                            in.dpadDown = down;
                            break;
                        case SDL_CONTROLLER_BUTTON_START:
                            in.start = down;
                            break;
                        case SDL_CONTROLLER_BUTTON_A:
                            // A press is one Return, however long it is held.
                            if (down && !in.south && pad->worm >= 0 && south) south();
                            in.south = down;
                            break;
                        default:
                            break;
                    }
                    Changed(*pad);
                    break;
                }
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
// device file to wake it; a little while udev readies a new device; and
// every 4 ms for a controller without one.
int Gamepads::Impl::Timeout() const
{
    if (std::any_of(pads.begin(), pads.end(), [](const Pad& p) { return p.polled; })) return 4;
    if (Clock::now() < hotplugUntil) return 50;
    return -1;
}

// Whether a joystick-like device is plugged in: the kernel's joystick
// nodes, or udev's names for them.
bool JoystickPresent()
{
    glob_t found{};
    bool any = false;
    for (const char* pattern :
         {"/dev/input/js*", "/dev/input/by-id/*-joystick", "/dev/input/by-path/*-joystick"}) {
        any = any || glob(pattern, 0, nullptr, &found) == 0;
        globfree(&found);
    }
    return any;
}

// Opens and starts SDL; false when it cannot (the keyboard alone steers).
bool Gamepads::Impl::OpenSdl()
{
    const std::string unopened = sdl.Open();
    if (!unopened.empty()) {
        qCInfo(lcPlatform, "controllers: no SDL (%s); the keyboard alone steers", unopened.c_str());
        return false;
    }
    // SDL must not take the game's signals, nor look for a display.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl.SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) {
        qCInfo(lcPlatform, "controllers: SDL could not start (%s); the keyboard alone steers",
               sdl.SDL_GetError());
        return false;
    }
    SDL_version v{};
    sdl.SDL_GetVersion(&v);
    qCInfo(lcPlatform, "controllers: SDL %d.%d.%d game controllers", v.major, v.minor, v.patch);
    // For the benchmarks: a round with controllers connected, no hardware.
    const char* virtualPads = std::getenv("ZIGZARD_VIRTUAL_PADS");
    for (int i = 0; virtualPads && i < std::atoi(virtualPads); ++i) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = "Zigzard virtual controller";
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
    inotifyFd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotifyFd >= 0 &&
        inotify_add_watch(inotifyFd, "/dev/input", IN_CREATE | IN_ATTRIB | IN_DELETE) < 0) {
        close(inotifyFd);
        inotifyFd = -1;
    }
    std::vector<pollfd> fds;
    while (!stop) {
        std::uint64_t ticket = 0;
        {
            std::lock_guard guard(lock);
            ticket = asked;
        }
        if (!opened && (eager || JoystickPresent())) {
            opened = true;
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

Gamepads::Gamepads(std::function<void()> south) : impl_(std::make_unique<Impl>())
{
    impl_->south = south ? std::move(south) : [] {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &Gamepads::PressFocusedButton, Qt::QueuedConnection);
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
    impl_->eager = eager || std::getenv("ZIGZARD_VIRTUAL_PADS") != nullptr;
    impl_->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    impl_->nudgeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (impl_->wakeFd < 0 || impl_->nudgeFd < 0) {
        qCInfo(lcPlatform, "controllers: no eventfd; the keyboard alone steers");
        return;
    }
    impl_->started = true;
    impl_->thread = std::thread([impl = impl_.get()] { impl->Run(); });
}

bool Gamepads::Started() const { return impl_->started; }

int Gamepads::WakeFd() const { return impl_->started ? impl_->wakeFd : -1; }

void Gamepads::Drain(Clock::time_point now)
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
    for (const PadEdge& e : edges) timeline_.Arrive({now, e.key, e.down});
}

bool Gamepads::Wait(Clock::time_point until) const
{
    if (!impl_->started) {
        KeyClock::SleepUntil(until);
        return false;
    }
    if (impl_->anyQueued) return true;
    const auto left = until - Clock::now();
    if (left <= Clock::duration::zero()) return false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    const timespec timeout{static_cast<time_t>(ns / 1000000000),
                           static_cast<long>(ns % 1000000000)};
    pollfd fd{impl_->wakeFd, POLLIN, 0};
    return ppoll(&fd, 1, &timeout, nullptr) > 0;
}

void Gamepads::Nudge()
{
    if (!impl_->started) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = write(impl_->nudgeFd, &one, sizeof one);
}

void Gamepads::Sync()
{
    if (!impl_->started) return;
    std::unique_lock guard(impl_->lock);
    const std::uint64_t ticket = ++impl_->asked;
    guard.unlock();
    Nudge();
    guard.lock();
    impl_->synced.wait(guard, [&] { return impl_->done >= ticket; });
}

int Gamepads::Steering() const
{
    std::lock_guard guard(impl_->lock);
    return impl_->steering;
}

#else  // without SDL the keyboard alone steers

struct Gamepads::Impl {
    std::mutex lock;
};
Gamepads::Gamepads(std::function<void()>) : impl_(std::make_unique<Impl>()) {}
Gamepads::~Gamepads() = default;
void Gamepads::Start(bool) {}
bool Gamepads::Started() const { return false; }
int Gamepads::WakeFd() const { return -1; }
void Gamepads::Drain(Clock::time_point) {}
bool Gamepads::Wait(Clock::time_point until) const
{
    KeyClock::SleepUntil(until);
    return false;
}
void Gamepads::Nudge() {}
void Gamepads::Sync() {}
int Gamepads::Steering() const { return 0; }

#endif

}  // namespace zz
