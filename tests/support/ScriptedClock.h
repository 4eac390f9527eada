// A steady clock that stands still until a test moves it: the pace and the
// waits of a round played with no real time passing.
#pragma once

#include <chrono>
#include <cstdint>

namespace zz {

struct ScriptedClock {
    using rep = std::int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ScriptedClock>;
    static constexpr bool is_steady = true;
    static time_point now() { return t; }
    static inline time_point t{};
};

}  // namespace zz
