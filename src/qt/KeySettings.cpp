/*
 * Loads and saves the players' key places in the [keys] group. Loading copies each setting that is
 * present into its slot, lets ReadPlaces turn the texts into places, and reports all problems on
 * one stderr line. Saving goes through ChangeSettings, writing only places that differ from the
 * defaults.
 */
#include "qt/KeySettings.h"

#include <cstdio>

namespace zz {

QString KeySettingsPath() { return SettingsPath(); }

KeyPlaces LoadKeyPlaces()
{
    auto [check, copy] = OpenSettings();
    TellTrouble(check);
    // With no copy of the settings to read, the defaults serve; TellTrouble has already reported
    // the check.
    if (!copy) return KeyPlaces::Defaults();
    QSettings* settings = &copy->Settings();
    // A setting that is absent leaves its slot empty, which is not the same as an empty text.
    std::array<std::optional<std::string>, 8> text;
    settings->beginGroup(QStringLiteral("keys"));
    for (Player p : kPlayers)
        for (Way w : kWays) {
            const QString name = QString::fromStdString(SettingName(p, w));
            if (settings->contains(name))
                text[KeyPlaces::Slot(p, w)] =
                    settings->value(name).toString().trimmed().toStdString();
        }
    std::vector<std::string> problems;
    const KeyPlaces places = ReadPlaces(text, problems);
    if (!problems.empty()) {
        std::string all;
        // Joins the problems with "; ", so "a" and "b" give "a; b".
        for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
        std::fprintf(stderr, "zigzard2: %s: %s; the default keys are used there\n",
                     qPrintable(SettingsPath()), all.c_str());
    }
    return places;
}

SettingsCheck SaveKeyPlaces(const KeyPlaces& places)
{
    const SettingsCheck done = ChangeSettings([&](QSettings& settings) {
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
    });
    // Reports any trouble before returning it to the caller.
    TellTrouble(done);
    return done;
}

}  // namespace zz
