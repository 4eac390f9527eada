// The pace of the game: every keyboard poll ends on a deadline chained in
// fixed slots from poll to poll and from tick to tick, so a tick of n polls
// lasts n slots whatever else the tick does (moving, painting, the event
// pump): that work is absorbed by the waits that follow it.
#pragma once

#include <algorithm>
#include <chrono>

#include "qt/PlatformLog.h"

namespace zz {

// One keyboard poll: 10 000 polls make a 0.1 s tick.
inline constexpr std::chrono::microseconds kPollSlot{10};
// The chain may fall this far behind at the least before it starts afresh.
inline constexpr std::chrono::milliseconds kMinStallLimit{5};

template <typename Clock>
class BasicPollPacer {
public:
    // Busy-waits until the end of this poll's slot.
    void EndPoll()
    {
        ++pollsThisTick_;
        const auto now = Clock::now();
        deadline_ += kPollSlot;
        // After a stall (a modal box, a dragged window) catching up would
        // race through many ticks at once: start the chain again from here.
        if (!chained_ || now - deadline_ > StallLimit()) {
            if (chained_)
                qCInfo(lcPlatform, "pace: the chain restarts, %lld ms behind",
                       static_cast<long long>(
                           std::chrono::duration_cast<std::chrono::milliseconds>(now - deadline_)
                               .count()));
            deadline_ = now + kPollSlot;
            chained_ = true;
        }
        while (Clock::now() < deadline_) {
        }
    }

    // The event pump marks the end of a tick; true when polls were made
    // since the last pump, that is when a tick of a round ended.
    bool EndTick()
    {
        const bool ended = pollsThisTick_ > 0;
        if (ended) pollsLastTick_ = pollsThisTick_;
        pollsThisTick_ = 0;
        return ended;
    }

    // How far behind the chain may fall: twice the last tick.
    typename Clock::duration StallLimit() const
    {
        return std::max<typename Clock::duration>(kMinStallLimit, 2 * pollsLastTick_ * kPollSlot);
    }

private:
    typename Clock::time_point deadline_{};
    bool chained_ = false;
    long pollsThisTick_ = 0;
    long pollsLastTick_ = 0;
};

using PollPacer = BasicPollPacer<std::chrono::steady_clock>;

}  // namespace zz
