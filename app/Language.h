// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The one choice of language, made at start before anything is shown or
// printed: the one the command line names first, then the user's languages
// in their order, the first one Zahlomat speaks, German where none is. The
// game's catalogue and Qt's own are always of the same language.
//
//   const app::Language language(options.language, QLocale::system().uiLanguages());
//   language.install();           // again for every application object
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <optional>

namespace app {

// The languages Zahlomat speaks, German (the source) first: those whose
// catalogues the build compiles in.
const QStringList& spokenLanguages();

// The language of a code such as "fr", "fr-CA", "FR_ca" or "de_AT.UTF-8@euro",
// if Zahlomat speaks it: the catalogue of that region, else the one of that
// language ("pt_PT" and "pt" choose "pt_BR").
std::optional<QString> spokenLanguageOf(const QString& code);
std::optional<QString> spokenLanguageOf(const QString& code, const QStringList& spoken);

// The first of the user's languages that Zahlomat speaks, else German.
QString firstSpokenLanguage(const QStringList& uiLanguages);

class Language {
public:
    // The language chosen, one Zahlomat speaks, else the user's first spoken one.
    Language(const std::optional<QString>& chosen, const QStringList& uiLanguages);

    const QString& code() const { return code_; }
    // Puts both catalogues into the application object that exists now.
    void install() const;

private:
    QString code_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace app
