// Keyboard steering: one poll of the nine keys, and the latched key flags
// turned into requested directions.
#include "core/Game.h"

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

Readings Read(WindowServices& ws, const WormKeys& k)
{
    Readings r{};
    r.left = ws.GetAsyncKeyState(k.left);
    r.up = ws.GetAsyncKeyState(k.up);
    r.right = ws.GetAsyncKeyState(k.right);
    r.down = ws.GetAsyncKeyState(k.down);
    return r;
}

}  // namespace

void Game::ReadKeys()
{
    PerWorm<Hits> hit{};

    // All nine keys are read at every poll, letters too with one player, so
    // that a press is consumed whatever the mode.
    const Readings arrows = Read(ws, kArrows);
    const std::int16_t escape = ws.GetAsyncKeyState(vk::Escape);
    const Readings letters = Read(ws, kLetters);

    Toggle(s, 1, arrows, hit[1]);
    if (!s.OnePlayer) Toggle(s, 2, letters, hit[2]);
    if (escape) s.PauseAsked = true;

    for (int w = 1; w <= s.WormCount && w <= kMaxWorms; ++w)
        if (hit[w].Any()) KeepOne(s, w, hit[w]);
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
