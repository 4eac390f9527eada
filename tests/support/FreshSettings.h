// A settings place of its own, empty, for a game started by a test or a
// tool: the player's own settings are never read or written, nor what an
// earlier start chose. Made before the first window; Renew() before each
// further start of the game.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

namespace zz {

class FreshSettings {
public:
    FreshSettings() { Renew(); }
    void Renew()
    {
        auto next = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                    QStringLiteral("/zigzard2-settings-XXXXXX"));
        qputenv("XDG_CONFIG_HOME", next->path().toLocal8Bit());
        // QSettings reads the variable once a run: tell it too.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, next->path());
        dir_ = std::move(next);
    }
    QString Path() const { return dir_->path(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace zz
