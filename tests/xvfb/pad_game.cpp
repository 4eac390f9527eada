// The game as main.cpp starts it, with virtual game controllers worked
// from a script: a test under Xvfb plays a whole game with controllers
// alone. Commands, one a line, come from the named pipe given; each is
// answered on stderr (the game's log) by "pad: done <n> <what>", n
// counting from 1, once the controllers' thread has read it:
//
//   attach              plugs in a controller; "attached steering=<s>"
//   press N BUTTON      presses and lets go a button of controller N (from
//                       1, in the order attached): a, b, start, back,
//                       left, right, up, down, lb, rb
//   down|up N BUTTON    presses or lets go
//   pull N              pulls controller N out
//   active              "active=<1|0>": whether a window of the game is
//                       active (controllers count only then)
#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>
#include "qt/input/VirtualPad.h"

#include "qt/AppSetup.h"
#include "qt/Language.h"
#include "qt/PresentationWindow.h"
#include "qt/input/Gamepads.h"

namespace {

std::vector<SDL_Joystick*> pads;
int done = 0;

std::string Work(const std::string& line)
{
    zz::Gamepads* game = zz::Gamepads::Game();
    if (!game) return "no controllers";
    game->Sync();  // SDL is up
    std::istringstream in(line);
    std::string what, button;
    std::size_t n = 0;
    in >> what;
    if (what == "active")
        return std::string("active=") + (QApplication::activeWindow() ? "1" : "0");
    if (what == "attach") {
        SDL_VirtualJoystickDesc desc = zz::VirtualPadDesc("Zigzard test pad");
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        SDL_Joystick* pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (!pad) return std::string("no controller: ") + SDL_GetError();
        pads.push_back(pad);
        game->Sync();
        return "attached steering=" + std::to_string(game->Steering());
    }
    in >> n >> button;
    if (n < 1 || n > pads.size() || !pads[n - 1]) return "no controller " + std::to_string(n);
    SDL_Joystick* pad = pads[n - 1];
    if (what == "pull") {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(pad);
        pads[n - 1] = nullptr;
        game->Sync();
        return "pulled";
    }
    const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
        {"a", SDL_CONTROLLER_BUTTON_A},
        {"b", SDL_CONTROLLER_BUTTON_B},
        {"start", SDL_CONTROLLER_BUTTON_START},
        {"back", SDL_CONTROLLER_BUTTON_BACK},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"lb", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
        {"rb", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    };
    for (const auto& [name, b] : buttons) {
        if (button != name) continue;
        if (what == "press" || what == "down") {
            SDL_JoystickSetVirtualButton(pad, b, 1);
            game->Sync();
        }
        if (what == "press" || what == "up") {
            SDL_JoystickSetVirtualButton(pad, b, 0);
            game->Sync();
        }
        return what;
    }
    return "no button " + button;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: zz_pad_game FIFO\n");
        return 2;
    }
    // SDL opened at once, as for a controller plugged in.
    setenv("ZIGZARD_VIRTUAL_PADS", "0", 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName("zigzard2");
    zz::InitResources();
    zz::InstallLanguage(QLocale().uiLanguages());
    auto* presentation = new zz::PresentationWindow;
    presentation->show();
    presentation->activateWindow();
    QTimer::singleShot(0, &app, [] { zz::Gamepads::Game(); });

    // Read and write, so that the pipe never reads as closed between two
    // writers of the script.
    const int fd = open(argv[1], O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 2;
    }
    std::string pending;
    QSocketNotifier commands(fd, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            const std::string said = Work(line);
            std::fprintf(stderr, "pad: done %d %s\n", ++done, said.c_str());
            std::fflush(stderr);
        }
    });
    return app.exec();
}
