// A recording WindowServices for headless tests and benchmarks: controls
// start as the main window's layout says, drawing lands in pixel images of
// both surfaces, and the clock, random numbers, keys and message-box answers
// are scripted.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/BoardText.h"
#include "platform/WindowServices.h"

namespace zz {

// Looks print by name in a failing check.
inline std::ostream& operator<<(std::ostream& out, Look l) { return out << LookName(l); }

struct ControlState {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int value = 0;
};

struct ShownBox {
    std::string text, title;
    MsgIcon icon;
    MsgButtons buttons;
};

// Thrown by EndProgram, so that a test sees that no game code ran after it.
struct ProgramEnded {};

// Thrown by the event pump past the fake's pump limit: a round that never
// ends fails its test at once instead of running to the time-out (a failed
// assertion inside a hook would only leave the hook).
struct RoundRanOn : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class FakeServices : public WindowServices {
public:
    FakeServices();

    // --- controls
    void SetCaption(Ctl c, const std::string& text) override { ctl(c).caption = text; }
    std::string Caption(Ctl c) const override { return ctl(c).caption; }
    void SetEnabled(Ctl c, bool on) override { ctl(c).enabled = on; }
    bool Enabled(Ctl c) const override { return ctl(c).enabled; }
    void SetVisible(Ctl c, bool on) override { ctl(c).visible = on; }
    bool Visible(Ctl c) const override { return ctl(c).visible; }
    void SetChecked(Ctl c, bool on) override { ctl(c).checked = on; }
    bool Checked(Ctl c) const override { return ctl(c).checked; }
    int Value(Ctl c) const override { return ctl(c).value; }
    void SetValue(Ctl c, int value) override;
    void SetFocus(Ctl c) override { focus = c; }

    // --- drawing
    void SetBackColour(Surface s, Colour c) override;
    void FillBox(Surface s, int x1, int y1, int x2, int y2, Colour c) override;
    void BoxOutline(Surface s, int x1, int y1, int x2, int y2, Colour c) override;
    void DrawPicture(Surface s, int picture, int x, int y) override;
    void Clear(Surface s) override;
    int LoadPicture(int resource) override;

    MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                         MsgButtons buttons) override;
    void ShowRules() override { ++rulesShown; }
    [[noreturn]] void EndProgram() override;
    void DoEvents() override;
    void ShowBoard() override;
    Ticks Clock() override { return now; }
    void Randomize() override { ++randomized; }
    double Rnd() override;
    void ListenToKeys(bool on) override { listening = on; }
    std::int16_t GetAsyncKeyState(int vkCode) override;
    void EndPoll() override;
    bool UsualKeysInRound() override { return usualKeys; }
    std::string DecimalPoint() const override { return decimalPoint; }
    std::map<std::string, std::string> KeptChoices() override { return kept; }
    void KeepChoice(const std::string& name, const std::string& value) override
    {
        kept[name] = value;
        keptLog.push_back(name + "=" + value);
    }
    void ForgetChoices() override
    {
        kept.clear();
        keptLog.push_back("(forgotten)");
    }
    void RefuseChoice(const std::string& name, const std::string& value,
                      const std::string& takes) override
    {
        refused.push_back(name + "=" + value + " is not " + takes);
    }

    // --- what the tests look at
    // The look of board cell (col, row), 1-based, read from Picture1's pixels.
    Look LookAt(int col, int row) const;
    // The colour at the centre of a cell (a head's or body's worm colour).
    Colour CentreColour(int col, int row) const;
    Colour PixelAt(Surface s, int x, int y) const;
    // The board as painted, in the characters of BoardText: a head or body
    // is named by its colour, as in kWormColours.
    std::string ScreenText() const;
    // Board cells (col, row) that any drawing touched since the tests last
    // cleared this set.
    std::set<std::pair<int, int>> touched;
    int picture1Clears = 0;

    std::map<Ctl, ControlState> controls;
    Ctl focus = Ctl::Count;
    std::vector<ShownBox> boxes;
    // Answers for Yes/No boxes, taken in order; No once they run out.
    std::deque<MsgResult> answers;
    int rulesShown = 0;
    bool ended = false;
    int randomized = 0;
    int doEvents = 0;
    int boardShows = 0;  // ShowBoard calls
    // With recordShown, the board as the player sees it: ScreenText() as it
    // was at the last ShowBoard or event pump.
    bool recordShown = false;
    std::string shown;
    long pumpLimit = 0;    // event pumps allowed in all, 0 for no limit
    long randomLimit = 0;  // random numbers allowed in all, 0 for no limit
    long randomsDrawn = 0;

    // --- scripts
    Ticks now = 0;
    Ticks clockStepPerPoll = 0;      // the clock moves on by this at every poll
    Ticks clockStepPerDoEvents = 0;  // and by this at every event pump
    std::deque<double> randoms;      // scripted numbers first, then a seeded generator
    std::mt19937 rng{12345};
    std::set<int> keysDown;                     // held: seen by every poll
    std::set<int> keysTapped;                   // pressed once: seen by the next read of the key
    long polls = 0;                             // EndPoll calls so far
    bool listening = false;                     // as the round last said
    std::function<void(FakeServices&)> onPoll;  // after every poll
    std::function<void(FakeServices&)> onDoEvents;    // inside every event pump
    std::function<MsgResult(const ShownBox&)> onBox;  // answers a box when set
    std::string decimalPoint = ".";
    bool usualKeys = true;  // the players' keys are the usual ones, no controller
    // The kept choices, as a settings file would hold them; every write
    // and forgetting in order; the kept values refused.
    std::map<std::string, std::string> kept;
    std::vector<std::string> keptLog;
    std::vector<std::string> refused;

private:
    ControlState& ctl(Ctl c) { return controls[c]; }
    const ControlState& ctl(Ctl c) const { return controls.at(c); }
    std::vector<Colour>& pixels(Surface s) { return s == Surface::Form1 ? form1_ : picture1_; }
    const std::vector<Colour>& pixels(Surface s) const
    {
        return s == Surface::Form1 ? form1_ : picture1_;
    }
    int width(Surface s) const;
    int height(Surface s) const;
    void Put(Surface s, int x, int y, Colour c);
    void Touch(Surface s, int x1, int y1, int x2, int y2);

    std::vector<Colour> form1_, picture1_;
    Colour form1Back_ = kWhite;
    std::vector<Colour> flame_;
};

// The record's board and the painted one side by side, row by row, for a
// failing test to print.
std::string BoardReport(const GameState& s, const FakeServices& fake);

// A flame picture for the fake: recognisable, and neither all black nor white.
Colour FakeFlamePixel(int x, int y);

}  // namespace zz
