// SPDX-License-Identifier: LicenseRef-Zahlomat
// The one parse of the command line: what the arguments ask, Qt's own
// options passed over, and why wrong ones are wrong.
#include <QTest>

#include "app/CommandLine.h"
#include "app/Language.h"

// Feeds argument lists to parseArguments() and compares the folder, language, dialog choice and
// request it returns, or a part of its error message. Two more tests cover what follows from a
// language code: which catalogue spokenLanguageOf() picks for it and which digits digitsOf()
// chooses. The command line test also runs its parsed language through spokenLanguageOf(), so
// those rows depend on both functions. The macro makes app::Request a type that a data column can
// hold.
Q_DECLARE_METATYPE(app::Request)

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void argumentsParsedOnce_data()
    {
        QTest::addColumn<QStringList>("arguments"); // after the program's name
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("language"); // "-" for none
        QTest::addColumn<bool>("chooseFolder");
        QTest::addColumn<app::Request>("request");
        QTest::addColumn<QString>("error"); // a part of the message; empty for none
        using app::Request;
        // A dash keeps "no language given" apart from an empty code, which has a row of its own.
        const QString none = QStringLiteral("-");
        QTest::newRow("nothing") << QStringList{} << "" << none << false << Request::Play << "";
        QTest::newRow("a folder") << QStringList{"Ferien 2026"} << "Ferien 2026" << none << false << Request::Play
                                  << "";
        QTest::newRow("language, then folder")
            << QStringList{"--language", "fr", "Ordner"} << "Ordner" << "fr" << false << Request::Play << "";
        QTest::newRow("language joined") << QStringList{"--language=uk"} << "" << "uk" << false << Request::Play << "";
        QTest::newRow("language with region and case")
            << QStringList{"--language", "Es_es"} << "" << "es" << false << Request::Play << "";
        // A repeated option is no error; the later value replaces the earlier one, in either
        // spelling.
        QTest::newRow("the last language")
            << QStringList{"--language", "fr", "--language=tr"} << "" << "tr" << false << Request::Play << "";
        QTest::newRow("choose folder, starting in one")
            << QStringList{"--choose-folder", "Bilder"} << "Bilder" << none << true << Request::Play << "";
        // The parser must know which of Qt's options take a value. Otherwise "xcb" and "fusion"
        // would count as folders and the row would fail with more than one ORDNER.
        QTest::newRow("Qt's options with a value and without")
            << QStringList{"-platform", "xcb", "-style", "fusion", "-reverse", "Ordner"} << "Ordner" << none << false
            << Request::Play << "";
        // A joined value must not swallow the next argument, and Qt's options may also begin with
        // two dashes.
        QTest::newRow("Qt's option joined") << QStringList{"-style=fusion", "--qwindowtitle", "Rechnen", "Ordner"}
                                            << "Ordner" << none << false << Request::Play << "";
        QTest::newRow("help") << QStringList{"-h"} << "" << none << false << Request::Help << "";
        QTest::newRow("help in a language")
            << QStringList{"--language", "pl", "--help"} << "" << "pl" << false << Request::Help << "";
        QTest::newRow("help with Qt's options")
            << QStringList{"--help-all"} << "" << none << false << Request::HelpWithQtsOptions << "";
        QTest::newRow("version") << QStringList{"-v"} << "" << none << false << Request::Version << "";
        // Where an error is expected, the columns before it are only fillers: the test returns
        // before it compares them.
        QTest::newRow("unknown option") << QStringList{"--lost"} << "" << none << false << Request::Play
                                        << "Unknown option 'lost'.";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "" << none << false << Request::Play
                                              << "Unknown option 'x'.";
        QTest::newRow("language's value missing")
            << QStringList{"--language"} << "" << none << false << Request::Play << "Missing value after '--language'.";
        // The expected text breaks off after "en, ", so adding a language further down the list
        // does not break this row.
        QTest::newRow("unknown language") << QStringList{"--language", "zh-CN"} << "" << none << false << Request::Play
                                          << "unbekannte Sprache \"zh-CN\" (bekannt sind de, en, ";
        // With two mistakes on one line, the language is the one reported.
        QTest::newRow("unknown language before an unknown option")
            << QStringList{"--language", "xx", "--lost"} << "" << none << false << Request::Play
            << "unbekannte Sprache \"xx\"";
        // An empty value after "=" is an unknown language, unlike a missing value, which has its
        // own message.
        QTest::newRow("an empty language") << QStringList{"--language="} << "" << none << false << Request::Play
                                           << "unbekannte Sprache \"\"";
        QTest::newRow("two folders") << QStringList{"Ordner", "Bilder"} << "" << none << false << Request::Play
                                     << "nur ein ORDNER kann angegeben werden (siehe --help)";
        // After "--" even a known option's name is plain text, so a folder can be called
        // "--language".
        QTest::newRow("options end at --") << QStringList{"--", "--language"} << "--language" << none << false
                                           << Request::Play << "";
    }
    void argumentsParsedOnce()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        QFETCH(QString, language);
        QFETCH(bool, chooseFolder);
        QFETCH(app::Request, request);
        QFETCH(QString, error);
        // The parser expects the program's name first, as in argv. Without it the first real
        // argument would be taken for the name.
        arguments.prepend(QStringLiteral("zahlomat"));
        const app::Arguments parsed = app::parseArguments(arguments);
        // The two cases must stay apart: contains() is true for an empty text, so a row that
        // expects no error would accept any message.
        QVERIFY2(error.isEmpty() ? parsed.error.isEmpty() : parsed.error.contains(error), qPrintable(parsed.error));
        if (!error.isEmpty())
            return;
        QCOMPARE(parsed.options.folder, folder);
        // The optional is read only when it is set. The code is reduced to a catalogue's language
        // here, so "Es_es" compares as "es", whichever spelling the parser keeps.
        const auto spoken = parsed.options.language ? app::spokenLanguageOf(*parsed.options.language) : std::nullopt;
        QCOMPARE(spoken.value_or(QStringLiteral("-")), language);
        QCOMPARE(parsed.options.chooseFolder, chooseFolder);
        QCOMPARE(parsed.request, request);
    }

    // A code as --language, the locale or the browser gives it, against a
    // list of catalogues with and without a region.
    void languageOfACode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language"); // "-" for none
        QTest::newRow("the language") << "fr" << "fr";
        QTest::newRow("upper case, a region") << "FR_ca" << "fr";
        QTest::newRow("a locale's name") << "de_AT.UTF-8@euro" << "de";
        QTest::newRow("a browser's tag") << "en-GB" << "en";
        QTest::newRow("the catalogue's region") << "pt-BR" << "pt_BR";
        QTest::newRow("its region, as a locale writes it") << "pt_BR.UTF-8" << "pt_BR";
        // With no catalogue for Portugal, the one of the same language still serves, and so it
        // does for "pt" alone.
        QTest::newRow("another region of its language") << "pt_PT" << "pt_BR";
        QTest::newRow("the language alone") << "pt" << "pt_BR";
        QTest::newRow("blanks around") << " de " << "de";
        QTest::newRow("not spoken") << "zh-CN" << "-";
        // The language part must match as a whole: "p" begins "pt" but does not select it.
        QTest::newRow("a language's prefix") << "p" << "-";
        // A region without a language selects nothing, even though the list contains BR.
        QTest::newRow("a region alone") << "-BR" << "-";
        QTest::newRow("empty") << "" << "-";
    }
    void languageOfACode()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        // A list of its own keeps this test independent of the catalogues the program is built
        // with.
        const QStringList spoken{"de", "en", "fr", "pt_BR"};
        QCOMPARE(app::spokenLanguageOf(code, spoken).value_or(QStringLiteral("-")), language);
    }

    // The digits a code's schools write: its region's, as the locale data has them.
    void digitsOfACode_data()
    {
        using runtime::Digits;
        QTest::addColumn<QString>("code");
        QTest::addColumn<Digits>("digits");
        // Arabic without a region gets Arabic-Indic digits; Morocco, Algeria and Tunisia below are
        // exceptions, so the region has to be looked at before the language decides.
        QTest::newRow("Arabic") << "ar" << Digits::arabicIndic;
        QTest::newRow("Syria") << "ar_SY" << Digits::arabicIndic;
        QTest::newRow("Iraq, as a browser tags it") << "ar-IQ" << Digits::arabicIndic;
        // The encoding after the region must not hide it or change the result.
        QTest::newRow("Egypt, as a locale names it") << "ar_EG.UTF-8" << Digits::arabicIndic;
        QTest::newRow("Morocco") << "ar_MA" << Digits::western;
        QTest::newRow("Algeria") << "ar-DZ" << Digits::western;
        QTest::newRow("Tunisia") << "ar_TN" << Digits::western;
        QTest::newRow("Persian") << "fa" << Digits::persian;
        QTest::newRow("Afghanistan's Dari") << "fa_AF" << Digits::persian;
        QTest::newRow("German") << "de" << Digits::western;
        QTest::newRow("Russian") << "ru" << Digits::western;
    }
    void digitsOfACode()
    {
        QFETCH(QString, code);
        QFETCH(runtime::Digits, digits);
        QCOMPARE(app::digitsOf(code), digits);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
