// The main window, Form1: the board, the set-up controls and the menus. It
// owns the game and its window services for the whole run.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "core/Game.h"

namespace zz {

class QtWindowServices;
class KeysDialog;

class Form1Window : public QMainWindow {
    Q_OBJECT
public:
    // Loading the window builds its controls and runs the game's Form_Load.
    explicit Form1Window(QWidget* parent = nullptr);
    ~Form1Window() override;

    Game& game() { return *game_; }
    QtWindowServices& services() { return *services_; }

    // The window's font goes down from the desktop's in steps of kFontStep
    // points, to kSmallestFont at the least, until every caption fits.
    static constexpr qreal kFontStep = 0.5;
    static constexpr qreal kSmallestFont = 7;
    // The controls whose captions would not fit their boxes in this font.
    QStringList CaptionsTooWide(const QFont& font) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The speed bar let go (mouse, key or controller) or turned by a wheel.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();
    void FitFont();
    // Logs the set-up controls as the window shows them (the kept choices).
    void LogSetUp();
    // The captions naming the worms' keys, and the keys dialog's names.
    void NameKeys();
    // Opens the keys dialog (not while a round runs).
    void ShowKeys();

    std::unique_ptr<QtWindowServices> services_;
    std::unique_ptr<Game> game_;
    bool placed_ = false;
    QStyle* compactStyle_ = nullptr;
    QPointer<KeysDialog> keysDialog_;
};

}  // namespace zz
