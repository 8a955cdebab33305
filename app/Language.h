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

#include "runtime/Digits.h"

namespace app {

// The languages Zahlomat speaks, German (the source) first: those whose
// catalogues the build compiles in.
const QStringList& spokenLanguages();

// The language of a code such as "fr", "fr-CA", "FR_ca" or "de_AT.UTF-8@euro",
// if Zahlomat speaks it: the catalogue of that region, else the one of that
// language ("pt_PT" and "pt" choose "pt_BR").
std::optional<QString> spokenLanguageOf(const QString& code);
std::optional<QString> spokenLanguageOf(const QString& code, const QStringList& spoken);

// The first of the user's languages that Zahlomat speaks, as the user
// names it ("ar_MA", region and all), else German.
QString firstSpokenCode(const QStringList& uiLanguages);

// The digits the schools of a language and region write: Arabic-Indic for
// Arabic, but 0-9 in the Maghreb (ar_MA, ar_DZ, ar_TN); Persian for Persian;
// 0-9 for every other language.
runtime::Digits digitsOf(const QString& code);

// The digits of the language installed last (0-9 before any), in which the
// window shows its numbers.
runtime::Digits shownDigits();

class Language {
public:
    // The language chosen (a code of one Zahlomat speaks, its region
    // choosing the digits), else the user's first spoken one.
    Language(const std::optional<QString>& chosen, const QStringList& uiLanguages);
    // The language installed stays so when it moves; the last one
    // installed, when it ends, leaves the application left to right in 0-9.
    Language(Language&& other) noexcept;
    ~Language();

    const QString& code() const { return code_; }
    // Puts both catalogues into the application object that exists now, and
    // sets its layout direction, the faces' letters and the digits shown.
    void install() const;

private:
    bool rightToLeft() const;

    QString code_;
    runtime::Digits digits_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace app
