// The desktop's screen-saver service (org.freedesktop.ScreenSaver on the
// session bus): a round played with controllers asks it not to blank or
// lock the screen, and gives that back when the round pauses or ends.
// Where there is no such service (or no session bus) nothing happens, and
// the X server's own reset (KeySource::KeepScreenOn) still holds. Calls
// are sent without waiting for their answer: nothing here ever holds a
// round up.
#pragma once

#include <QObject>
#include <QString>

namespace zz {

class ScreenInhibit : public QObject {
public:
    using QObject::QObject;
    ~ScreenInhibit() override;
    // Keeps the screen on (true) or lets it be (false).
    void Hold(bool on);
    // The bus asked: the session's, unless the tests name a connection of
    // their own (none: empty).
    void UseBus(const QString& connection)
    {
        chosen_ = true;
        busName_ = connection;
    }

private:
    bool chosen_ = false;
    QString busName_;
    bool wanted_ = false;
    bool asking_ = false;  // an Inhibit awaits its answer
    quint32 cookie_ = 0;
};

}  // namespace zz
