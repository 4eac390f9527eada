// The game: the record and every operation on it. The main window owns one
// Game for the whole run and routes its events to the handlers below; the
// operations are defined in the file of their subsystem (core, steering,
// board, modes, shell).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameState.h"
#include "platform/WindowServices.h"

namespace zz {

// How long a fire lasts after the flame is taken.
inline constexpr Ticks kFireLength = 5 * kTicksPerSecond;
// FireHoldStart when no fire is running: a fire taken at this reading would
// be long over whatever the clock says.
inline constexpr Ticks kNoFireYet = -6 * kTicksPerSecond;
// FlameX and FlameY when no flame waits on the board.
inline constexpr std::int16_t kNoFlame = -10;
// PlaceFlame gives up at this attempt.
inline constexpr int kFlameAttempts = 300;

// The controls that a round locks for a whole game, in the order they are
// locked: Command1_Click locks them before the first round, EndRound gives
// back only Command1 and mnupartie between rounds, and ResetGame unlocks
// them all. A check box is hidden rather than disabled. The way back to the
// start settings is a set-up control too.
struct SetUpControl {
    Ctl ctl;
    bool hidden;  // locked by hiding it
};
inline constexpr std::array<SetUpControl, 12> kSetUpControls{{
    {Ctl::Option1, false},
    {Ctl::Option2, false},
    {Ctl::HScroll1, false},
    {Ctl::mnuniveau, false},
    {Ctl::Command1, false},
    {Ctl::mnuterrain, false},
    {Ctl::mnupartie, false},
    {Ctl::Check1, true},
    {Ctl::Check2, true},
    {Ctl::Check3, true},
    {Ctl::mnuchangg, false},
    {Ctl::mnudefaults, false},
}};

// The player's choices kept from one run to the next, each under its own
// name in the settings (WindowServices::KeptChoices).
enum class Choice {
    Players,
    Level,
    Terrain,
    Speed,
    InversionOn,
    InversionPeriod,
    InversionCounter,
    WallsOn,
    WallsPeriod,
    WallsShift,
    WallsCounter,
    FireOn,
    FirePeriod,
    FireCounter,
};

// Locks (disables or hides) or unlocks every control of kSetUpControls.
void LockSetUp(WindowServices& ws, bool locked);

// Decimal text of an elapsed time: at most four decimals, no trailing zeros.
std::string ElapsedText(Ticks t, const std::string& decimalPoint);

class Game {
public:
    explicit Game(WindowServices& services) : ws(services) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState s;
    WindowServices& ws;

    // --- game state and start table
    void Form_Load();

    // --- starting and resuming a round; the round loop
    void Command1_Click();
    // Places worms 2..WormCount from the start table and worm 1 on a random
    // clear cell of the board as built.
    void PlaceWorms();
    void PlayRound();

    // --- worm step and collision
    static bool IsTurnAllowed(std::int16_t wanted, std::int16_t current);
    bool IsAheadFree(int w) const;
    void StepWorm(int w);
    bool IsRoundOver() const;

    // --- keyboard steering
    void ReadKeys();
    void KeysToWantDir();  // the flag conversion, worms 1..WormCount
    // After a poll: skips the polls that cannot change anything, up to
    // `left` (the rest of the tick); says how many it skipped.
    long SkipAlikePolls(long left);

    // --- computer steering
    std::int16_t ChooseDirection(int w);
    void MeasureRoom(int col, int row, int dir, int candidate);

    // --- board drawing: the five cell looks, on the cell whose corner is (x, y)
    void PaintFree(int x, int y);
    void PaintWall(int x, int y);
    void PaintHead(int x, int y, int w);
    void PaintBody(int x, int y, int w);
    void PaintFlame(int x, int y);
    void DrawWorm(int w);
    void ClearCell(int cx, int cy);

    // --- terrains
    void BuildTerrain(std::uint8_t t);
    void BuildTerrainEmpty();
    void BuildTerrainChecker();
    void BuildTerrainSquare();
    void BuildTerrainCross();
    void mnuterrain0_Click();
    void mnuterrain1_Click();
    void mnuterrain2_Click();
    void mnuterrain3_Click();

    // --- moving walls
    void ShiftWalls();

    // --- inversion
    void SwapWorms();

    // --- fire
    void PlaceFlame();
    bool BurnAhead(int w);

    // --- round outcome, lives and levels
    void EndRound();
    bool ShowRoundResult();
    void ResetGame();

    // --- option and menu handlers of the main window
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Option1_Click();
    void Option2_Click();
    void mnudubic_Click();
    void mnuhard_Click();
    void mnuzarbi_Click();
    void mnufive_Click();
    void mnuten_Click();
    void mnufifteen_Click();
    void mnu5w_Click();
    void mnu10w_Click();
    void mnu15w_Click();
    void mnuf5f_Click();
    void mnuf10f_Click();
    void mnuf15f_Click();
    void mnuchangealea_Click();
    void mnuchangeregular_Click();
    void mnusettime_Click();
    void mnuwtime_Click();
    void mnuftime_Click();

    // --- the choices kept from one run to the next
    // Right after Form_Load: each kept choice made again as its control's
    // handler makes it (a kept terrain checked and drawn); a value the game
    // cannot use leaves its start value, and the services say which.
    void LoadChoices();
    // Keeps one choice as it stands now (the services write it at once).
    void KeepChoice(Choice c);
    // "Réglages de départ": every choice back to its start value, none kept.
    void mnudefaults_Click();
    // The speed bar let go: its value is kept.
    void HScroll1_Change();

    // --- the "Partie" menu and leaving
    void mnunewgame_Click();
    void mnurules_Click();
    void mnuquit_Click();
    // Returns the cancel flag: non-zero keeps the window open.
    std::int16_t Form_QueryUnload();

    // Runs the handler of a clicked control or chosen menu item; controls
    // and menus without a handler are ignored.
    void Click(Ctl c);

    // The round loop's own clock readings, restarted at every entry.
    Ticks InversionClock = 0;
    Ticks WallsClock = 0;

private:
    // The nine readings of one poll, in the order they are read.
    using KeyReadings = std::array<std::int16_t, 9>;
    void ApplyKeys(const KeyReadings& r);
    KeyReadings lastKeys_{};  // what the last poll read

    void TimedModes();
    void ShowCounters();

    // Command1_Click is preparing a new round (its event pumps run before
    // the button is locked).
    bool settingUpRound_ = false;
    // Kept choices are being made again: nothing is written meanwhile.
    bool applyingChoices_ = false;
};

}  // namespace zz
