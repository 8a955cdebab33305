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
