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
const QString kEnglish = QStringLiteral("en");
const QString kCatalogueDir = QStringLiteral(":/i18n");
QString current = kFrench;

// "en-US", "en_GB.UTF-8", "de@euro": the language alone, in lower case.
QString LanguageOf(const QString& name)
{
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    return name.left(end).toLower();
}

// "pt-BR", "pt_BR.UTF-8": the language and its country as catalogues are
// named ("pt_BR"); the language alone where no country follows.
QString LanguageAndCountryOf(const QString& name)
{
    const QString language = LanguageOf(name);
    qsizetype end = language.size() + 1;
    if (end >= name.size() ||
        (name[end - 1] != QLatin1Char('_') && name[end - 1] != QLatin1Char('-')))
        return language;
    const qsizetype start = end;
    while (end < name.size() && name[end].isLetter()) ++end;
    return language + QLatin1Char('_') + name.mid(start, end - start).toUpper();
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
        if (language == kFrench) return kFrench;
        const QString exact = LanguageAndCountryOf(name);
        if (catalogues.contains(exact)) return exact;
        if (catalogues.contains(language)) return language;
        // A Portuguese reader in Portugal reads the Brazilian catalogue far
        // better than French: a catalogue of the same language will do.
        for (const QString& catalogue : catalogues)
            if (LanguageOf(catalogue) == language) return catalogue;
    }
    // A desktop in a language the game does not speak reads English, as its
    // menu entry and its listing do; French where even that is missing.
    if (!uiLanguages.isEmpty() && catalogues.contains(kEnglish)) return kEnglish;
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
    // A catalogue that does not load is passed over for the next language
    // the player reads, and French in the end, rather than a mixture.
    QStringList catalogues = CatalogueLanguages();
    QString language = ChooseLanguage(uiLanguages, catalogues);
    while (language != kFrench) {
        auto* catalogue = new QTranslator(QCoreApplication::instance());
        if (catalogue->load(QStringLiteral("zigzard2_") + language, kCatalogueDir) &&
            !catalogue->isEmpty() && QCoreApplication::installTranslator(catalogue))
            break;
        delete catalogue;
        qCInfo(lcPlatform, "the %s catalogue does not load", qPrintable(language));
        catalogues.removeAll(language);
        language = ChooseLanguage(uiLanguages, catalogues);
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
    if (french.empty()) return {};
    // A counter's reading (digits, a sign, a decimal point) reads the same in
    // every language, and it changes at every tick: no catalogue to search.
    if (french.find_first_not_of("-0123456789.,") == std::string_view::npos)
        return QString::fromLatin1(french.data(), static_cast<qsizetype>(french.size()));
    const std::string source(french);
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
