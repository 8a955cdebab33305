// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cstring>

namespace app {

const QStringList& spokenLanguages()
{
    static const QStringList languages = QStringLiteral(ZAHLOMAT_SPOKEN_LANGUAGES).split(u',');
    return languages;
}

std::optional<QString> spokenLanguageOf(const QString& code)
{
    // "de_AT.UTF-8@euro" and "de-at" alike: the language is what stands before
    // the region, the encoding and the modifier.
    QString language = code.trimmed().toLower();
    const auto end = std::find_if(language.cbegin(), language.cend(),
                                  [](QChar c) { return QStringView(u"-_.@").contains(c); });
    language.truncate(end - language.cbegin());
    if (spokenLanguages().contains(language))
        return language;
    return std::nullopt;
}

QString firstSpokenLanguage(const QStringList& uiLanguages)
{
    for (const QString& candidate : uiLanguages)
        if (const auto language = spokenLanguageOf(candidate))
            return *language;
    return spokenLanguages().front();
}

std::optional<QString> languageOption(int argc, char** argv)
{
    static constexpr char name[] = "--language";
    std::optional<QString> value;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            break;
        if (std::strcmp(argument, name) == 0 && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[++i]);
        else if (std::strncmp(argument, name, sizeof name - 1) == 0 && argument[sizeof name - 1] == '=')
            value = QString::fromLocal8Bit(argument + sizeof name);
    }
    return value;
}

Language::Language(int argc, char** argv)
    : Language(languageOption(argc, argv), QLocale::system().uiLanguages())
{
}

Language::Language(const std::optional<QString>& option, const QStringList& uiLanguages)
    : code_(firstSpokenLanguage(uiLanguages))
{
    if (option) {
        if (const auto language = spokenLanguageOf(*option))
            code_ = *language;
        else
            unknown_ = *option;
    }
    // German is the source: only Qt's own texts need a catalogue.
    if (code_ != spokenLanguages().front()) {
        game_ = std::make_unique<QTranslator>();
        if (!game_->load(QStringLiteral(":/i18n/zahlomat_%1.qm").arg(code_)))
            game_.reset();
    }
    qt_ = std::make_unique<QTranslator>();
    if (!qt_->load(QStringLiteral(":/i18n/qtbase_%1.qm").arg(code_)))
        qt_.reset();
}

void Language::install() const
{
    for (QTranslator* translator : {qt_.get(), game_.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}

} // namespace app
