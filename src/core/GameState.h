// The game's one record: every field of the game, owned by the main window
// for the whole run. Arrays keep the game's own index ranges (worms 1-8,
// board columns 0-31 and rows 0-21, segments 1-1000), so element 0 of a
// per-worm array is unused.
#pragma once

#include <array>
#include <cstdint>

#include "platform/WindowServices.h"

namespace zz {

inline constexpr int kMaxWorms = 8;
inline constexpr int kMaxSegments = 1000;
inline constexpr int kCols = 30;
inline constexpr int kRows = 20;
inline constexpr int kCell = 20;  // a cell is 20 x 20 pixels
// The board's drawing area, Picture1: 600 x 400 pixels.
inline constexpr int kBoardWidth = kCols * kCell;
inline constexpr int kBoardHeight = kRows * kCell;
static_assert(SpecOf(Ctl::Picture1).width == kBoardWidth &&
                  SpecOf(Ctl::Picture1).height == kBoardHeight,
              "Picture1 holds the board's cells exactly");

// Directions.
inline constexpr std::int16_t kRight = 0;
inline constexpr std::int16_t kUp = 1;
inline constexpr std::int16_t kLeft = 2;
inline constexpr std::int16_t kDown = 3;

// Pixel <-> cell. Worm bodies are stored as the top-left corner of their cell.
constexpr int ColOf(int x) { return x / kCell + 1; }
constexpr int RowOf(int y) { return y / kCell + 1; }
constexpr int XOf(int col) { return (col - 1) * kCell; }
constexpr int YOf(int row) { return (row - 1) * kCell; }

// The one step of a direction, in cells; {0, 0} for a value outside 0..3.
struct Step {
    int dc, dr;
};
constexpr Step StepOf(int dir)
{
    switch (dir) {
        case kRight:
            return {1, 0};
        case kUp:
            return {0, -1};
        case kLeft:
            return {-1, 0};
        case kDown:
            return {0, 1};
        default:
            return {0, 0};
    }
}

// Two small general operations.
template <typename T>
void SwapValues(T& a, T& b)
{
    T t = a;
    a = b;
    b = t;
}
template <typename T>
T MaxOf(T a, T b)
{
    return a >= b ? a : b;
}

template <typename T>
using PerWorm = std::array<T, kMaxWorms + 1>;  // index 1..8

struct StartRecord {
    std::int16_t wantDir;  // (1) copied into WantDir, and ComputerDir
    std::int16_t prevDir;  // (2) copied into PrevDir
    std::int16_t x;        // (3)
    std::int16_t y;        // (4)
    bool boardValue;       // (5) written into Board at the start cell
    std::int16_t wormDir;  // (6) copied into WormDir
};

struct GameState {
    PerWorm<bool> PressDown{}, PressUp{}, PressLeft{}, PressRight{};
    // WormPos[segment][coordinate][worm]: coordinate 1 = x, 2 = y.
    std::array<std::array<PerWorm<std::int16_t>, 3>, kMaxSegments + 1> WormPos{};
    PerWorm<std::int16_t> WormLen{};
    PerWorm<bool> AheadFree{};
    PerWorm<std::int16_t> PrevDir{};
    PerWorm<std::int16_t> WormDir{};
    std::array<std::array<bool, kRows + 2>, kCols + 2> Board{};  // [col][row], true = free
    PerWorm<double> WormColor{};
    bool OnePlayer = true;
    std::array<std::array<bool, kRows + 1>, kCols + 1> WorkBoard{};  // [col][row], 1-based
    std::array<std::int16_t, 3> Room{};
    std::int16_t TickPolls = 0;
    bool PlanEveryTick = false;
    bool AlwaysTurn = false;
    PerWorm<std::int16_t> WantDir{};
    PerWorm<StartRecord> StartTable{};  // rows 2..8
    std::int16_t WormCount = 2;
    PerWorm<bool> Alive{};
    std::uint8_t Terrain = 0;
    bool PauseAsked = false;
    PerWorm<std::int16_t> ComputerDir{};  // 2..8
    PerWorm<bool> Rechosen{};
    std::int16_t Lives = 4;
    bool InversionOn = false;
    std::int16_t InversionPeriod = 10;
    bool WallsOn = false;
    std::int16_t WallsPeriod = 10;
    bool WallsRandom = true;
    std::array<std::array<bool, kRows + 1>, kCols + 1> TerrainFree{};  // [col][row], 1-based
    int FlamePicture = 0;  // picture handle from WindowServices::LoadPicture
    std::int16_t FlameX = 0, FlameY = 0;
    bool FlameTaken = false;
    Ticks FireClock = 0;
    Ticks FireHoldStart = 0;
    std::uint8_t FireHolder = 0;
    bool FireOn = false;
    std::int16_t FirePeriod = 10;

    // Accessors that read like the game's own notation.
    std::int16_t& X(int seg, int w) { return WormPos[seg][1][w]; }
    std::int16_t& Y(int seg, int w) { return WormPos[seg][2][w]; }
    std::int16_t X(int seg, int w) const { return WormPos[seg][1][w]; }
    std::int16_t Y(int seg, int w) const { return WormPos[seg][2][w]; }
};

// Worm colours, 0x00BBGGRR.
inline constexpr std::array<Colour, kMaxWorms + 1> kWormColours{
    0, 0xFF0000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF00FF, 0x004080, 0xFFFF00, 0x808000};

// Start records of worms 2 to 8 (row 0 and 1 unused).
inline constexpr PerWorm<StartRecord> kStartTable{{
    {0, 0, 0, 0, false, 0},
    {0, 0, 0, 0, false, 0},
    {2, 2, 580, 380, false, 2},
    {1, 1, 0, 380, false, 1},
    {3, 3, 580, 0, false, 3},
    {1, 1, 260, 380, false, 1},
    {3, 3, 300, 0, false, 3},
    {2, 2, 140, 200, false, 2},
    {2, 2, 460, 200, false, 2},
}};

}  // namespace zz
