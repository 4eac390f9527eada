// The key path's waits, on the steady clock and to absolute moments: a
// wake-up late for one wait is not carried into the next.
#pragma once

#include <poll.h>
#include <time.h>

#include <cerrno>
#include <chrono>
#include <initializer_list>

namespace zz {

using SteadyTime = std::chrono::steady_clock::time_point;

// Sleeps to `until` on the monotonic clock (steady_clock's).
inline void SleepUntil(SteadyTime until)
{
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(until.time_since_epoch()).count();
    if (ns <= 0) return;
    const timespec at{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

// How a wait for files ended.
enum class Woken {
    Readable,  // one of them is readable
    RanOut,    // they were watched up to `until` and none became readable
    Late,      // `until` passed before they were watched up to it: nothing is known
};

// Waits until one of `fds` (two at most; a negative one is left out) is
// readable, or `until` passes.
inline Woken WaitReadable(std::initializer_list<int> fds, SteadyTime until)
{
    pollfd set[2];
    nfds_t n = 0;
    for (int fd : fds)
        if (fd >= 0 && n < 2) set[n++] = {fd, POLLIN, 0};
    for (;;) {
        const auto left = until - std::chrono::steady_clock::now();
        if (left <= left.zero()) return Woken::Late;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(ns / 1000000000),
                               static_cast<long>(ns % 1000000000)};
        // The timeout runs from the call, after the clock was read: when
        // it ends, `until` has passed.
        const int ready = ppoll(set, n, &timeout, nullptr);
        if (ready > 0) return Woken::Readable;
        if (ready == 0) return Woken::RanOut;
        if (errno != EINTR) return Woken::Late;
    }
}

}  // namespace zz
