// The window services on Qt: the main window's controls and menus, its two
// retained drawing surfaces, message boxes, the event pump, the clock,
// random numbers, live key state and the pace of the polls.
#pragma once

#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "platform/WindowServices.h"
#include "qt/input/KeyState.h"
#include "qt/input/PollPacer.h"

class QAction;
class QMenu;
class QWidget;

namespace zz {

class SurfaceWidget;

// A clock reading: the time of day the services started at, carried on by
// the time elapsed since on a steady clock, in whole 1/10 000 s. It keeps
// counting past midnight instead of wrapping, so differences stay right.
Ticks ClockReading(Ticks startOfDay, std::chrono::steady_clock::duration elapsed);

// A number in [0, 1) from 64 random bits: their top 53 bits times 2^-53,
// exact in a double, so the largest is 1 - 2^-53 and never 1.0.
double UnitInterval(std::uint64_t bits);

class QtWindowServices : public WindowServices {
public:
    QtWindowServices();
    ~QtWindowServices() override;

    // The window hands over its controls once it has built them.
    void Bind(Ctl c, QWidget* widget);
    void Bind(Ctl c, QAction* item);  // a menu item
    void Bind(Ctl c, QMenu* menu);    // a menu or submenu
    void Bind(Surface s, SurfaceWidget* surface);
    void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }

    QWidget* Widget(Ctl c) const;
    QAction* Action(Ctl c) const;  // a menu's or menu item's action
    SurfaceWidget* SurfaceOf(Surface s) const;
    KeyState& Keys() { return keys_; }
    PollPacer& Pacer() { return pacer_; }
    // Ticks of rounds ended over the whole run.
    std::int64_t TicksEnded() const { return ticksEnded_; }

    // Keeps a menu item's check mark as the game set it, after Qt flipped
    // it on a click. The mark moves only through SetChecked.
    void RestoreCheckMark(Ctl c);

    // --- WindowServices
    void SetCaption(Ctl c, const std::string& text) override;
    std::string Caption(Ctl c) const override;
    void SetEnabled(Ctl c, bool on) override;
    bool Enabled(Ctl c) const override;
    void SetVisible(Ctl c, bool on) override;
    bool Visible(Ctl c) const override;
    void SetChecked(Ctl c, bool on) override;
    bool Checked(Ctl c) const override;
    int Value(Ctl c) const override;
    void SetValue(Ctl c, int value) override;
    void SetFocus(Ctl c) override;

    void SetBackColour(Surface s, Colour c) override;
    void FillBox(Surface s, int x1, int y1, int x2, int y2, Colour c) override;
    void BoxOutline(Surface s, int x1, int y1, int x2, int y2, Colour c) override;
    void DrawPicture(Surface s, int picture, int x, int y) override;
    void Clear(Surface s) override;
    int LoadPicture(int resource) override;

    MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                         MsgButtons buttons) override;
    void ShowRules() override;
    [[noreturn]] void EndProgram() override;
    void DoEvents() override;
    void ShowBoard() override;
    Ticks Clock() override;
    void Randomize() override;
    double Rnd() override;
    void ListenToKeys(bool on) override;
    std::int16_t GetAsyncKeyState(int vkCode) override;
    void EndPoll() override;
    long PollsAlike() override;
    void SkipPolls(long n) override;
    bool UsualKeysInRound() override;
    std::string DecimalPoint() const override;
    std::map<std::string, std::string> KeptChoices() override;
    void KeepChoice(const std::string& name, const std::string& value) override;
    void ForgetChoices() override;
    void RefuseChoice(const std::string& name, const std::string& value,
                      const std::string& takes) override;

private:
    struct Handle {
        QPointer<QWidget> widget;
        QPointer<QAction> action;
        QPointer<QMenu> menu;
        std::string caption;
        bool checked = false;  // a menu item's mark, as the game set it
        bool shown = false;    // the caption was given to the widget
    };
    Handle& At(Ctl c) { return controls_[static_cast<std::size_t>(c)]; }
    void ShowCaption(Handle& h);  // gives the caption to the widget
    const Handle& At(Ctl c) const { return controls_[static_cast<std::size_t>(c)]; }

    std::array<Handle, kCtlCount> controls_;
    // A control was changed since the last event pump: its repaint waits
    // for that pump, and the board's cells wait with it.
    bool controlsChanged_ = false;
    std::array<QPointer<SurfaceWidget>, 2> surfaces_;
    std::map<int, QImage> pictures_;
    QPointer<QWidget> dialogParent_;

    KeyState keys_;
    PollPacer pacer_;
    // The round's ticks whose worms moved, over the whole run, for the tick
    // log; the latest one not yet told; the ticks that ended at their pump.
    std::int64_t ticks_ = 0;
    std::int64_t ticksEnded_ = 0;
    bool traceDue_ = false;
    void TraceTick();
    // The choices as the settings file holds them, as far as this game
    // knows: a choice made again as it is kept is not written again.
    std::map<std::string, std::string> kept_;

    // The clock: time of day when the services started, carried on by a
    // steady clock so that it never jumps or wraps at midnight.
    Ticks startOfDay_;
    std::chrono::steady_clock::time_point start_;

    std::mt19937_64 random_;

    // The decimal point of the locale it was last read for.
    mutable QLocale pointLocale_;
    mutable std::string pointText_;

    // A controller pulled out in a round: its worm (0 blue, 1 green), told
    // once the round stands still.
    void TellPulledOut();
    QTimer pulledTimer_;
    int pulledWorm_ = 0;

    // A controller steered a worm in the round that runs (seen when the
    // round starts, pauses, resumes or ends, or loses one).
    bool PadsSteer() const;
    bool padsInRound_ = false;
};

}  // namespace zz
