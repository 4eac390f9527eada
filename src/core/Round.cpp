// Starting and resuming a round, and the round loop.
//
// HOW THE ROUND LOOP IS RE-ENTERED (read this before changing anything that
// runs during a round)
//
// The game runs on one thread: a round runs inside Command1_Click, the
// handler of the "Jouer" button, and the window only handles its events
// when the game pumps them (ws.DoEvents) or shows a modal box. The Qt
// layer's controllers' thread only queues their edges for the polls, and
// its one timer (a controller pulled out) fires only in a pump.
//
// 1. Where events are pumped.
//    - Command1_Click, new round: once (two players) or twice (one player)
//      before the terrain is built, while the set-up controls and the
//      button are still enabled. settingUpRound_ makes a click on "Jouer"
//      (or Return/Space on the focused button) landing there do nothing.
//    - PlayRound: exactly once per tick, at the end of the tick (after the
//      timed modes and the counters). Nowhere else: the keyboard polls only
//      read keys (EndPoll paces, it does not pump), the board's cells sent
//      after the moves (ShowBoard) handle no event, and the round-over and
//      pause exits leave before the pump.
//    - Every message box (EndRound's results, the leaving dialog) runs a
//      nested event loop of its own; the round stands still meanwhile, and
//      the box is modal, so no other handler of the game runs under it.
//
// 2. Which handlers can run in the round's pump. Before the first tick,
//    LockSetUp disables or hides every control in kSetUpControls (Game.h):
//    the options, the speed bar, the "Niveau", "Terrain", "Modes" and
//    "Partie" menus and Command1 itself. So inside the pump no set-up
//    handler, no "Jouer", no "Nouvelle Partie" and no "Quitter" can run;
//    what is left is:
//    - the close request of the main window (Form_QueryUnload), which shows
//      the leaving dialog from inside the pump;
//    - the key filters of the Qt layer, which only note keys for the
//      next ReadKeys (Escape among them: it sets PauseAsked there, and the
//      loop returns at the pause step of that tick) and whether the game
//      is in front, and keep a held key to the window it went down in;
//    - the Qt layer's timer that tells which controller was pulled out,
//      which waits until the round stands still;
//    - the rules window's own events, when it was left open.
//    Nothing that runs there changes the game's state (GameState), so a
//    tick resumes exactly where it stopped.
//
// 3. How leaving works from inside a round. The leaving dialog answered
//    "Non" returns into the pump and the next tick follows. "Oui" calls
//    ws.EndProgram(), which never returns: the Qt layer hides the windows
//    and ends the process with status 0 at once, so no game code, handler
//    or destructor runs after it, and the round is never unwound (the test
//    fake throws ProgramEnded instead, which no game code catches).
//
// 4. Leaving the loop the ordinary ways. PlayRound returns (a) after
//    EndRound, when IsRoundOver answers true after a retraction or a burn;
//    EndRound gives back only Command1 and mnupartie, or unlocks everything
//    through ResetGame; or (b) at the pause step, with PauseAsked still set,
//    Command1 reading "Reprendre" and mnupartie enabled. While paused or
//    between rounds the loop is not on the stack: "Reprendre" calls
//    PlayRound again (its entry sees PauseAsked and resumes), and "Nouvelle
//    Partie" abandons the paused round through ResetGame.
#include <string>

#include "core/Game.h"
#include "platform/Texts.h"

namespace zz {

namespace {

constexpr const char* kPlay = ZZ_TR("Jouer");
constexpr const char* kResume = ZZ_TR("Reprendre");

// Erases a worm's tail cell and gives it back to the board.
void Retract(Game& g, int w)
{
    GameState& s = g.s;
    const int len = s.WormLen[w];
    const int x = s.X(len, w);
    const int y = s.Y(len, w);
    g.ws.FillBox(Surface::Picture1, x + 1, y + 1, x + kCell - 1, y + kCell - 1, kWhite);
    g.ws.BoxOutline(Surface::Picture1, x, y, x + kCell, y + kCell, kWhite);
    s.Board[ColOf(x)][RowOf(y)] = true;
    s.WormLen[w] = static_cast<std::int16_t>(len - 1);
    if (s.WormLen[w] == 0) s.Alive[w] = false;
}

// The body moves up one place behind a head about to step: the worm grows.
void Grow(Game& g, int w)
{
    GameState& s = g.s;
    for (int k = s.WormLen[w] + 1; k >= 2; --k) {
        s.X(k, w) = s.X(k - 1, w);
        s.Y(k, w) = s.Y(k - 1, w);
    }
    ++s.WormLen[w];
    g.StepWorm(w);
}

// The keys are read live while the loop runs, and no longer once it has
// returned, paused or over.
struct Listening {
    explicit Listening(WindowServices& services) : ws(services) { ws.ListenToKeys(true); }
    ~Listening() { ws.ListenToKeys(false); }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    WindowServices& ws;
};

// How far straight on worm 1's start must be clear: at the start speed
// three ticks are over half a second, time for a hand to act before a wall
// can cost anything.
constexpr int kClearAhead = 3;

// Worm 1 heads toward the far side: right from columns 1-15, left from
// 16-30.
std::int16_t PlayerHeading(int col) { return col <= kCols / 2 ? kRight : kLeft; }

// Whether (col, row) lies on the first kClearAhead cells straight ahead of
// the start of worm 2..WormCount.
bool InOthersWay(const GameState& s, int col, int row)
{
    for (int j = 2; j <= s.WormCount; ++j) {
        const Step d = StepOf(s.WormDir[j]);
        const int c0 = ColOf(s.X(1, j));
        const int r0 = RowOf(s.Y(1, j));
        for (int k = 1; k <= kClearAhead; ++k)
            if (c0 + k * d.dc == col && r0 + k * d.dr == row) return true;
    }
    return false;
}

// A start for worm 1 that no one can lose before steering: the cell is
// free, the kClearAhead cells straight ahead are free, and none of them
// lies where another worm's own first steps go. A worm stepping there would
// block worm 1 on its second step (dead on the third), and worm 1 standing
// there would kill the green worm, which has no way out, as fast.
bool IsClearStart(const GameState& s, int col, int row)
{
    if (!s.Board[col][row] || InOthersWay(s, col, row)) return false;
    const Step d = StepOf(PlayerHeading(col));
    for (int k = 1; k <= kClearAhead; ++k) {
        const int c = col + k * d.dc;
        if (!s.Board[c][row] || InOthersWay(s, c, row)) return false;
    }
    return true;
}

// Set while Command1_Click prepares a new round: its event pumps run while
// the button is still enabled, and a click landing there must not start a
// second round inside the first.
struct SetUpGuard {
    explicit SetUpGuard(bool& f) : flag(f) { flag = true; }
    ~SetUpGuard() { flag = false; }
    SetUpGuard(const SetUpGuard&) = delete;
    SetUpGuard& operator=(const SetUpGuard&) = delete;
    bool& flag;
};

}  // namespace

void LockSetUp(WindowServices& ws, bool locked)
{
    for (const SetUpControl& c : kSetUpControls) {
        if (c.hidden)
            ws.SetVisible(c.ctl, !locked);
        else
            ws.SetEnabled(c.ctl, !locked);
    }
}

void Game::Command1_Click()
{
    if (settingUpRound_) return;

    if (s.PauseAsked) {
        ws.SetCaption(Ctl::Command1, kPlay);
        ws.SetEnabled(Ctl::Command1, false);
        ws.SetEnabled(Ctl::mnupartie, false);
        PlayRound();
        return;
    }

    {
        SetUpGuard guard(settingUpRound_);

        if (s.OnePlayer) {
            ws.SetVisible(Ctl::Label1, true);
            ws.SetCaption(Ctl::Label1,
                          WithNumber(s.Lives >= 2 ? kLivesLeftMany : kLivesLeftOne, s.Lives));
            ws.DoEvents();
        } else {
            ws.SetVisible(Ctl::Label1, false);
        }
        ws.DoEvents();

        s.TickPolls = static_cast<std::int16_t>(ws.Value(Ctl::HScroll1));
        // The speed as the round reads it, in case the bar was never let go.
        KeepChoice(Choice::Speed);
        BuildTerrain(s.Terrain);

        // Swallows the presses made before the round. An Escape among them
        // must not count: the round starts with its computer directions set
        // afresh, never as a resumption.
        ReadKeys();
        s.PauseAsked = false;

        PlaceWorms();

        LockSetUp(ws, true);
    }
    PlayRound();
}

void Game::PlaceWorms()
{
    for (int i = s.WormCount + 1; i <= kMaxWorms; ++i) s.Alive[i] = false;
    for (int j = 1; j <= s.WormCount; ++j) {
        s.Alive[j] = true;
        s.PressRight[j] = s.PressLeft[j] = s.PressDown[j] = s.PressUp[j] = false;
        s.WormLen[j] = 1;
        if (j < 2) continue;
        const StartRecord& start = s.StartTable[j];
        s.WantDir[j] = start.wantDir;
        s.PrevDir[j] = start.prevDir;
        s.X(1, j) = start.x;
        s.Y(1, j) = start.y;
        s.Board[ColOf(start.x)][RowOf(start.y)] = start.boardValue;
        s.WormDir[j] = start.wormDir;
    }

    // The player starts on a random clear cell, drawn again until one is.
    // Whether the board has one is settled before drawing, so the draw
    // always ends: without one, any free cell will do.
    bool anyClear = false;
    for (int c = 1; c <= kCols && !anyClear; ++c)
        for (int r = 1; r <= kRows && !anyClear; ++r) anyClear = IsClearStart(s, c, r);
    int col = 0;
    int row = 0;
    do {
        col = static_cast<int>(ws.Rnd() * kCols) + 1;
        row = static_cast<int>(ws.Rnd() * kRows) + 1;
    } while (anyClear ? !IsClearStart(s, col, row) : !s.Board[col][row]);
    s.X(1, 1) = static_cast<std::int16_t>(XOf(col));
    s.Y(1, 1) = static_cast<std::int16_t>(YOf(row));
    s.Board[col][row] = false;
    s.WantDir[1] = s.WormDir[1] = s.PrevDir[1] = PlayerHeading(col);
}

void Game::PlayRound()
{
    const Listening listening(ws);
    InversionClock = ws.Clock();
    WallsClock = ws.Clock();
    s.FireClock = ws.Clock();
    s.FireHoldStart = kNoFireYet;
    s.FireHolder = 0;
    s.FlameTaken = true;
    s.FlameX = s.FlameY = kNoFlame;

    if (s.PauseAsked) {
        s.PauseAsked = false;
    } else {
        for (int i = 1; i <= s.WormCount; ++i) {
            s.Rechosen[i] = false;
            if (i >= 2) s.ComputerDir[i] = s.StartTable[i].wantDir;
        }
    }

    // Lets a blocked fire holder clear the cell ahead; true when that ended
    // the round.
    const auto burnEndsRound = [this](int w) {
        if (!s.FireOn || s.AheadFree[w] || !BurnAhead(w)) return false;
        s.AheadFree[w] = true;
        if (!IsRoundOver()) return false;
        EndRound();
        return true;
    };

    for (;;) {
        // Every living worm in turn: turn, look ahead, perhaps burn, then
        // advance or lose its tail.
        for (int w = 1; w <= s.WormCount; ++w) {
            if (!s.Alive[w]) continue;
            for (;;) {
                if (IsTurnAllowed(s.WantDir[w], s.WormDir[w])) s.WormDir[w] = s.WantDir[w];
                s.AheadFree[w] = IsAheadFree(w);

                // A fire holder breaks through and goes on in the direction
                // it burnt in; anyone else falls back on its previous one.
                if (burnEndsRound(w)) return;
                if (!s.AheadFree[w]) {
                    s.WormDir[w] = s.PrevDir[w];
                    s.AheadFree[w] = IsAheadFree(w);
                    if (burnEndsRound(w)) return;
                }

                if (s.AheadFree[w]) {
                    Grow(*this, w);
                    break;
                }
                if (s.OnePlayer && w >= 2 && !s.Rechosen[w]) {
                    // A computer worm gets one way out per tick.
                    s.WantDir[w] = ChooseDirection(w);
                    s.Rechosen[w] = true;
                    continue;
                }
                Retract(*this, w);
                if (IsRoundOver()) {
                    EndRound();
                    return;
                }
                break;
            }
        }

        // The moves are on the screen before the polls: a key read in this
        // tick turns a worm at the next moves, and the player sees that
        // turn as soon as it is made, not a tick later.
        ws.ShowBoard();

        for (int f = 1; f <= s.WormCount; ++f) {
            if (!s.Alive[f]) continue;
            s.PrevDir[f] = s.WormDir[f];
            s.Rechosen[f] = false;
        }

        if (s.OnePlayer && s.PlanEveryTick)
            for (int k = 2; k <= s.WormCount; ++k)
                if (s.Alive[k]) s.ComputerDir[k] = ChooseDirection(k);

        // The polls are the pace of the game.
        for (long p = 0; p < s.TickPolls; ++p) {
            ReadKeys();
            KeysToWantDir();
            ws.EndPoll();
            p += SkipAlikePolls(s.TickPolls - p - 1);
        }

        if (s.OnePlayer)
            for (int k = 2; k <= s.WormCount; ++k) s.WantDir[k] = s.ComputerDir[k];

        if (s.PauseAsked) {
            ws.SetEnabled(Ctl::mnupartie, true);
            ws.SetEnabled(Ctl::Command1, true);
            ws.SetCaption(Ctl::Command1, kResume);
            ws.SetFocus(Ctl::Command1);
            return;
        }

        TimedModes();
        ShowCounters();
        // The round's one event pump: see the rules at the top of this file.
        ws.DoEvents();
    }
}

void Game::TimedModes()
{
    const auto due = [this](Ticks since, int period) {
        return ws.Clock() - since >= period * kTicksPerSecond;
    };
    if (s.InversionOn && due(InversionClock, s.InversionPeriod)) {
        InversionClock = ws.Clock();
        SwapWorms();
    }
    if (s.WallsOn && due(WallsClock, s.WallsPeriod)) {
        WallsClock = ws.Clock();
        ShiftWalls();
    }
    if (s.FireOn && due(s.FireClock, s.FirePeriod) && s.FlameTaken) {
        PlaceFlame();
        s.FireClock = ws.Clock();
    }
}

void Game::ShowCounters()
{
    const std::string point = ws.DecimalPoint();
    ws.SetCaption(Ctl::Label3, ElapsedText(ws.Clock() - InversionClock, point));
    ws.SetCaption(Ctl::Label4, ElapsedText(ws.Clock() - WallsClock, point));
    const Ticks left = kFireLength - (ws.Clock() - s.FireHoldStart);
    ws.SetCaption(Ctl::Label8, left > 0 ? ElapsedText(left, point) : std::string());
}

}  // namespace zz
