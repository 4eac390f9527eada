// Keyboard steering: one poll of the nine keys, and the latched key flags
// turned into requested directions.
#include "core/Game.h"

#include <algorithm>
#include <tuple>

namespace zz {

namespace {

// The keys of one worm, in the order they are looked at.
struct WormKeys {
    int left, up, right, down;
};
constexpr WormKeys kArrows{vk::Left, vk::Up, vk::Right, vk::Down};
constexpr WormKeys kLetters{vk::Q, vk::Z, vk::D, vk::S};

struct Hits {
    bool left = false, up = false, right = false, down = false;
    bool Any() const { return left || up || right || down; }
};

struct Readings {
    std::int16_t left, up, right, down;
};

// A key seen by this poll flips its flag: a held key therefore alternates.
void Toggle(GameState& s, int w, const Readings& r, Hits& hit)
{
    if (r.left) s.PressLeft[w] = !s.PressLeft[w], hit.left = true;
    if (r.up) s.PressUp[w] = !s.PressUp[w], hit.up = true;
    if (r.right) s.PressRight[w] = !s.PressRight[w], hit.right = true;
    if (r.down) s.PressDown[w] = !s.PressDown[w], hit.down = true;
}

// A flag its key has just switched on switches the other three off; among
// several switched on together, right beats up beats down beats left.
void KeepOne(GameState& s, int w, const Hits& hit)
{
    if (hit.right && s.PressRight[w]) s.PressLeft[w] = s.PressDown[w] = s.PressUp[w] = false;
    if (hit.up && s.PressUp[w]) s.PressLeft[w] = s.PressDown[w] = s.PressRight[w] = false;
    if (hit.down && s.PressDown[w]) s.PressUp[w] = s.PressLeft[w] = s.PressRight[w] = false;
    if (hit.left && s.PressLeft[w]) s.PressUp[w] = s.PressRight[w] = s.PressDown[w] = false;
}

Readings Of(const std::array<std::int16_t, 9>& r, std::size_t first)
{
    return {r[first], r[first + 1], r[first + 2], r[first + 3]};
}

}  // namespace

void Game::ReadKeys()
{
    // All nine keys are read at every poll, letters too with one player, so
    // that a press is consumed whatever the mode.
    const int order[] = {kArrows.left,  kArrows.up,  kArrows.right,  kArrows.down, vk::Escape,
                         kLetters.left, kLetters.up, kLetters.right, kLetters.down};
    for (std::size_t i = 0; i < lastKeys_.size(); ++i) lastKeys_[i] = ws.GetAsyncKeyState(order[i]);
    ApplyKeys(lastKeys_);
}

void Game::ApplyKeys(const KeyReadings& r)
{
    PerWorm<Hits> hit{};
    Toggle(s, 1, Of(r, 0), hit[1]);
    if (!s.OnePlayer) Toggle(s, 2, Of(r, 5), hit[2]);
    if (r[4]) s.PauseAsked = true;

    for (int w = 1; w <= s.WormCount && w <= kMaxWorms; ++w)
        if (hit[w].Any()) KeepOne(s, w, hit[w]);
}

long Game::SkipAlikePolls(long left)
{
    if (left < 2) return 0;
    const long alike = std::min(ws.PollsAlike(), left);
    if (alike < 2) return 0;
    // Two more polls of the same readings: when they leave every flag and
    // requested direction as it is, so does any even number of them, and
    // the polls known to read alike need not be made. (A held key flips
    // its flag at every poll, so the flags repeat every second poll once
    // the readings stand still.)
    const auto flags = [this] {
        return std::tuple{s.PressRight, s.PressLeft, s.PressUp,
                          s.PressDown,  s.WantDir,   s.PauseAsked};
    };
    const auto before = flags();
    for (int i = 0; i < 2; ++i) {
        ApplyKeys(lastKeys_);
        KeysToWantDir();
    }
    if (flags() != before) {
        std::tie(s.PressRight, s.PressLeft, s.PressUp, s.PressDown, s.WantDir, s.PauseAsked) =
            before;
        return 0;
    }
    const long skipped = alike - alike % 2;
    ws.SkipPolls(skipped);
    return skipped;
}

void Game::KeysToWantDir()
{
    for (int w = 1; w <= s.WormCount && w <= kMaxWorms; ++w) {
        if (s.PressRight[w]) s.WantDir[w] = kRight;
        if (s.PressLeft[w]) s.WantDir[w] = kLeft;
        if (s.PressUp[w]) s.WantDir[w] = kUp;
        if (s.PressDown[w]) s.WantDir[w] = kDown;
    }
}

}  // namespace zz
