#include "qt/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cstdio>
#include <optional>
#include <utility>

namespace zz {

namespace {

// Text as the game writes it: UTF-8 without control characters. Anything
// else is some other file, whatever QSettings would make of it.
bool LooksLikeText(const QByteArray& bytes)
{
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\n' && c != '\r' && c != '\t') return false;
        if (u == 0x7f) return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    Q_UNUSED(text)
    return !utf8.hasError();
}

// The path as the player would type it: their home as "~".
QString Shown(const QString& path)
{
    const QString home = QDir::homePath();
    if (home.size() > 1 && path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

// The file as it is on disk now, and what stands in the way of using it.
struct OnDisk {
    SettingsCheck check;
    QByteArray bytes;
};

OnDisk Examine(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) return {};  // a first start (a dangling link's target is made)
    if (info.isDir()) return {{SettingsTrouble::Folder, {}}, {}};
    if (!info.isFile())
        return {{SettingsTrouble::NotSettings, QStringLiteral("not a plain file")}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{SettingsTrouble::Unreadable, file.errorString()}, {}};
    OnDisk seen{{}, file.readAll()};
    if (file.error() != QFileDevice::NoError)
        return {{SettingsTrouble::Unreadable, file.errorString()}, {}};
    if (!LooksLikeText(seen.bytes)) seen.check = {SettingsTrouble::NotSettings, {}};
    return seen;
}

// Why a write failed, as far as the disk tells.
SettingsCheck WriteTrouble(const QString& path, const QString& detail)
{
    const QFileInfo info(path);
    const QStorageInfo disk(info.absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < 4096) return {SettingsTrouble::DiskFull, {}};
    const QFileInfo folder(info.absolutePath());
    if (folder.exists() && !folder.isWritable())
        return {SettingsTrouble::Unwritable, QStringLiteral("its folder is write-protected")};
    return {SettingsTrouble::Unwritable, detail};
}
}  // namespace

// QSettings keeps what it read of a file for the whole run, parses a group
// only when it is read, and keeps the changes it failed to write, to write
// them at its next look at a file of that name, whatever the file has
// become. So the game never opens the settings file itself through it:
// QSettings reads and changes a private copy, and the game checks and
// writes the file.
SettingsCopy::SettingsCopy(const QByteArray& bytes)
    : file_(QDir::tempPath() + QStringLiteral("/zigzard2-settings-XXXXXX.ini"))
{
    made_ = file_.open() && file_.write(bytes) == bytes.size() && file_.flush();
    file_.close();
    if (made_) settings_ = std::make_unique<QSettings>(file_.fileName(), QSettings::IniFormat);
}

SettingsCopy::~SettingsCopy() = default;

bool SettingsCopy::ParsesWhole()
{
    settings_->allKeys();
    return settings_->status() == QSettings::NoError;
}

std::optional<QByteArray> SettingsCopy::Written()
{
    settings_->sync();
    if (settings_->status() != QSettings::NoError) return std::nullopt;
    QFile file(file_.fileName());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QString SettingsPath()
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zigzard2"),
                             QStringLiteral("zigzard2"));
    return settings.fileName();
}

SettingsCheck CheckSettingsFile() { return OpenSettings().first; }

std::pair<SettingsCheck, std::unique_ptr<SettingsCopy>> OpenSettings()
{
    std::pair<SettingsCheck, std::unique_ptr<SettingsCopy>> opened;
    OnDisk seen = Examine(SettingsPath());
    opened.first = seen.check;
    if (!seen.check) return opened;
    auto copy = std::make_unique<SettingsCopy>(seen.bytes);
    // Without room for a small copy, there is none for the file either.
    if (!copy->Made())
        opened.first = {SettingsTrouble::Unwritable,
                        QStringLiteral("no room in %1 to read it first").arg(QDir::tempPath())};
    else if (!copy->ParsesWhole())
        opened.first = {SettingsTrouble::NotSettings, {}};
    else
        opened.second = std::move(copy);
    return opened;
}

SettingsCheck ChangeSettings(const std::function<void(QSettings&)>& change)
{
    const QString path = SettingsPath();
    // What cannot be read is said as such, whatever the lock would say.
    if (const SettingsCheck first = CheckSettingsFile(); !first) return first;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return WriteTrouble(path, QStringLiteral("its folder cannot be made"));
    // One game at a time reads, changes and writes it.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return WriteTrouble(path, lock.error() == QLockFile::LockFailedError
                                      ? QStringLiteral("another game holds it")
                                      : QStringLiteral("no lock beside it"));
    auto [check, copy] = OpenSettings();
    if (!check) return check;
    if (!copy) copy = std::make_unique<SettingsCopy>(QByteArray());  // a first file
    if (!copy->Made()) return WriteTrouble(path, QStringLiteral("no room for a copy"));
    change(copy->Settings());
    const std::optional<QByteArray> bytes = copy->Written();
    if (!bytes) return WriteTrouble(path, QStringLiteral("no room for a copy"));
    // A new file renamed over the old one (its target, for a link): whole
    // or not at all.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return WriteTrouble(path, out.errorString());
    if (out.write(*bytes) != bytes->size() || !out.commit())
        return WriteTrouble(path, out.errorString());
    return {};
}

QString TroubleText(SettingsTrouble trouble)
{
    const char* text = nullptr;
    switch (trouble) {
        case SettingsTrouble::None:
            return {};
        case SettingsTrouble::Folder:
            text = QT_TRANSLATE_NOOP("zz",
                                     "%1 est un dossier, pas un fichier de réglages : le jeu "
                                     "n'y touche pas, et tes choix ne seront pas gardés.");
            break;
        case SettingsTrouble::Unreadable:
            text = QT_TRANSLATE_NOOP("zz",
                                     "Le jeu ne peut pas lire %1 : il le laisse tel quel, et "
                                     "tes choix ne seront pas gardés.");
            break;
        case SettingsTrouble::NotSettings:
            text = QT_TRANSLATE_NOOP("zz",
                                     "%1 n'est pas un fichier de réglages que le jeu sait lire "
                                     ": il le laisse tel quel, et tes choix ne seront pas "
                                     "gardés.");
            break;
        case SettingsTrouble::DiskFull:
            text = QT_TRANSLATE_NOOP("zz",
                                     "Le disque où se trouve %1 est plein : tes choix servent "
                                     "jusqu'à ce que tu quittes le jeu, mais ne seront pas "
                                     "gardés.");
            break;
        case SettingsTrouble::Unwritable:
            text = QT_TRANSLATE_NOOP("zz",
                                     "Le jeu ne peut pas écrire %1 : tes choix servent "
                                     "jusqu'à ce que tu quittes le jeu, mais ne seront pas "
                                     "gardés.");
            break;
    }
    return QCoreApplication::translate("zz", text).arg(Shown(SettingsPath()));
}

std::string TroubleLine(const SettingsCheck& check)
{
    QString line = SettingsPath();
    const QString detail = check.detail.isEmpty() ? QString() : " (" + check.detail + ")";
    switch (check.trouble) {
        case SettingsTrouble::None:
            return {};
        case SettingsTrouble::Folder:
            line += " is a folder, not a settings file";
            break;
        case SettingsTrouble::Unreadable:
            line += " cannot be read" + detail;
            break;
        case SettingsTrouble::NotSettings:
            line += " is not a settings file the game can read" + detail;
            break;
        case SettingsTrouble::DiskFull:
            line += " cannot be written: the disk is full";
            break;
        case SettingsTrouble::Unwritable:
            line += " cannot be written" + detail;
            break;
    }
    if (check.trouble == SettingsTrouble::DiskFull || check.trouble == SettingsTrouble::Unwritable)
        line += "; it is left as it was, and the choices made now are not kept";
    else
        line +=
            "; it is left as it is: the usual keys and settings are used, and no choice is kept";
    return line.toStdString();
}

void TellTrouble(const SettingsCheck& check)
{
    // Once for a trouble that lasts: every later choice meets the same one.
    // A file found fine again ends it.
    static SettingsTrouble told = SettingsTrouble::None;
    const SettingsTrouble before = std::exchange(told, check.trouble);
    if (check || check.trouble == before) return;
    std::fprintf(stderr, "zigzard2: %s\n", TroubleLine(check).c_str());
}

}  // namespace zz
