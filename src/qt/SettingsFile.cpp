#include "qt/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <cstdio>
#include <utility>

namespace zz {

namespace {

QSettings* NewSettings()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zigzard2"),
                         QStringLiteral("zigzard2"));
}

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

// Whether QSettings reads every line of these bytes. It keeps what it
// parsed of a file for the whole run, and parses a group only when it is
// read, so its status for the settings file itself would tell nothing
// reliable: a fresh copy, read whole, tells it all.
bool ParsesWhole(const QByteArray& bytes)
{
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/zigzard2-check-XXXXXX.ini"));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush()) return false;
    QSettings parsed(copy.fileName(), QSettings::IniFormat);
    parsed.allKeys();
    return parsed.status() == QSettings::NoError;
}

// The path as the player would type it: their home as "~".
QString Shown(const QString& path)
{
    const QString home = QDir::homePath();
    if (home.size() > 1 && path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + path.mid(home.size());
    return QDir::toNativeSeparators(path);
}

}  // namespace

QString SettingsPath()
{
    const std::unique_ptr<QSettings> settings(NewSettings());
    return settings->fileName();
}

SettingsCheck CheckSettingsFile()
{
    const QString path = SettingsPath();
    const QFileInfo info(path);
    if (!info.exists()) return {};  // a first start (a dangling link's target is made)
    if (info.isDir()) return {SettingsTrouble::Folder, {}};
    if (!info.isFile()) return {SettingsTrouble::NotSettings, QStringLiteral("not a plain file")};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {SettingsTrouble::Unreadable, file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {SettingsTrouble::Unreadable, file.errorString()};
    if (!LooksLikeText(bytes) || !ParsesWhole(bytes)) return {SettingsTrouble::NotSettings, {}};
    return {};
}

std::unique_ptr<QSettings> OpenSettings() { return std::unique_ptr<QSettings>(NewSettings()); }

SettingsCheck ChangeSettings(const std::function<void(QSettings&)>& change)
{
    const SettingsCheck check = CheckSettingsFile();
    if (!check) return check;
    const std::unique_ptr<QSettings> settings(NewSettings());
    change(*settings);
    // The default: a new file renamed over the old one, or nothing at all.
    settings->setAtomicSyncRequired(true);
    settings->sync();
    if (settings->status() == QSettings::NoError) return {};
    const QFileInfo info(settings->fileName());
    const QStorageInfo disk(info.absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < 4096) return {SettingsTrouble::DiskFull, {}};
    const QFileInfo folder(info.absolutePath());
    return {SettingsTrouble::Unwritable, folder.exists() && !folder.isWritable()
                                             ? QStringLiteral("its folder is write-protected")
                                             : QString()};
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
