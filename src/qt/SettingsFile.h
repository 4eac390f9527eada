// The player's settings file: one INI file in the desktop's per-user place
// ($XDG_CONFIG_HOME/zigzard2/zigzard2.ini on Linux) holding the chosen keys
// and the kept choices, each in a group of its own. The file is the
// player's: one the game cannot read or make sense of is never written
// over, and whatever the game does not know in it is kept.
#pragma once

#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <string>

namespace zz {

enum class SettingsTrouble {
    None,         // no file yet, or one the game reads
    Folder,       // a folder where the file should be
    Unreadable,   // the file cannot be opened or read
    NotSettings,  // the file is not one the game can read (binary, broken lines)
    DiskFull,     // read, but no room on the disk for the new one
    Unwritable,   // read, but the new one could not be written
};

struct SettingsCheck {
    SettingsTrouble trouble = SettingsTrouble::None;
    QString detail;  // the system's reason, when it gave one (for stderr)
    explicit operator bool() const { return trouble == SettingsTrouble::None; }
};

// Where the file is (or would be).
QString SettingsPath();

// Whether the file, as it is on disk now, can be read and written over.
// Checked afresh each time: the player or another game may have changed it.
SettingsCheck CheckSettingsFile();

// The settings to read from, after a check that found no trouble.
std::unique_ptr<QSettings> OpenSettings();

// Checks the file, then makes the change and writes the file through a new
// one renamed over it (never half-written, even with two games at once).
// Nothing is written when the check finds trouble.
SettingsCheck ChangeSettings(const std::function<void(QSettings&)>& change);

// What the trouble means, for the player, in their language.
QString TroubleText(SettingsTrouble trouble);
// The same for stderr, in English, naming the file.
std::string TroubleLine(const SettingsCheck& check);
// Says the trouble on stderr, once while it lasts (a check without trouble
// ends it).
void TellTrouble(const SettingsCheck& check);

}  // namespace zz
