#include "qt/Form1Window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSessionManager>
#include <algorithm>
#include <vector>

#include "qt/CaptionLabel.h"
#include "qt/KeyNames.h"
#include "qt/KeySettings.h"
#include "qt/KeysDialog.h"
#include "qt/Language.h"
#include "qt/PlatformLog.h"
#include "qt/QtWindowServices.h"
#include "qt/SessionEnd.h"
#include "qt/SpeedBar.h"
#include "qt/SurfaceWidget.h"

namespace zz {

namespace {
void LogPlaces(const KeyPlaces& places)
{
    std::string text;
    for (Player p : kPlayers)
        for (Way w : kWays) text += " " + SettingName(p, w) + "=" + std::to_string(places.At(p, w));
    qCInfo(lcPlatform, "keys: the worms' keys by place:%s", text.c_str());
}

QString Text(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Labels, check boxes and option buttons sit on the white window without a
// visible box: their background is the highlight-text colour.
void OnWindowColour(QWidget* w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
    w->setPalette(pal);
    w->setBackgroundRole(QPalette::Window);
    w->setAutoFillBackground(true);
}

constexpr int kPictureBorder = 1;
constexpr int kCheckBoxSquare = 12;

// The check boxes and option buttons were laid out for a small indicator
// close to its caption: keep the gap between them narrow.
class CompactStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        if (metric == PM_CheckBoxLabelSpacing || metric == PM_RadioButtonLabelSpacing) return 3;
        // The check boxes are 13 pixels high: a larger square would lose its
        // bottom edge.
        if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)
            return std::min(QProxyStyle::pixelMetric(metric, option, widget), kCheckBoxSquare);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
}  // namespace

Form1Window::Form1Window(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      services_(std::make_unique<QtWindowServices>())
{
    setWindowTitle(QStringLiteral("Zigzard 2"));
    auto* client = new SurfaceWidget(QSize(kForm1ClientWidth, kForm1ClientHeight), 0, this);
    setCentralWidget(client);
    // Made after the client area, so destroyed after the controls using it.
    compactStyle_ = new CompactStyle;
    compactStyle_->setParent(this);
    services_->Bind(Surface::Form1, client);
    services_->SetDialogParent(this);

    BuildControls();
    BuildMenus();
    FitFont();
    // The client area keeps its size; the frame follows the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    game_ = std::make_unique<Game>(*services_);
    game_->Form_Load();
    // The player's choices of the last run, made again as their handlers
    // make them.
    game_->LoadChoices();
    LogSetUp();

    // The players' keys, and the captions that name them as the keyboard
    // shows them, again whenever the layout changes.
    KeyState& keys = services_->Keys();
    keys.SetPlaces(LoadKeyPlaces());
    LogPlaces(keys.Places());
    keys.OnNamesChanged([this] { NameKeys(); });
    NameKeys();

    // The session manager waits for the answer: a direct call.
    connect(
        qApp, &QGuiApplication::commitDataRequest, this,
        [this](QSessionManager& manager) { AnswerSessionEnd(*game_, manager); },
        Qt::DirectConnection);
}

Form1Window::~Form1Window() = default;

void Form1Window::BuildControls()
{
    QWidget* client = centralWidget();
    std::vector<std::pair<int, QWidget*>> tabOrder;

    for (const CtlSpec& place : kControls) {
        const Ctl c = place.id;
        QWidget* w = nullptr;
        switch (place.kind) {
            case CtlKind::CheckBox: {
                auto* box = new QCheckBox(GameText(place.caption), client);
                box->setChecked(place.value == 1);
                box->setStyle(compactStyle_);
                connect(box, &QCheckBox::clicked, this, [this, c] { game_->Click(c); });
                OnWindowColour(box);
                w = box;
                break;
            }
            case CtlKind::OptionButton: {
                auto* option = new QRadioButton(GameText(place.caption), client);
                option->setChecked(place.value == 1);
                option->setStyle(compactStyle_);
                connect(option, &QRadioButton::clicked, this, [this, c] { game_->Click(c); });
                OnWindowColour(option);
                w = option;
                break;
            }
            case CtlKind::PushButton: {
                auto* button = new QPushButton(GameText(place.caption), client);
                // Return presses the button that has the focus, as Space does.
                button->setAutoDefault(true);
                connect(button, &QPushButton::clicked, this, [this, c] { game_->Click(c); });
                w = button;
                break;
            }
            case CtlKind::ScrollBar: {
                auto* bar = new SpeedBar(client);
                bar->setRange(kScrollMin, kScrollMax);
                bar->setSingleStep(kScrollSmallStep);
                bar->setPageStep(kScrollLargeStep);
                bar->setValue(place.value);
                bar->setFocusPolicy(Qt::StrongFocus);  // it has its place in the tab order
                // The right arrow moves the slider right, toward "lent" (a
                // scroll bar's keys are otherwise the content's, reversed).
                bar->setInvertedControls(false);
                // Its value is kept when it is let go, not at every step.
                bar->installEventFilter(this);
                w = bar;
                break;
            }
            case CtlKind::Label: {
                auto* label = new CaptionLabel(client);
                label->setText(GameText(place.caption));
                OnWindowColour(label);
                label->setAutoFillBackground(false);  // it fills behind its caption only
                w = label;
                break;
            }
            case CtlKind::Surface: {
                // The given rectangle with its flat border: the drawing units
                // are spread over the pixels inside the border.
                auto* picture =
                    new SurfaceWidget(QSize(place.width, place.height), kPictureBorder, client);
                picture->move(place.left, place.top);
                static_cast<SurfaceWidget*>(client)->host(picture);
                services_->Bind(Surface::Picture1, picture);
                services_->Bind(c, picture);
                picture->setVisible(place.visible);
                continue;
            }
            case CtlKind::Menu:
            case CtlKind::MenuItem:
                continue;
        }
        w->setObjectName(Text(place.name));
        w->setGeometry(place.left, place.top, place.width, place.height);
        if (!place.visible) w->hide();
        services_->Bind(c, w);
        if (w->focusPolicy() != Qt::NoFocus) tabOrder.emplace_back(place.tab, w);
    }

    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty()) tabOrder.front().second->setFocus(Qt::OtherFocusReason);
}

void Form1Window::BuildMenus()
{
    std::array<QMenu*, kCtlCount> menus{};
    for (const CtlSpec& place : kControls) {
        if (place.kind != CtlKind::Menu && place.kind != CtlKind::MenuItem) continue;
        const Ctl c = place.id;
        QMenu* parentMenu =
            place.parent == Ctl::Count ? nullptr : menus[static_cast<std::size_t>(place.parent)];
        if (place.kind == CtlKind::Menu) {
            QMenu* menu = parentMenu ? parentMenu->addMenu(GameText(place.caption))
                                     : menuBar()->addMenu(GameText(place.caption));
            menu->setObjectName(Text(place.name));
            menus[static_cast<std::size_t>(c)] = menu;
            services_->Bind(c, menu);
            continue;
        }
        QAction* item = parentMenu->addAction(GameText(place.caption));
        item->setObjectName(Text(place.name));
        services_->Bind(c, item);
        services_->SetChecked(c, place.checked);
        connect(item, &QAction::triggered, this, [this, c] {
            services_->RestoreCheckMark(c);
            game_->Click(c);
        });
    }
    // The keys dialog, in "Partie" before "Quitter": like the menu, only
    // when no round runs.
    auto* keysItem = new QAction(QCoreApplication::translate("zz", "&Touches…"), this);
    keysItem->setObjectName(QStringLiteral("mnukeys"));
    menus[static_cast<std::size_t>(Ctl::mnupartie)]->insertAction(
        services_->Action(Ctl::mnudefaults), keysItem);
    connect(keysItem, &QAction::triggered, this, &Form1Window::ShowKeys);
}

void Form1Window::LogSetUp()
{
    // As the window shows it: the controls' values, the marks, the
    // counters shown.
    QString text;
    for (const CtlSpec& place : kControls) {
        const Ctl c = place.id;
        if (place.kind == CtlKind::CheckBox || place.kind == CtlKind::OptionButton ||
            place.kind == CtlKind::ScrollBar)
            text += QStringLiteral(" %1=%2").arg(Text(place.name)).arg(services_->Value(c));
        else if (place.kind == CtlKind::MenuItem && services_->Action(c)->isChecked())
            text += QLatin1Char(' ') + Text(place.name);
        else if (c == Ctl::Label3 || c == Ctl::Label4 || c == Ctl::Label8)
            text += QStringLiteral(" %1=%2").arg(Text(place.name), services_->Visible(c)
                                                                       ? QStringLiteral("shown")
                                                                       : QStringLiteral("hidden"));
    }
    qCInfo(lcPlatform, "set-up at start:%s", qPrintable(text));
}

void Form1Window::NameKeys()
{
    const KeyState& keys = services_->Keys();
    auto* green = qobject_cast<QLabel*>(services_->Widget(Ctl::Label5));
    auto* blue = qobject_cast<QLabel*>(services_->Widget(Ctl::Label6));
    if (!green || !blue) return;
    const QString greenText = GreenKeysCaption(keys);
    const QString blueText = BlueKeysCaption(keys);
    if (greenText != green->text() || blueText != blue->text())
        qCInfo(lcPlatform, "keys: the captions read \"%s\" and \"%s\"", qPrintable(greenText),
               qPrintable(blueText));
    green->setText(greenText);
    blue->setText(blueText);
    if (keysDialog_) keysDialog_->Rename();
}

void Form1Window::ShowKeys()
{
    if ((keysDialog_ && keysDialog_->isVisible()) || services_->Keys().Listening()) return;
    keysDialog_ = new KeysDialog(services_->Keys(), this);
    keysDialog_->setAttribute(Qt::WA_DeleteOnClose);
    // Told before a key is chosen: a file the game will not write over.
    const SettingsCheck check = CheckSettingsFile();
    if (!check) keysDialog_->SayNotKept(TroubleText(check.trouble));
    keysDialog_->SetKeeper([this](const KeyPlaces& chosen) {
        if (chosen == services_->Keys().Places()) return QString();
        services_->Keys().SetPlaces(chosen);
        LogPlaces(chosen);
        return TroubleText(SaveKeyPlaces(chosen).trouble);
    });
    keysDialog_->open();
}

QStringList Form1Window::CaptionsTooWide(const QFont& font) const
{
    QStringList wide;
    for (const CtlSpec& place : kControls) {
        QWidget* w = services_->Widget(place.id);
        if (!w || place.caption.empty()) continue;
        if (auto* label = qobject_cast<CaptionLabel*>(w)) {
            if (label->text().contains(QLatin1String("  "))) continue;  // spread instead
            const QRect need = QFontMetrics(font).boundingRect(QRect(0, 0, place.width, 1000),
                                                               Qt::TextWordWrap, label->text());
            if (need.width() > place.width || need.height() > place.height) wide << w->objectName();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // The indicator and margins around the text keep their size.
            const int chrome = button->sizeHint().width() -
                               button->fontMetrics().horizontalAdvance(button->text());
            if (chrome + QFontMetrics(font).horizontalAdvance(button->text()) > place.width)
                wide << w->objectName();
        }
    }
    return wide;
}

void Form1Window::FitFont()
{
    // The captions were laid out for a small dialog font; a larger default
    // would clip them. Keep the desktop's font and step its size down until
    // every caption fits its box.
    QFont f = font();
    if (f.pointSizeF() <= 0) return;  // a font sized in pixels is left alone
    while (!CaptionsTooWide(f).isEmpty() && f.pointSizeF() - kFontStep >= kSmallestFont)
        f.setPointSizeF(f.pointSizeF() - kFontStep);
    centralWidget()->setFont(f);
}

void Form1Window::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            QRect r = frameGeometry();
            r.moveCenter(s->availableGeometry().center());
            move(r.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != services_->Widget(Ctl::HScroll1) || !game_) return false;
    const QEvent::Type type = event->type();
    const bool letGo =
        type == QEvent::MouseButtonRelease ||
        (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat());
    if (letGo) {
        game_->Click(Ctl::HScroll1);
    } else if (type == QEvent::Wheel) {
        // Once the wheel has moved it.
        QMetaObject::invokeMethod(
            this, [this] { game_->Click(Ctl::HScroll1); }, Qt::QueuedConnection);
    }
    return false;
}

void Form1Window::closeEvent(QCloseEvent* event)
{
    if (game_->Form_QueryUnload() != 0)
        event->ignore();
    else
        event->accept();
}

}  // namespace zz
