// The keys as a round reads them: one record for every device, free of X
// and of Qt so that it can be played on a scripted clock. doc/key-path.md
// maps every piece of key state on the way here and who sets and clears it.
//
// A poll's moment, the one rule every path keeps: a poll reads the keys as
// they were at its moment, the end of the slot before it in the pacer's
// chain (PollPacer.h), or the last event pump if that came later: the pump
// takes in what has come, and no poll reads a moment before it. The first
// poll of a tick is no exception. Where no chain runs (no round polls, or
// one has just begun to listen) the moment is when the poll is made; a
// chain that restarts after a stall restarts from then. An edge counts
// from the moment it reached the game: a poll never sees the future, and
// a key pressed while the worms move after the pump is seen by the first
// poll whose slot ends after it came.
//
// Each device turns its own keys into edges of the nine game keys before
// they enter the record:
//   Server  the X server: raw key events by key code (KeyCodeEntrance), or
//           a keymap answer, which tells what is held and never a press;
//   Events  Qt's key events, which come at the event pump;
//   Pads    the game controllers (Gamepads), whose Start is a press only.
// Per device the record keeps what is held and what was pressed since it
// was last read; which devices a poll reads is the listening rules' choice
// (KeyState). A press of a key its device holds already (a repeat) is no
// new press, and a tap between two polls counts once.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/WindowServices.h"

namespace zz {

// The game keys, in the order a poll reads them; a key's index here is its
// index in the record.
inline constexpr std::array<int, 9> kGameKeys{vk::Left, vk::Up, vk::Right, vk::Down, vk::Escape,
                                              vk::Q,    vk::Z,  vk::D,     vk::S};
inline constexpr std::size_t kKeys = kGameKeys.size();
using KeyBits = std::bitset<kKeys>;

constexpr int GameKeyIndex(int vkCode)
{
    for (std::size_t i = 0; i < kKeys; ++i)
        if (kGameKeys[i] == vkCode) return static_cast<int>(i);
    return -1;
}

enum class Device : std::uint8_t { Server, Events, Pads };
inline constexpr std::size_t kDevices = 3;

template <typename Clock>
class KeyRecord {
public:
    using time_point = typename Clock::time_point;

    struct Edge {
        time_point at;  // when it reached the game
        int key;        // the game key's index
        Device device;
        bool down;           // a press, or a release
        bool counts = true;  // a press that counts (false: counted already)
    };

    // Kept in the order of their moments: devices come in at their own pace.
    void Arrive(const Edge& e)
    {
        if (e.key < 0 || e.key >= static_cast<int>(kKeys)) return;
        auto at = pending_.end();
        while (at != pending_.begin() && std::prev(at)->at > e.at) --at;
        pending_.insert(at, e);
    }

    // What `device` holds now, without a press: its queued edges are over.
    void Hold(Device device, const KeyBits& held)
    {
        std::erase_if(pending_, [&](const Edge& e) { return e.device == device; });
        Of(device).held = held;
    }

    // Applies the edges that came at `moment` or before; true when any did.
    bool Advance(time_point moment)
    {
        bool changed = false;
        while (!pending_.empty() && pending_.front().at <= moment) {
            const Edge e = pending_.front();
            pending_.pop_front();
            Keys& d = Of(e.device);
            const auto k = static_cast<std::size_t>(e.key);
            if (e.down && e.counts && !d.held[k]) d.pressed[k] = true;
            d.held[k] = e.down;
            changed = true;
        }
        return changed;
    }

    // The moment of the first edge still to come after `moment` (max: none).
    time_point NextEdgeAfter(time_point moment) const
    {
        for (const Edge& e : pending_)
            if (e.at > moment) return e.at;
        return time_point::max();
    }

    const KeyBits& Held(Device device) const { return Of(device).held; }
    const KeyBits& Pressed(Device device) const { return Of(device).pressed; }
    // Whether any device pressed key `k` since it was last read.
    bool PressedByAny(std::size_t k) const
    {
        return std::any_of(devices_.begin(), devices_.end(),
                           [k](const Keys& d) { return d.pressed[k]; });
    }
    // Nothing pressed, nothing to come: forgetting the presses changes nothing.
    bool Quiet() const
    {
        return pending_.empty() && std::all_of(devices_.begin(), devices_.end(),
                                               [](const Keys& d) { return d.pressed.none(); });
    }
    // Key `k` was read: its presses are spent, whichever device made them.
    void Read(std::size_t k)
    {
        for (Keys& d : devices_) d.pressed[k] = false;
    }
    // What was pressed before now is over.
    void ForgetPresses()
    {
        for (Keys& d : devices_) d.pressed.reset();
    }
    void ForgetPresses(Device device) { Of(device).pressed.reset(); }
    // Nothing held, nothing pressed, nothing to come from `device`.
    void Forget(Device device)
    {
        Hold(device, {});
        ForgetPresses(device);
    }

private:
    struct Keys {
        KeyBits held;
        KeyBits pressed;  // pressed since read
    };
    Keys& Of(Device d) { return devices_[static_cast<std::size_t>(d)]; }
    const Keys& Of(Device d) const { return devices_[static_cast<std::size_t>(d)]; }

    std::deque<Edge> pending_;
    std::array<Keys, kDevices> devices_{};
};

// The X server's keys come by key code: this turns them into the game
// keys' edges as the codes count now (a layout's group may move Escape).
// A game key is held while any of its codes is.
template <typename Clock>
class KeyCodeEntrance {
public:
    using time_point = typename Clock::time_point;
    static constexpr int kCodes = 256;

    struct Edge {
        time_point at;
        int code;
        bool down;
    };

    explicit KeyCodeEntrance(KeyRecord<Clock>& record) : record_(record) { keyOf_.fill(-1); }

    // The codes of each game key from now on; a key they make held or let
    // go changes at `at`.
    void SetCodes(const std::vector<std::vector<int>>& codes, time_point at)
    {
        codes_ = codes;
        keyOf_.fill(-1);
        for (std::size_t k = 0; k < codes_.size() && k < kKeys; ++k)
            for (int code : codes_[k])
                if (InRange(code)) keyOf_[static_cast<std::size_t>(code)] = static_cast<int>(k);
        for (std::size_t k = 0; k < kKeys; ++k)
            if (HeldByCodes(k) != told_[k]) Tell(k, !told_[k], at);
    }

    void Arrive(const Edge& e)
    {
        if (!InRange(e.code)) return;
        const auto c = static_cast<std::size_t>(e.code);
        if (held_[c] == e.down) return;  // a repeat, or a release of nothing
        held_[c] = e.down;
        const int k = keyOf_[c];
        if (k >= 0 &&
            HeldByCodes(static_cast<std::size_t>(k)) != told_[static_cast<std::size_t>(k)])
            Tell(static_cast<std::size_t>(k), e.down, e.at);
    }

    // The keys held now, when the round begins to listen: what came
    // before is over, and nothing held then was pressed.
    void Reset(const std::bitset<kCodes>& held)
    {
        held_ = held;
        for (std::size_t k = 0; k < kKeys; ++k) told_[k] = HeldByCodes(k);
        record_.Hold(Device::Server, told_);
    }

    // A keymap's answer: the keys held at `at`, the moment it was asked.
    void Answer(time_point at, const std::bitset<kCodes>& held)
    {
        held_ = held;
        for (std::size_t k = 0; k < kKeys; ++k)
            if (HeldByCodes(k) != told_[k]) Tell(k, !told_[k], at);
    }

private:
    static bool InRange(int code) { return code > 0 && code < kCodes; }
    bool HeldByCodes(std::size_t k) const
    {
        if (k >= codes_.size()) return false;
        return std::any_of(codes_[k].begin(), codes_[k].end(), [&](int code) {
            return InRange(code) && held_[static_cast<std::size_t>(code)];
        });
    }
    void Tell(std::size_t k, bool down, time_point at)
    {
        told_[k] = down;
        record_.Arrive({at, static_cast<int>(k), Device::Server, down});
    }

    KeyRecord<Clock>& record_;
    std::vector<std::vector<int>> codes_;
    std::array<int, kCodes> keyOf_{};
    std::bitset<kCodes> held_;  // by code
    KeyBits told_;              // what the record was told
};

// Where the keys come from keymap queries, which know no presses, only
// what is held: the presses the queries saw. Each press also reaches the
// game as a key event at a later pump, which must not count it again; a
// press no query saw (a tap between two queries) counts through its event.
// The ledger outlives the pump: an event may come a pump or two late.
template <typename Clock>
class PressLedger {
public:
    using time_point = typename Clock::time_point;
    // A press seen live is forgotten after this if no event came for it (a
    // key held before the game was active has none).
    static constexpr std::chrono::seconds kKeep{2};

    // A query saw key `index` go down.
    void Seen(int index, time_point at) { seen_.push_back({index, at}); }

    // A key event pressed key `index`: true when a query saw that press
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
