// How long the game takes to show its first window, and its memory then:
// starts the program given, waits for the first top-level window mapped on
// the display (no window manager runs under the benchmark's Xvfb), and
// prints "<milliseconds from launch> <VmRSS in kB> <pid>", leaving the
// program running for the script to look at further and to stop.
// Usage: startup_probe PROGRAM [ARGS...]
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

long RssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "startup_probe: no display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(
        c, xcb_change_window_attributes_checked(c, screen->root, XCB_CW_EVENT_MASK, &mask));
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // Its output must not hold the caller's pipe open: only this
        // line goes there. Its errors go where the probe's go.
        const int none = open("/dev/null", O_WRONLY);
        if (none >= 0) dup2(none, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    for (;;) {
        xcb_generic_event_t* e = xcb_wait_for_event(c);
        if (!e) {
            std::fprintf(stderr, "startup_probe: the display went away\n");
            kill(pid, SIGKILL);
            return 1;
        }
        const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(e)->override_redirect;
        std::free(e);
        if (!mapped) continue;
        const auto ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        std::printf("%.1f %ld %d\n", ms, RssKb(pid), static_cast<int>(pid));
        std::fflush(stdout);
        xcb_disconnect(c);
        return 0;
    }
}
