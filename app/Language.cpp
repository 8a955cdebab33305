// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "app/Language.h"

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>

#include "ui/Look.h"

namespace app {
namespace {

// "de_AT.UTF-8@euro", "de-at" and "pt-BR" alike: the language, then its
// region, before the encoding and the modifier.
QString languageAndRegion(const QString& code)
{
    QString asked = code.trimmed().toLower();
    asked.truncate(std::find_if(asked.cbegin(), asked.cend(), [](QChar c) { return c == u'.' || c == u'@'; }) -
                   asked.cbegin());
    asked.replace(u'-', u'_');
    return asked;
}

const Language* installed = nullptr;
runtime::Digits digitsInstalled = runtime::Digits::western;

} // namespace

const QStringList& spokenLanguages()
{
    static const QStringList languages = QStringLiteral(ZAHLOMAT_SPOKEN_LANGUAGES).split(u',');
    return languages;
}

std::optional<QString> spokenLanguageOf(const QString& code, const QStringList& spoken)
{
    const QString asked = languageAndRegion(code);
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

QString firstSpokenCode(const QStringList& uiLanguages)
{
    for (const QString& candidate : uiLanguages)
        if (spokenLanguageOf(candidate))
            return candidate;
    return spokenLanguages().front();
}

runtime::Digits digitsOf(const QString& code)
{
    // The locale data's own digits of the region: the Maghreb's Arabic
    // writes 0-9, the Mashriq's its Arabic-Indic digits.
    switch (QLocale(languageAndRegion(code)).zeroDigit().front().unicode()) {
    case u'\u0660':
        return runtime::Digits::arabicIndic;
    case u'\u06F0':
        return runtime::Digits::persian;
    default:
        return runtime::Digits::western;
    }
}

runtime::Digits shownDigits()
{
    return digitsInstalled;
}

Language::Language(const std::optional<QString>& chosen, const QStringList& uiLanguages)
{
    const QString asked = chosen.value_or(firstSpokenCode(uiLanguages));
    code_ = spokenLanguageOf(asked).value_or(spokenLanguages().front());
    digits_ = digitsOf(asked);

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

Language::Language(Language&& other) noexcept
    : code_(std::move(other.code_))
    , digits_(other.digits_)
    , game_(std::move(other.game_))
    , qt_(std::move(other.qt_))
{
    if (installed == &other)
        installed = this;
}

Language::~Language()
{
    if (installed != this)
        return;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ui::useArabicScript(false);
    digitsInstalled = runtime::Digits::western;
    installed = nullptr;
}

bool Language::rightToLeft() const
{
    return QLocale(code_).textDirection() == Qt::RightToLeft;
}

void Language::install() const
{
    for (QTranslator* translator : {qt_.get(), game_.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
    // Set, not left to Qt's catalogue: the window mirrors by this direction.
    // The command line's own application object has no layout.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    ui::useArabicScript(QLocale(code_).script() == QLocale::ArabicScript);
    digitsInstalled = digits_;
    installed = this;
}

} // namespace app
