#include "qt/QtWindowServices.h"

#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "qt/Flame.h"
#include "qt/HeldKeys.h"
#include "qt/Language.h"
#include "qt/PlatformLog.h"
#include "qt/RulesWindow.h"
#include "qt/SettingsFile.h"
#include "qt/SurfaceWidget.h"
#include "qt/input/Gamepads.h"

namespace zz {

namespace {
QColor ToQColor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// A carriage return starts a new line in a label.
QString LabelText(const std::string& s)
{
    QString t = GameText(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
}  // namespace

QtWindowServices::QtWindowServices()
    : startOfDay_(Ticks{QTime::currentTime().msecsSinceStartOfDay()} * (kTicksPerSecond / 1000)),
      start_(std::chrono::steady_clock::now())
{
    GuardHeldKeys();
    // A controller pulled out in a round pauses it; once it stands still,
    // the player is told which went.
    pulledTimer_.setInterval(100);
    QObject::connect(&pulledTimer_, &QTimer::timeout, [this] { TellPulledOut(); });
    Gamepads::OnPulledOut([this](int worm, const std::string&) {
        padsInRound_ = true;
        pulledWorm_ = worm;
        pulledTimer_.start();
    });
}

QtWindowServices::~QtWindowServices() { Gamepads::OnPulledOut({}); }

void QtWindowServices::TellPulledOut()
{
    // Said once the round has paused (or ended) and no box is up.
    if (keys_.Listening() || QApplication::activeModalWidget()) return;
    pulledTimer_.stop();
    static const char* const kPulled[] = {
        //: A controller was unplugged during a round; "Reprendre" is the main window's
        //: button that resumes the round: name it as that button reads.
        QT_TRANSLATE_NOOP("zz",
                          "La manette du joueur bleu a été débranchée : la partie est en "
                          "pause. Rebranche-la ou branches-en une autre, puis appuie sur "
                          "Reprendre."),
        QT_TRANSLATE_NOOP("zz",
                          "La manette du joueur vert a été débranchée : la partie est en "
                          "pause. Rebranche-la ou branches-en une autre, puis appuie sur "
                          "Reprendre."),
    };
    MessageBox(kPulled[pulledWorm_ == 1 ? 1 : 0], QT_TRANSLATE_NOOP("zz", "Manette débranchée"),
               MsgIcon::Information, MsgButtons::Ok);
}

void QtWindowServices::Bind(Ctl c, QWidget* widget)
{
    At(c).widget = widget;
    At(c).caption = std::string(SpecOf(c).caption);
}

void QtWindowServices::Bind(Ctl c, QAction* item)
{
    At(c).action = item;
    At(c).caption = std::string(SpecOf(c).caption);
    At(c).checked = item->isChecked();
}

void QtWindowServices::Bind(Ctl c, QMenu* menu)
{
    At(c).menu = menu;
    At(c).action = menu->menuAction();
    At(c).caption = std::string(SpecOf(c).caption);
}

void QtWindowServices::Bind(Surface s, SurfaceWidget* surface)
{
    surfaces_[static_cast<std::size_t>(s)] = surface;
}

QWidget* QtWindowServices::Widget(Ctl c) const { return At(c).widget; }
QAction* QtWindowServices::Action(Ctl c) const { return At(c).action; }
SurfaceWidget* QtWindowServices::SurfaceOf(Surface s) const
{
    return surfaces_[static_cast<std::size_t>(s)];
}

// --- controls and menus

void QtWindowServices::SetCaption(Ctl c, const std::string& text)
{
    Handle& h = At(c);
    // The counters are set at every tick: a caption that does not change
    // costs the tick no lookup and no layout, and a counter the player has
    // not asked to see gets its caption when it shows.
    if (text == h.caption && h.shown) return;
    controlsChanged_ = true;
    h.caption = text;
    h.shown = false;
    if (auto* label = qobject_cast<QLabel*>(h.widget); label && label->isHidden()) return;
    ShowCaption(h);
}

void QtWindowServices::ShowCaption(Handle& h)
{
    h.shown = true;
    const std::string& text = h.caption;
    if (h.menu)
        h.menu->setTitle(GameText(text));
    else if (h.action)
        h.action->setText(GameText(text));
    else if (auto* label = qobject_cast<QLabel*>(h.widget))
        label->setText(LabelText(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(h.widget))
        button->setText(GameText(text));
}

std::string QtWindowServices::Caption(Ctl c) const { return At(c).caption; }

void QtWindowServices::SetEnabled(Ctl c, bool on)
{
    controlsChanged_ = true;
    const Handle& h = At(c);
    if (h.action)
        h.action->setEnabled(on);
    else if (h.widget)
        h.widget->setEnabled(on);
}

bool QtWindowServices::Enabled(Ctl c) const
{
    const Handle& h = At(c);
    if (h.action) return h.action->isEnabled();
    return h.widget && h.widget->isEnabled();
}

void QtWindowServices::SetVisible(Ctl c, bool on)
{
    controlsChanged_ = true;
    Handle& h = At(c);
    if (h.action) {
        h.action->setVisible(on);
    } else if (h.widget) {
        if (on && !h.shown) ShowCaption(h);
        h.widget->setVisible(on);
    }
}

bool QtWindowServices::Visible(Ctl c) const
{
    const Handle& h = At(c);
    if (h.action) return h.action->isVisible();
    // The control's own setting, whether or not its window is on screen.
    return h.widget && !h.widget->isHidden();
}

void QtWindowServices::SetChecked(Ctl c, bool on)
{
    controlsChanged_ = true;
    Handle& h = At(c);
    h.checked = on;
    RestoreCheckMark(c);
}

void QtWindowServices::RestoreCheckMark(Ctl c)
{
    const Handle& h = At(c);
    if (!h.action) return;
    // Only a checked item is checkable: an unchecked one shows no empty box.
    h.action->setCheckable(h.checked);
    h.action->setChecked(h.checked);
}

bool QtWindowServices::Checked(Ctl c) const { return At(c).checked; }

int QtWindowServices::Value(Ctl c) const
{
    QWidget* w = At(c).widget;
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        switch (box->checkState()) {
            case Qt::Checked:
                return 1;
            case Qt::PartiallyChecked:
                return 2;
            default:
                return 0;
        }
    }
    if (auto* option = qobject_cast<QRadioButton*>(w)) return option->isChecked() ? 1 : 0;
    if (auto* bar = qobject_cast<QScrollBar*>(w)) return bar->value();
    return 0;
}

void QtWindowServices::SetValue(Ctl c, int value)
{
    controlsChanged_ = true;
    QWidget* w = At(c).widget;
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        box->setCheckState(value == 1   ? Qt::Checked
                           : value == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
    } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // A group's selected button cannot be unselected while exclusive.
        option->setAutoExclusive(value != 0);
        option->setChecked(value != 0);
        option->setAutoExclusive(true);
    } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
        bar->setValue(value);
    }
}

void QtWindowServices::SetFocus(Ctl c)
{
    controlsChanged_ = true;
    if (QWidget* w = At(c).widget) w->setFocus(Qt::OtherFocusReason);
}

// --- drawing

void QtWindowServices::SetBackColour(Surface s, Colour c)
{
    if (SurfaceWidget* w = SurfaceOf(s)) w->setBackColour(ToQColor(c));
}

void QtWindowServices::FillBox(Surface s, int x1, int y1, int x2, int y2, Colour c)
{
    if (SurfaceWidget* w = SurfaceOf(s)) w->fillBox(x1, y1, x2, y2, ToQColor(c));
}

void QtWindowServices::BoxOutline(Surface s, int x1, int y1, int x2, int y2, Colour c)
{
    if (SurfaceWidget* w = SurfaceOf(s)) w->boxOutline(x1, y1, x2, y2, ToQColor(c));
}

void QtWindowServices::DrawPicture(Surface s, int picture, int x, int y)
{
    const auto it = pictures_.find(picture);
    if (it == pictures_.end()) return;
    if (SurfaceWidget* w = SurfaceOf(s)) w->drawPicture(it->second, x, y);
}

void QtWindowServices::Clear(Surface s)
{
    if (SurfaceWidget* w = SurfaceOf(s)) w->clear();
}

int QtWindowServices::LoadPicture(int resource)
{
    // The program carries one picture, the flame.
    if (resource != 1) return 0;
    const SurfaceWidget* board = SurfaceOf(Surface::Picture1);
    pictures_[resource] = LoadFlame(board ? board->devicePixelRatioF() : 1.0);
    return resource;
}

// --- message boxes and windows

MsgResult QtWindowServices::MessageBox(const std::string& text, const std::string& title,
                                       MsgIcon icon, MsgButtons buttons)
{
    const QMessageBox::Icon qicon = icon == MsgIcon::Exclamation   ? QMessageBox::Warning
                                    : icon == MsgIcon::Information ? QMessageBox::Information
                                                                   : QMessageBox::Question;
    const bool yesNo = buttons == MsgButtons::YesNo;
    QMessageBox box(qicon, GameText(title), GameText(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, dialogParent_);
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(YesText());
        box.button(QMessageBox::No)->setText(NoText());
    } else {
        box.button(QMessageBox::Ok)->setText(OkText());
    }
    // A round stands still under a box: what is typed into it is the box's,
    // and the round goes on with the keys as they are once it is answered.
    keys_.Box(true);
    const int answer = box.exec();
    keys_.Box(false);
    if (!yesNo) return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

void QtWindowServices::ShowRules() { ShowRulesWindow(); }

void QtWindowServices::EndProgram()
{
    // Leave at once, even from inside a round's event pump: no handler,
    // destructor or pending event of the game runs after this.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    keys_.FlushDisplay();
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

void QtWindowServices::ShowBoard()
{
    ++ticks_;
    traceDue_ = true;
    // A control changed before the moves (a button locked as the round
    // starts or resumes) is painted at the pump with the other widgets: the
    // cells wait for it there, so the screen never shows a round's cells
    // ahead of its controls.
    if (controlsChanged_) return;
    if (SurfaceWidget* client = SurfaceOf(Surface::Form1)) client->showBoard();
    TraceTick();
}

void QtWindowServices::TraceTick()
{
    if (!std::exchange(traceDue_, false) || !lcTick().isInfoEnabled()) return;
    // "tick N at S.UUUUUU s": the moves of the round's tick N are on their
    // way to the screen, at that moment of the steady clock (CLOCK_MONOTONIC).
    // One write of a short line: the trace must not weigh on the ticks it
    // counts, as Qt's message handler would (a tenth of a tick).
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    static constexpr std::string_view kHead = "zigzard.tick: tick ";
    // Each field within a bound of its own: 20 digits at the most each.
    char line[96];
    char* end = std::copy(kHead.begin(), kHead.end(), line);
    end = std::to_chars(end, line + 40, ticks_).ptr;
    end = std::copy_n(" at ", 4, end);
    end = std::to_chars(end, line + 64, us / 1000000).ptr;
    *end++ = '.';
    for (long long unit = 100000, rest = us % 1000000; unit > 0; unit /= 10)
        *end++ = static_cast<char>('0' + rest / unit % 10);
    end = std::copy_n(" s\n", 3, end);
    // Nowhere to trace to: the game goes on.
    [[maybe_unused]] const auto w =
        ::write(STDERR_FILENO, line, static_cast<std::size_t>(end - line));
}

void QtWindowServices::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents();
    controlsChanged_ = false;
    // The round's polls a tick are the speed bar's value, which the bar
    // cannot change while a round runs: a poll may wait up to that tick's end.
    if (auto* bar = qobject_cast<QScrollBar*>(Widget(Ctl::HScroll1)))
        pacer_.SetTickPolls(bar->value());
    keys_.AfterPump();
    if (pacer_.EndTick()) ++ticksEnded_;
    // A tick whose moves waited for this pump is told now that they went.
    TraceTick();
}

// --- clock and random numbers

Ticks ClockReading(Ticks startOfDay, std::chrono::steady_clock::duration elapsed)
{
    using TenThousandths = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
    return startOfDay + std::chrono::duration_cast<TenThousandths>(elapsed).count();
}

double UnitInterval(std::uint64_t bits) { return std::ldexp(static_cast<double>(bits >> 11), -53); }

Ticks QtWindowServices::Clock()
{
    return ClockReading(startOfDay_, std::chrono::steady_clock::now() - start_);
}

void QtWindowServices::Randomize()
{
    const auto t = static_cast<std::uint64_t>(Clock());
    const auto fine =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                       static_cast<std::uint32_t>(fine), static_cast<std::uint32_t>(fine >> 32)};
    random_.seed(seed);
}

// Callers index with r * n: 1.0 would fall off the end.
double QtWindowServices::Rnd() { return UnitInterval(random_()); }

// --- keyboard and pace

void QtWindowServices::ListenToKeys(bool on)
{
    // In a one-player game every controller steers the blue worm.
    if (Gamepads* pads = keys_.Pads(); pads && on)
        if (auto* one = qobject_cast<QRadioButton*>(Widget(Ctl::Option1)))
            pads->SetOnePlayer(one->isChecked());
    padsInRound_ = padsInRound_ || PadsSteer();
    keys_.Listen(on);
}

bool QtWindowServices::PadsSteer() const
{
    const Gamepads* pads = keys_.Pads();
    return pads && pads->Steering() > 0;
}

bool QtWindowServices::UsualKeysInRound()
{
    // A round left for a new game never asks: a controller seen in it
    // counts for the next round too, whose lines then name no keys, which
    // is true whatever the keys.
    const bool pads = padsInRound_ || PadsSteer();
    padsInRound_ = false;
    return !pads && keys_.Places() == KeyPlaces::Defaults();
}

std::int16_t QtWindowServices::GetAsyncKeyState(int vkCode)
{
    if (!pacer_.Begun() && keys_.Listening()) pacer_.BeginTick(keys_);
    return keys_.Read(vkCode);
}

void QtWindowServices::EndPoll() { pacer_.EndPoll(keys_); }

long QtWindowServices::PollsAlike() { return keys_.NextPollReadsAlike() ? pacer_.PollsKnown() : 0; }

void QtWindowServices::SkipPolls(long n) { pacer_.Skip(n, keys_); }

std::string QtWindowServices::DecimalPoint() const
{
    // Asked at every tick: the text is made again only when the locale changed.
    const QLocale locale;
    if (locale != pointLocale_ || pointText_.empty()) {
        pointLocale_ = locale;
        pointText_ = locale.decimalPoint().toStdString();
    }
    return pointText_;
}

// --- the choices kept from one run to the next, in [choices]

namespace {
const QString kChoicesGroup = QStringLiteral("choices");
}

std::map<std::string, std::string> QtWindowServices::KeptChoices()
{
    kept_.clear();
    auto [check, copy] = OpenSettings();
    TellTrouble(check);
    if (!copy) return {};
    QSettings* settings = &copy->Settings();
    settings->beginGroup(kChoicesGroup);
    for (const QString& name : settings->allKeys()) {
        // A value with a comma reads as a list: its text is put back together.
        const QVariant v = settings->value(name);
        const QString text = v.typeId() == QMetaType::QStringList
                                 ? v.toStringList().join(QStringLiteral(", "))
                                 : v.toString();
        kept_[name.toStdString()] = text.trimmed().toStdString();
    }
    return kept_;
}

void QtWindowServices::KeepChoice(const std::string& name, const std::string& value)
{
    const auto it = kept_.find(name);
    if (it != kept_.end() && it->second == value) return;
    const SettingsCheck done = ChangeSettings([&](QSettings& settings) {
        settings.setValue(kChoicesGroup + QLatin1Char('/') + QString::fromStdString(name),
                          QString::fromStdString(value));
    });
    TellTrouble(done);
    if (!done) return;
    kept_[name] = value;
    qCInfo(lcPlatform, "choices: kept %s=%s", name.c_str(), value.c_str());
}

void QtWindowServices::ForgetChoices()
{
    const SettingsCheck done =
        ChangeSettings([](QSettings& settings) { settings.remove(kChoicesGroup); });
    TellTrouble(done);
    if (!done) return;
    kept_.clear();
    qCInfo(lcPlatform, "choices: none kept any more");
}

void QtWindowServices::RefuseChoice(const std::string& name, const std::string& value,
                                    const std::string& takes)
{
    std::fprintf(stderr, "zigzard2: %s: [choices] %s=%s is not %s; its start value is used\n",
                 qPrintable(SettingsPath()), name.c_str(), value.c_str(), takes.c_str());
}

}  // namespace zz
