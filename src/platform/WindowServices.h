// The one interface through which the game reaches the desktop: windows,
// controls, the two drawing surfaces, message boxes, the event pump, the
// clock, random numbers and the keyboard. The game never includes a Qt
// header; the Qt implementation lives in src/qt, and the tests use a
// recording fake.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/Controls.h"

namespace zz {

// 24-bit colour in the 0x00BBGGRR form (blue in the high byte).
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;

// Clock readings and elapsed times: a count of 1/10 000 s.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 10000;

enum class Surface { Form1, Picture1 };

enum class MsgIcon { Exclamation, Information, Question };
enum class MsgButtons { Ok, YesNo };  // with Yes/No, No is the default
enum class MsgResult { Ok, Yes, No };

// Virtual-key codes of the nine keys the game polls.
namespace vk {
inline constexpr int Escape = 27;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int D = 68;
inline constexpr int Q = 81;
inline constexpr int S = 83;
inline constexpr int Z = 90;
}  // namespace vk

class WindowServices {
public:
    virtual ~WindowServices() = default;

    // Controls and menus of Form1. Captions are UTF-8; an '&' marks the
    // access key. Value: check box 0/1, option button 1 when selected,
    // the scroll bar's position.
    virtual void SetCaption(Ctl c, const std::string& text) = 0;
    virtual std::string Caption(Ctl c) const = 0;
    virtual void SetEnabled(Ctl c, bool on) = 0;
    virtual bool Enabled(Ctl c) const = 0;
    virtual void SetVisible(Ctl c, bool on) = 0;
    virtual bool Visible(Ctl c) const = 0;
    virtual void SetChecked(Ctl c, bool on) = 0;  // a menu item's check mark
    virtual bool Checked(Ctl c) const = 0;
    virtual int Value(Ctl c) const = 0;
    virtual void SetValue(Ctl c, int value) = 0;
    virtual void SetFocus(Ctl c) = 0;

    // Drawing. Both surfaces keep what is drawn on them. A filled box from
    // (x1, y1) to (x2, y2) covers the pixels x1 <= x < x2, y1 <= y < y2; a
    // box outline is the one-pixel rim of that same area.
    virtual void SetBackColour(Surface s, Colour c) = 0;
    virtual void FillBox(Surface s, int x1, int y1, int x2, int y2, Colour c) = 0;
    virtual void BoxOutline(Surface s, int x1, int y1, int x2, int y2, Colour c) = 0;
    virtual void DrawPicture(Surface s, int picture, int x, int y) = 0;
    virtual void Clear(Surface s) = 0;
    // Loads a 20 x 20 bitmap resource; returns a handle for DrawPicture.
    virtual int LoadPicture(int resource) = 0;

    // Modal message box; the game does not advance while it is open.
    virtual MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                 MsgButtons buttons) = 0;

    // Windows.
    virtual void ShowRules() = 0;                // loads Form2 unless loaded, and shows it
    [[noreturn]] virtual void EndProgram() = 0;  // no game code runs after it

    // Handles every pending event of the game's windows, then returns.
    virtual void DoEvents() = 0;
    // What was drawn on the board since it last reached the screen goes
    // there now, without handling any event: no handler, timer or other
    // control runs or paints. A tick calls it once its worms have moved, so
    // that the player sees the moves at once, not a tick later at the pump.
    virtual void ShowBoard() {}

    // Time of day in 1/10 000 s. Never wraps at midnight: readings taken
    // after midnight keep counting up, so differences stay right.
    virtual Ticks Clock() = 0;

    // Uniform random numbers in [0, 1); seeded once from the clock.
    virtual void Randomize() = 0;
    virtual double Rnd() = 0;

    // A round's polls begin (it starts or resumes) or stop (it pauses or
    // ends): the keys are read live only in between, and the first poll
    // after a start reads them as they are then, never as they were.
    virtual void ListenToKeys(bool on) = 0;
    // Non-zero when the key is down or was pressed since it was last read.
    virtual std::int16_t GetAsyncKeyState(int vkCode) = 0;
    // Ends one keyboard poll on its time slot, so that a tick of n polls
    // lasts n slots on any machine.
    virtual void EndPoll() = 0;
    // How many polls, from the next one on, are known to read exactly what
    // the last one read (every key the same, none by a press alone): no key
    // can change before their moments. 0 when that is not known.
    virtual long PollsAlike() { return 0; }
    // The next n polls are not made: their slots pass as if they were.
    virtual void SkipPolls(long /*n*/) {}

    // Whether the round just over was played on the keys the winner's
    // lines of two players name: both worms on their usual keys (the
    // arrows, and the letters where AZERTY has Z, Q, S, D) and no
    // controller steering a worm at any moment of it. Asked once, at the
    // round's end.
    virtual bool UsualKeysInRound() = 0;

    // The user's decimal separator, for the counters.
    virtual std::string DecimalPoint() const = 0;

    // The player's choices kept from one run to the next, each a name and
    // its value as text, in a group of the player's settings of its own.
    // KeptChoices: those kept, none when there are no settings or they
    // cannot be read. KeepChoice: writes one now, unless the settings may
    // not be written over (said once). ForgetChoices: keeps none any more.
    // RefuseChoice: says once that a kept value could not be used, and
    // what the choice takes.
    virtual std::map<std::string, std::string> KeptChoices() { return {}; }
    virtual void KeepChoice(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void ForgetChoices() {}
    virtual void RefuseChoice(const std::string& /*name*/, const std::string& /*value*/,
                              const std::string& /*takes*/)
    {
    }
};

}  // namespace zz
