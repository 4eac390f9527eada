// The rules window, Form2: one label holding the rules. There is at most one;
// closing it destroys it, and the next "Règles" builds it afresh.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace zz {

class RulesWindow : public QWidget {
    Q_OBJECT
public:
    // Loading the window builds Label1 and runs Form_Load.
    explicit RulesWindow(QWidget* parent = nullptr);

    // The rules window now loaded, or null.
    static RulesWindow* Loaded() { return loaded_; }
    QLabel* label1() const { return Label1; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    QLabel* Label1;
    static QPointer<RulesWindow> loaded_;

    friend void ShowRulesWindow();
};

// Loads the rules window unless it is loaded already, and shows it.
void ShowRulesWindow();

}  // namespace zz
