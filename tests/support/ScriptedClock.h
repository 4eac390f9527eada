// A steady clock that stands still until a test moves it: the pace and the
// waits of a round played with no real time passing. Its readings are the
// steady clock's own type, so that the real key state can run on it.
#pragma once

#include <algorithm>
#include <chrono>

namespace zz {

struct ScriptedClock {
    using duration = std::chrono::steady_clock::duration;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::steady_clock::time_point;
    static constexpr bool is_steady = true;
    static time_point now() { return t; }
    // Sleeping is moving the clock on.
    static void sleepUntil(time_point until) { t = std::max(t, until); }
    static inline time_point t{};
};

}  // namespace zz
