// What a game controller presses: the keys of the worm it steers, free of
// SDL so that every rule here runs in a unit test.
//
// A controller is one more way to press the game's keys. Its directional
// pad and left stick give at most one direction at a time (a worm is never
// told two ways at once, however nonsensical the controller's report); its
// Start button presses Escape; its south button (A) stands for Return and
// is handled by the window layer, not here.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>

#include "platform/WindowServices.h"

namespace zz {

// Directions in the game's order: 0 right, 1 up, 2 left, 3 down.
inline constexpr int kNoDirection = -1;

// The keys of the worms a controller can steer, by direction: the first
// controller steers the blue worm (arrows), the second the green one.
inline constexpr int kPadWorms = 2;
inline constexpr std::array<std::array<int, 4>, kPadWorms> kPadDirectionKeys{{
    {vk::Right, vk::Up, vk::Left, vk::Down},
    {vk::D, vk::Z, vk::Q, vk::S},
}};

// A stick counts only well past its middle, so that one at rest or
// drifting never turns a worm: half its travel.
inline constexpr int kStickDeadZone = 16384;

// What the mapping reads of a controller, as its library reports it.
struct PadInput {
    bool dpadRight = false, dpadUp = false, dpadLeft = false, dpadDown = false;
    int stickX = 0, stickY = 0;  // -32768 to 32767; y grows downwards
    bool start = false;
    bool south = false;
};

namespace pad_detail {
// The one direction of a set of candidates: the only one, or, when several
// are given at once (a diagonal, or nonsense), the one already held if it
// is among them, so that a thumb rolling from one to the next turns once.
inline int OneOf(const std::array<bool, 4>& on, int previous)
{
    int count = 0, last = kNoDirection;
    for (int d = 0; d < 4; ++d)
        if (on[static_cast<std::size_t>(d)]) {
            ++count;
            last = d;
        }
    if (count == 1) return last;
    if (count > 1 && previous != kNoDirection && on[static_cast<std::size_t>(previous)])
        return previous;
    return kNoDirection;
}
}  // namespace pad_detail

// The stick's direction: past the dead zone, along its stronger axis; on
// the diagonal itself, the direction held stays if it is one of the two.
inline int StickDirection(int x, int y, int previous)
{
    const int ax = std::abs(x), ay = std::abs(y);
    std::array<bool, 4> on{};
    if (ax >= ay && ax > kStickDeadZone) on[x > 0 ? 0 : 2] = true;
    if (ay >= ax && ay > kStickDeadZone) on[y > 0 ? 3 : 1] = true;
    return pad_detail::OneOf(on, previous);
}

// The controller's one direction: the pad's, else the stick's.
inline int PadDirection(const PadInput& in, int previous)
{
    const int dpad =
        pad_detail::OneOf({in.dpadRight, in.dpadUp, in.dpadLeft, in.dpadDown}, previous);
    return dpad != kNoDirection ? dpad : StickDirection(in.stickX, in.stickY, previous);
}

// The game keys a controller holds: one direction key of its worm at most,
// and Escape while Start is down.
struct PadKeys {
    int direction = kNoDirection;
    bool escape = false;
    bool operator==(const PadKeys&) const = default;
};

inline PadKeys MapPad(const PadInput& in, const PadKeys& previous)
{
    return {PadDirection(in, previous.direction), in.start};
}

// An edge of a game key a controller made: pressed or released.
struct PadEdge {
    int key;
    bool down;
};

// The edges from `before` to `after` for the controller of worm `worm`
// (0 blue, 1 green), releases first: a worm never holds two directions.
template <typename Out>
void PadEdges(int worm, const PadKeys& before, const PadKeys& after, Out out)
{
    const auto& keys = kPadDirectionKeys[static_cast<std::size_t>(worm)];
    if (before.direction != after.direction) {
        if (before.direction != kNoDirection)
            out(PadEdge{keys[static_cast<std::size_t>(before.direction)], false});
        if (after.direction != kNoDirection)
            out(PadEdge{keys[static_cast<std::size_t>(after.direction)], true});
    }
    if (before.escape != after.escape) out(PadEdge{vk::Escape, after.escape});
}

}  // namespace zz
