// The player's settings file: one INI file in the desktop's per-user place
// ($XDG_CONFIG_HOME/zigzard2/zigzard2.ini on Linux) holding the chosen keys
// and the kept choices, each in a group of its own. The file is the
// player's: one the game cannot read or make sense of is never written
// over, and whatever the game does not know in it is kept.
#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

// A private copy of the file's bytes, read and changed through QSettings.
class SettingsCopy {
public:
    explicit SettingsCopy(const QByteArray& bytes);
    ~SettingsCopy();
    bool Made() const { return made_; }
    QSettings& Settings() { return *settings_; }
    // Whether QSettings reads every line of it.
    bool ParsesWhole();
    // The bytes with the changes made, none when they could not be.
    std::optional<QByteArray> Written();

private:
    QTemporaryFile file_;
    bool made_ = false;
    std::unique_ptr<QSettings> settings_;
};

// Whether the file, as it is on disk now, can be read and written over.
// Checked afresh each time: the player or another game may have changed it.
SettingsCheck CheckSettingsFile();

// The file as it is now, to read from: its copy when the check found no
// trouble (none either when there is no file yet).
std::pair<SettingsCheck, std::unique_ptr<SettingsCopy>> OpenSettings();

// Under a lock beside the file, checks it, makes the change and writes the
// file through a new one renamed over it: never half-written, even with
// two games at once. Nothing is written when the check finds trouble.
SettingsCheck ChangeSettings(const std::function<void(QSettings&)>& change);

// What the trouble means, for the player, in their language.
QString TroubleText(SettingsTrouble trouble);
// The same for stderr, in English, naming the file.
std::string TroubleLine(const SettingsCheck& check);
// Says the trouble on stderr, once while it lasts (a check without trouble
// ends it).
void TellTrouble(const SettingsCheck& check);

}  // namespace zz
