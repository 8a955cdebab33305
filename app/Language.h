// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The one choice of language, made at start before anything is shown or
// printed: --language CODE first, then the user's languages in their order,
// the first one Zahlomat speaks, German where none is. The game's catalogue
// and Qt's own are always of the same language.
//
//   const app::Language language(argc, argv);
//   QCoreApplication core(argc, argv);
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
// if Zahlomat speaks it.
std::optional<QString> spokenLanguageOf(const QString& code);

// The first of the user's languages that Zahlomat speaks, else German.
QString firstSpokenLanguage(const QStringList& uiLanguages);

// The value of --language CODE or --language=CODE, the last one given.
std::optional<QString> languageOption(int argc, char** argv);

class Language {
public:
    // The option's language, else the system's first spoken one.
    Language(int argc, char** argv);
    Language(const std::optional<QString>& option, const QStringList& uiLanguages);

    const QString& code() const { return code_; }
    // The code given with --language that Zahlomat does not speak.
    const std::optional<QString>& unknownOption() const { return unknown_; }
    // Puts both catalogues into the application object that exists now.
    void install() const;

private:
    QString code_;
    std::optional<QString> unknown_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace app
