#include "qt/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "platform/Texts.h"
#include "qt/AppSetup.h"
#include "qt/PlatformLog.h"

namespace zz {

namespace {
const QString kFrench = QStringLiteral("fr");
const QString kCatalogueDir = QStringLiteral(":/i18n");
QString current = kFrench;

// "en-US", "en_GB.UTF-8", "de@euro": the language alone, in lower case.
QString LanguageOf(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    return name.left(end).toLower();
}

QString Translate(const std::string& source)
{
    return QCoreApplication::translate(kTextContext, source.c_str());
}
}  // namespace

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogues)
{
    for (const QString& name : uiLanguages) {
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) return kFrench;
        const QString language = LanguageOf(name);
        if (language == kFrench || catalogues.contains(language)) return language;
    }
    return kFrench;
}

QStringList CatalogueLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(kCatalogueDir).entryList({QStringLiteral("zigzard2_*.qm")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(9, file.size() - 9 - 3);  // between "zigzard2_" and ".qm"
    return languages;
}

QString InstallLanguage(const QStringList& uiLanguages)
{
    QString language = ChooseLanguage(uiLanguages, CatalogueLanguages());
    if (language != kFrench) {
        auto* catalogue = new QTranslator(QCoreApplication::instance());
        if (catalogue->load(QStringLiteral("zigzard2_") + language, kCatalogueDir)) {
            QCoreApplication::installTranslator(catalogue);
        } else {
            delete catalogue;
            language = kFrench;  // French rather than a mixture
        }
    }
    LoadQtTranslations(QLocale(language));
    current = language;
    qCInfo(lcPlatform, "language %s (UI languages %s)", qPrintable(language),
           qPrintable(uiLanguages.join(QLatin1Char(' '))));
    return language;
}

QString CurrentLanguage() { return current; }

QString GameText(std::string_view french)
{
    const std::string source(french);
    if (source.empty()) return {};
    const QString text = Translate(source);
    if (text != QString::fromStdString(source)) return text;
    for (const std::string_view pattern : kNumberedTexts) {
        const std::size_t at = pattern.find("%1");
        const std::string_view head = pattern.substr(0, at), tail = pattern.substr(at + 2);
        if (french.size() <= head.size() + tail.size() || !french.starts_with(head) ||
            !french.ends_with(tail))
            continue;
        const std::string_view number =
            french.substr(head.size(), french.size() - head.size() - tail.size());
        const bool digits = number.find_first_not_of("-0123456789") == std::string_view::npos;
        if (digits)
            return Translate(std::string(pattern))
                .arg(QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())));
    }
    return text;
}

QString YesText() { return QCoreApplication::translate("zz", "&Oui"); }
QString NoText() { return QCoreApplication::translate("zz", "&Non"); }
QString OkText() { return QCoreApplication::translate("zz", "OK"); }

}  // namespace zz
