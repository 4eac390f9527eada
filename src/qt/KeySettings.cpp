#include "qt/KeySettings.h"

#include <QFileInfo>
#include <QSettings>
#include <cstdio>

namespace zz {

namespace {
QSettings Settings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zigzard2"),
                     QStringLiteral("zigzard2"));
}

bool Readable(const QSettings& settings)
{
    // A file that is there but cannot be read or parsed: QSettings would
    // write over it, and with it whatever else the player keeps there.
    const QFileInfo file(settings.fileName());
    return settings.status() == QSettings::NoError && (!file.exists() || file.isReadable());
}
}  // namespace

QString KeySettingsPath() { return Settings().fileName(); }

KeyPlaces LoadKeyPlaces()
{
    QSettings settings = Settings();
    if (!Readable(settings)) {
        std::fprintf(stderr, "zigzard2: %s cannot be read; the default keys are used\n",
                     qPrintable(settings.fileName()));
        return KeyPlaces::Defaults();
    }
    std::array<std::optional<std::string>, 8> text;
    settings.beginGroup(QStringLiteral("keys"));
    for (Player p : kPlayers)
        for (Way w : kWays) {
            const QString name = QString::fromStdString(SettingName(p, w));
            if (settings.contains(name))
                text[KeyPlaces::Slot(p, w)] =
                    settings.value(name).toString().trimmed().toStdString();
        }
    std::vector<std::string> problems;
    const KeyPlaces places = ReadPlaces(text, problems);
    if (!problems.empty()) {
        std::string all;
        for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
        std::fprintf(stderr, "zigzard2: %s: %s; the default keys are used there\n",
                     qPrintable(settings.fileName()), all.c_str());
    }
    return places;
}

bool SaveKeyPlaces(const KeyPlaces& places)
{
    QSettings settings = Settings();
    if (!Readable(settings)) {
        std::fprintf(stderr, "zigzard2: %s cannot be read; the keys chosen are not kept\n",
                     qPrintable(settings.fileName()));
        return false;
    }
    settings.beginGroup(QStringLiteral("keys"));
    const KeyPlaces defaults = KeyPlaces::Defaults();
    for (Player p : kPlayers)
        for (Way w : kWays) {
            const QString name = QString::fromStdString(SettingName(p, w));
            // Only a choice is written: the defaults may change with the game.
            if (places.At(p, w) == defaults.At(p, w))
                settings.remove(name);
            else
                settings.setValue(name, places.At(p, w));
        }
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        std::fprintf(stderr, "zigzard2: %s cannot be written; the keys chosen are not kept\n",
                     qPrintable(settings.fileName()));
        return false;
    }
    return true;
}

}  // namespace zz
