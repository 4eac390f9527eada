// Replays: a game played headless against the fake window services from a
// seed and a key script, so that any game of the soak (or any hand-written
// game) plays again exactly, board for board.
//
// A key script is text, one statement a line; '#' starts a comment and
// blank lines are skipped. First the settings, each at most once, any left
// out keeping its default:
//
//   players 1          1 or 2                                     (1)
//   terrain 0          0 Sans murs, 1 Damier, 2 Carré, 3 Croix      (0)
//   level easy         easy (Facile), hard (Tres difficile),
//                      odd (Bizarre)                            (easy)
//   inversion off      off, or its period: 5, 10 or 15 seconds    (off)
//   walls off          the same for the moving walls              (off)
//   shift random       random or regular: how the walls move   (random)
//   fire off           the same for the fire                      (off)
//   speed 4            keyboard polls a tick, 1 to 30000            (4)
//   clock 625          how far the clock moves at each poll, in
//                      1/10 000 s, 0 to 100000                    (625)
//   limit 3000         the game is given up ("Nouvelle Partie") at
//                      the first pause from this tick on        (3000)
//
// Then the keys, one a line, as a tick number and a key:
//
//   12 Left            Left, Up, Right, Down, Q, Z, D, S or Escape;
//   12 Up              New is Escape whose pause (or the next one)
//   40 Escape          ends the game with "Nouvelle Partie"
//   90 New
//
// Ticks are counted from 1 over the whole game by the keyboard polls: tick
// T is the T-th run of `speed` polls (a round's last tick, cut short when
// the round ends, polls nothing and is not counted). Key n of a tick is
// pressed right after the tick's n-th poll and read by the next poll, so a
// tick takes at most `speed` keys, and tick numbers never go down. The
// player presses "Jouer" whenever the button offers it, and "Reprendre"
// after every pause but the one a New or the limit asks to end the game.
//
// A script that cannot be read is refused whole: nothing is played.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "core/Game.h"

namespace zz {

struct KeyPress {
    long tick;
    std::string key;  // as written: "Left" ... "Escape", "New"

    bool operator==(const KeyPress&) const = default;
};

struct KeyScript {
    int players = 1;
    int terrain = 0;
    std::string level = "easy";
    int inversion = 0, walls = 0, fire = 0;  // periods in seconds, 0 off
    bool wallsRandom = true;
    int speed = 4;
    Ticks clock = 625;
    long limit = 3000;
    std::vector<KeyPress> keys;

    bool operator==(const KeyScript&) const = default;
};

// Reads a whole script; on the first fault, returns nothing and sets `error`
// to one line: "line N: what is wrong".
std::optional<KeyScript> ParseKeyScript(std::istream& in, std::string& error);
// The script as text that ParseKeyScript reads back to the same script.
std::string WriteKeyScript(const KeyScript& script);

// The script the soak plays as its game `seed`: random settings, random
// keys, now and then a pause or a new game.
KeyScript SoakScript(unsigned seed);

// What happens while a script plays.
struct PlayEvent {
    enum Kind { Tick, RoundOver, Box, Paused, GameOver } kind;
    long tick;         // the last tick polled
    std::string text;  // Box: title and text; GameOver: how it ended
};

// How a game ends: lost or won to the end, or given up at a pause.
inline constexpr const char* kGameOver = "back to set-up";
inline constexpr const char* kGivenUp = "given up (Nouvelle Partie)";

struct PlayFigures {
    long ticks = 0;  // the last tick polled
    long rounds = 0, pauses = 0, keysPlayed = 0, keysLeft = 0;
    std::string end;  // kGameOver, kGivenUp, or what went wrong
};

// Plays one game of the script on a fresh game whose random numbers are
// seeded with `seed`. `observe` sees every event, a Tick after each full
// tick of the round loop; it may look at `game` and `fake` meanwhile.
class ScriptPlayer {
public:
    ScriptPlayer(const KeyScript& script, unsigned seed);
    PlayFigures Play(const std::function<void(const PlayEvent&)>& observe);

    FakeServices fake;
    Game game{fake};

private:
    void SetUp();
    void OnPoll();
    long Tick() const;

    KeyScript script_;
    unsigned seed_;
    std::function<void(const PlayEvent&)> observe_;
    PlayFigures figures_;
    long polls_ = 0;
    std::size_t next_ = 0;  // the next key of the script to press
    bool giveUp_ = false;   // the next pause ends the game
    bool roundOverSeen_ = false;
};

// The replay command: `zz_replay [--every N] SEED SCRIPT` plays the script
// (a file, or - for standard input) and prints the boards at every round's
// end, pause and the game's end, and every N ticks; `zz_replay
// --soak-script SEED` prints the soak's script of game SEED. Returns the
// exit status: 0, or 2 with one line on `err` for a bad command or script.
int ReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zz
