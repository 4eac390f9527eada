// The pace of the game: every keyboard poll ends on a deadline chained in
// slots of one length (the round's, PollSlot below) from poll to poll and
// from tick to tick, so a tick of n polls lasts n slots whatever else the
// tick does (moving, painting, the event pump): that work is absorbed by
// the waits that follow it.
//
// A poll reads the keys as they were at its moment, the end of the slot
// before it (KeyRecord.h): the pacer places every poll, the first of a
// tick too, whose slot follows on from the tick before unless the chain
// has fallen too far behind. The pacer does not spin through the slots: it
// asks the keys how far ahead they are known not to change (no event has
// come, the keymap is not due); the polls up to there run at once, or the
// round skips them (Skip) where the keys say they read alike. Only then
// does it wait, for the keys to change or for the end of the tick, never
// longer. See KeyState.h.
#pragma once

#include <algorithm>
#include <chrono>

#include "qt/PlatformLog.h"

namespace zz {

// One keyboard poll from the start speed on: 10 000 polls make a 0.1 s
// tick, 30 000 ("lent") 0.3 s.
inline constexpr std::chrono::nanoseconds kPollSlot{10'000};
// Left of the start speed a slot of 10 us would make the ticks too quick to
// steer (5 ms at 500 polls): there the tick runs linearly from 0.1 s at
// 10 000 polls to 35 ms at 500, still quicker at every step to the left.
inline constexpr long kStartPolls = 10'000;
inline constexpr long kFastestPolls = 500;
inline constexpr std::chrono::nanoseconds kFastestTick{35'000'000};

// The slot of a poll in a tick of `polls` polls (the speed bar's value),
// to the nanosecond: the one place the bar's unit is turned into time.
// Unknown (0) is the start speed's; fewer polls than the bar allows keep
// its left end's tick.
constexpr std::chrono::nanoseconds PollSlot(long polls)
{
    if (polls <= 0 || polls >= kStartPolls) return kPollSlot;
    const long long startTick = kStartPolls * kPollSlot.count();
    const long long fastestTick = kFastestTick.count();
    const long long span = kStartPolls - kFastestPolls;
    const long long from = std::max(polls, kFastestPolls) - kFastestPolls;
    // tick = fastest + from / span x (start - fastest), divided by polls and
    // rounded: a tick strays from the line by half a nanosecond a poll.
    const long long num = fastestTick * span + from * (startTick - fastestTick);
    const long long den = span * polls;
    return std::chrono::nanoseconds{(num + den / 2) / den};
}

// A tick of `polls` polls lasts this long.
constexpr std::chrono::nanoseconds TickLength(long polls) { return polls * PollSlot(polls); }

// The chain may fall this far behind at the least before it starts afresh.
inline constexpr std::chrono::milliseconds kMinStallLimit{5};
// How far ahead a poll may wait when the length of the tick is not known.
inline constexpr std::chrono::milliseconds kUnknownTickWait{1};

// Keys is what the polls read: Now() reads the clock; Reach(moment,
// horizon, now) returns once the keys as they are at `moment` are known,
// waiting at most until `horizon` (the end of the tick); it says up to when
// they are known. SetMoment(moment) tells them the moment the next poll
// reads.
template <typename Clock>
class BasicPollPacer {
public:
    using time_point = typename Clock::time_point;
    using duration = typename Clock::duration;

    // The polls of a tick of the round now under way (the speed bar's
    // value): the end of the tick is as far as a poll may wait, and their
    // number sets the slot.
    void SetTickPolls(long polls)
    {
        tickPolls_ = polls;
        slot_ = PollSlot(polls);
    }

    // Before the first poll of a tick: the chain goes on, unless it fell
    // too far behind (a stall, a box), when it starts again from now.
    template <typename Keys>
    void BeginTick(Keys& keys)
    {
        begun_ = true;
        const time_point now = keys.Now();
        if (chained_ && now - deadline_ <= StallLimit()) return;
        Restart(now);
        keys.SetMoment(deadline_);
    }
    bool Begun() const { return begun_; }

    template <typename Keys>
    void EndPoll(Keys& keys)
    {
        Next(1, keys);
    }

    // How many polls from the next one on have their moments strictly
    // before the moment the keys are known up to, in this tick: they read
    // what the next one reads.
    long PollsKnown() const
    {
        if (!chained_ || known_ <= deadline_) return 0;
        long n = static_cast<long>((known_ - deadline_ - duration(1)) / slot_) + 1;
        if (const long left = PollsLeft(); left >= 0) n = std::min(n, left);
        return n;
    }

    // The next n polls are not made: their slots pass, and the poll after
    // them is placed as any other.
    template <typename Keys>
    void Skip(long n, Keys& keys)
    {
        if (n > 0) Next(n, keys);
    }

    // The event pump marks the end of a tick; true when polls were made
    // since the last pump, that is when a tick of a round ended.
    bool EndTick()
    {
        const bool ended = pollsThisTick_ > 0;
        if (ended) {
            pollsLastTick_ = pollsThisTick_;
            lastTick_ = pollsThisTick_ * slot_;
        }
        pollsThisTick_ = 0;
        known_ = time_point{};
        begun_ = false;
        return ended;
    }

    // How far behind the chain may fall: twice the tick (the last one's
    // length, should the round's be unknown).
    duration StallLimit() const
    {
        return std::max<duration>(kMinStallLimit,
                                  2 * std::max<duration>(lastTick_, tickPolls_ * slot_));
    }
    long PollsLastTick() const { return pollsLastTick_; }

private:
    // The next poll, after `n` slots: its moment is known, or the keys are
    // reached up to it.
    template <typename Keys>
    void Next(long n, Keys& keys)
    {
        pollsThisTick_ += n;
        deadline_ += n * slot_;
        const long left = PollsLeft();
        // The clock is read at every poll all the same (a few nanoseconds):
        // should the polls ever be held up between two slots, the chain
        // restarts rather than reading the keys of a moment long gone.
        const time_point now = keys.Now();
        if (chained_ && deadline_ <= known_ && now - deadline_ <= StallLimit()) {
            keys.SetMoment(deadline_);
        } else {
            // After a stall (a modal box, a dragged window) catching up
            // would race through many ticks at once: start the chain again
            // from here.
            if (!chained_ || now - deadline_ > StallLimit()) {
                Restart(now);
                deadline_ += slot_;
            }
            const time_point horizon =
                left >= 0 ? deadline_ + left * slot_ : deadline_ + kUnknownTickWait;
            known_ = keys.Reach(deadline_, horizon, now);
            keys.SetMoment(deadline_);
        }
        // The next tick begins with a look at the clock: a pause, a box or
        // the moving of the worms may come between two ticks.
        if (left == 0) known_ = time_point{};
    }

    // The poll made now reads the keys as they are now.
    void Restart(time_point now)
    {
        if (chained_)
            qCInfo(lcPlatform, "pace: the chain restarts, %lld ms behind",
                   static_cast<long long>(
                       std::chrono::duration_cast<std::chrono::milliseconds>(now - deadline_)
                           .count()));
        deadline_ = now;
        chained_ = true;
    }

    // Polls left in this tick after the one just ended; -1 when the tick's
    // length is not known. A pause leaves the loop after a whole tick's
    // polls and without a pump: the resumed round's polls count on.
    long PollsLeft() const
    {
        if (tickPolls_ <= 0) return -1;
        return tickPolls_ - ((pollsThisTick_ - 1) % tickPolls_ + 1);
    }

    time_point deadline_{};
    time_point known_{};  // the keys are known not to change before this
    bool chained_ = false;
    bool begun_ = false;  // the tick's first poll was placed
    long tickPolls_ = 0;
    duration slot_ = kPollSlot;
    long pollsThisTick_ = 0;
    long pollsLastTick_ = 0;
    duration lastTick_{};
};

using PollPacer = BasicPollPacer<std::chrono::steady_clock>;

}  // namespace zz
