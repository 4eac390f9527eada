// The keyboard's history as the round reads it, free of X and of Qt so that
// it can be played on a scripted clock.
//
// KeyTimeline: presses and releases by key code, each stamped with the
// moment it reached the game. A poll reads the keys as they were at its
// own moment, so an edge that came after that moment waits for a later
// poll: the polls run ahead of real time and must not see the future. The
// timeline also keeps which keys were pressed since they were last read,
// so a tap between two polls counts once, from the same stream.
//
// PressLedger: where the keys come from keymap queries, which know no
// presses, only what is held: the presses the polls saw. Each press also
// reaches the game as a key event at a later pump, which must not count it
// again; a press no poll saw (a tap between two queries) counts through its
// event. The ledger outlives the pump: an event may come a pump or two late.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <deque>
#include <vector>

namespace zz {

template <typename Clock>
class KeyTimeline {
public:
    using time_point = typename Clock::time_point;
    static constexpr int kCodes = 256;

    struct Edge {
        time_point at;  // when it reached the game
        int code;       // the key code
        bool down;      // a press, or a release
    };

    // Takes the keys held now, as a keymap answers, dropping what is queued
    // and every press not yet read: what happened before is over.
    void Reset(const std::bitset<kCodes>& held)
    {
        pending_.clear();
        held_ = held;
        pressed_.reset();
    }

    void Arrive(const Edge& e)
    {
        if (e.code > 0 && e.code < kCodes) pending_.push_back(e);
    }

    // Applies the edges that came at `moment` or before; true when any did.
    bool Advance(time_point moment)
    {
        bool changed = false;
        while (!pending_.empty() && pending_.front().at <= moment) {
            const Edge e = pending_.front();
            pending_.pop_front();
            const auto c = static_cast<std::size_t>(e.code);
            // A press of a key already down (a repeat) is no new press.
            if (e.down && !held_[c]) pressed_[c] = true;
            held_[c] = e.down;
            changed = true;
        }
        return changed;
    }
    bool AdvanceAll() { return Advance(time_point::max()); }

    bool Held(int code) const
    {
        return code > 0 && code < kCodes && held_[static_cast<std::size_t>(code)];
    }
    // Whether the key was pressed since the presses were last cleared.
    bool Pressed(int code) const
    {
        return code > 0 && code < kCodes && pressed_[static_cast<std::size_t>(code)];
    }
    // Once read: a press of a key that was no game key when it came (in
    // another layout) stays none after a switch.
    void ClearPressed() { pressed_.reset(); }
    bool Pending() const { return !pending_.empty(); }

private:
    std::deque<Edge> pending_;
    std::bitset<kCodes> held_;
    std::bitset<kCodes> pressed_;  // pressed since last read
};

// Waits as a poll at `moment` must when the keys come as events: returns
// once every edge that came by `moment` is taken in (they are all known up
// to the time returned), waiting on the source for the next edge, and at
// most until `horizon`. The source has Drain(now), which takes in what has
// come, stamped `now`, and Wait(until); `clock()` reads the time.
template <typename TimePoint, typename Source, typename ReadClock>
TimePoint ReachByEvents(Source& source, TimePoint moment, TimePoint horizon, TimePoint now,
                        ReadClock clock)
{
    horizon = std::max(horizon, moment);
    for (;;) {
        source.Drain(now);
        if (now >= moment) return now;
        source.Wait(horizon);
        now = clock();
    }
}

template <typename Clock>
class PressLedger {
public:
    using time_point = typename Clock::time_point;
    // A press seen live is forgotten after this if no event came for it (a
    // key held before the game was active has none).
    static constexpr std::chrono::seconds kKeep{2};

    // A poll saw key `index` go down.
    void Seen(int index, time_point at) { seen_.push_back({index, at}); }

    // A key event pressed key `index`: true when a poll saw that press
    // already, which the event then must not count. The keymap tells no
    // time, so a press it saw stands for the next event of its key.
    bool Counted(int index)
    {
        const auto match = std::find_if(seen_.begin(), seen_.end(),
                                        [&](const Entry& e) { return e.index == index; });
        if (match == seen_.end()) return false;
        seen_.erase(match);
        return true;
    }

    void Expire(time_point now)
    {
        std::erase_if(seen_, [&](const Entry& e) { return now - e.at > kKeep; });
    }
    void Clear() { seen_.clear(); }
    std::size_t Size() const { return seen_.size(); }

private:
    struct Entry {
        int index;
        time_point at;
    };
    std::vector<Entry> seen_;
};

}  // namespace zz
