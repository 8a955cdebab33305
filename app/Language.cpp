// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/Language.h"

#include <QCoreApplication>
#include <algorithm>

namespace app {

const QStringList& spokenLanguages()
{
    static const QStringList languages = QStringLiteral(ZAHLOMAT_SPOKEN_LANGUAGES).split(u',');
    return languages;
}

std::optional<QString> spokenLanguageOf(const QString& code, const QStringList& spoken)
{
    // "de_AT.UTF-8@euro", "de-at" and "pt-BR" alike: the language, then its
    // region, before the encoding and the modifier.
    QString asked = code.trimmed().toLower();
    asked.truncate(std::find_if(asked.cbegin(), asked.cend(), [](QChar c) { return c == u'.' || c == u'@'; }) -
                   asked.cbegin());
    asked.replace(u'-', u'_');
    const QString language = asked.section(u'_', 0, 0);
    if (language.isEmpty())
        return std::nullopt;
    // The catalogue of that region, else the one of that language: "pt_PT"
    // is spoken in Brazil's catalogue, "de_AT" in German.
    for (const QString& candidate : spoken)
        if (candidate.toLower() == asked)
            return candidate;
    for (const QString& candidate : spoken)
        if (candidate.section(u'_', 0, 0) == language)
            return candidate;
    return std::nullopt;
}

std::optional<QString> spokenLanguageOf(const QString& code)
{
    return spokenLanguageOf(code, spokenLanguages());
}

QString firstSpokenLanguage(const QStringList& uiLanguages)
{
    for (const QString& candidate : uiLanguages)
        if (const auto language = spokenLanguageOf(candidate))
            return *language;
    return spokenLanguages().front();
}

Language::Language(const std::optional<QString>& chosen, const QStringList& uiLanguages)
    : code_(chosen.value_or(firstSpokenLanguage(uiLanguages)))
{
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
