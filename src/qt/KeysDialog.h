// "Touches": each worm's four ways with the key bound to each, as the
// player's keyboard names it. A click on a way (or Return or Space on it)
// listens for its new key; a key already bound elsewhere is swapped with
// it, so that no key ever steers two ways; a key that cannot steer is
// refused with a word. Escape stays the pause and is never bound.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <set>

#include "qt/input/Gamepads.h"
#include "qt/input/KeyPlaces.h"

class QLabel;
class QPushButton;
class QKeyEvent;

namespace zz {

class KeyState;

// The dialog's line on the controllers, in the player's language: which
// steers which worm, or why none can, or that none is plugged in.
QString ControllersText(const PadReport& report);

class KeysDialog : public QDialog {
    Q_OBJECT
public:
    KeysDialog(KeyState& keys, QWidget* parent = nullptr);
    ~KeysDialog() override;

    // The places as the player left them.
    const KeyPlaces& Chosen() const { return places_; }
    // Names the keys again (the layout changed).
    void Rename();
    // Whether a way waits for its key.
    bool ListeningForKey() const { return listening_.has_value(); }
    // OK hands the places to the keeper, which uses them and keeps them: it
    // answers why they cannot be kept, or nothing when they are. The dialog
    // stays open to say it, once; OK again closes it.
    void SetKeeper(std::function<QString(const KeyPlaces&)> keeper) { keeper_ = std::move(keeper); }
    // Says, until the dialog closes, why the keys chosen will not be kept.
    void SayNotKept(const QString& why);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Listen(std::size_t slot);
    void StopListening(const QString& word);
    void Take(const QKeyEvent& key, int code);
    void Say(const QString& word);
    QString Hint() const;
    void SayPads();

    KeyState& keys_;
    KeyPlaces places_;
    std::array<QPushButton*, 8> buttons_{};
    QLabel* status_ = nullptr;
    QLabel* pads_ = nullptr;
    QTimer padsTimer_;
    QLabel* notKept_ = nullptr;  // why the keys will not be kept, when they will not
    std::function<QString(const KeyPlaces&)> keeper_;
    std::optional<std::size_t> listening_;
    std::set<int> down_;  // keys held now, by place: their repeats bind nothing
};

}  // namespace zz
