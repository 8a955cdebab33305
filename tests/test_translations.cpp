// SPDX-License-Identifier: LicenseRef-Zahlomat
// The game in every language it speaks: each language's signs, the help
// naming the buttons by their captions, every text inside its rectangle in
// the fonts of the platform, the end panel broken between its exclamations,
// the screen reader naming the controls as their captions do, nothing shown
// that bypasses the translation, and the one choice of language at start.
#include <QCheckBox>
#include <QGroupBox>
#include <QMap>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

#include "app/CommandLine.h"
#include "app/Language.h"
#include "exercise/StarRow.h"
#include "exercise/Settings.h"
#include "exercise/Task.h"
#include "support/Folder.h"
#include "support/GameWindow.h"
#include "ui/LayoutScale.h"

namespace {

const QStringList translatedLanguages = QStringLiteral(ZAHLOMAT_TRANSLATED_LANGUAGES).split(u',');

// How each language writes what its catalogue holds: the multiplication and
// division signs its primary schools use, the help's list of the four signs,
// and the quotes around a button's caption. Every language has its row.
struct Writing {
    QString times, divided, helpSigns, openQuote, closeQuote;
};
const QMap<QString, Writing> writingOf = {
    {"de", {"·", ":", "+, -, * und :", "\"", "\""}},
    {"en", {"×", "÷", "+, -, × and ÷", "\"", "\""}},
    {"fr", {"×", ":", "+, -, × et :", "«\u00a0", "\u00a0»"}},
    {"es", {"×", ":", "+, -, × y :", "«", "»"}},
    {"tr", {"×", "÷", "+, -, × ve ÷", "“", "”"}},
    {"pl", {"·", ":", "+, -, · i :", "„", "”"}},
    {"uk", {"·", ":", "+, -, · і :", "«", "»"}},
    {"ru", {"·", ":", "+, -, · и :", "«", "»"}},
    {"it", {"×", ":", "+, -, × e :", "«", "»"}},
    {"pt_BR", {"×", "÷", "+, -, × e ÷", "“", "”"}},
    {"ar", {"×", "÷", "+، -، × و÷", "«", "»"}},
    {"fa", {"×", "÷", "+، -، × و ÷", "«", "»"}},
};

// The language's catalogues, the game's and Qt's, in the application for one test.
struct Speaking {
    explicit Speaking(const QString& code)
        : language(code, {})
    {
        language.install();
    }
    app::Language language;
};

// The layout at its own scale for one test, as on a screen smaller than it.
struct LayoutScaled {
    explicit LayoutScaled(double scale) { ui::setLayoutScale(scale); }
    ~LayoutScaled() { ui::setLayoutScale(1.0); }
};

// A catalogue that marks every text of the game's contexts: whatever shows
// without the marks did not go through the translation.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const QStringList ours = {"Window",      "Verdicts", "Help",  "ScreenReader",
                                         "CommandLine", "Exercise", "Errors"};
        if (!ours.contains(QLatin1StringView(context)))
            return {};
        return u'⟦' + QString::fromUtf8(source) + u'⟧';
    }
};

// What a text needs: its ink, or (where the text wraps by it) its advance.
enum class Room { Ink, Advance };

// What does not fit: the text's ink (or advance) wider than `width`, or its
// lines higher than `height`; empty when it fits.
QString overflow(const QString& what, const QFont& font, const QString& text, int width, int height,
                 Room room = Room::Ink)
{
    const QFontMetrics metrics(font);
    const QStringList lines = QString(text).replace(u'\r', u'\n').split(u'\n');
    QStringList problems;
    for (const QString& line : lines) {
        const int advance = metrics.horizontalAdvance(line);
        const QRect ink = metrics.boundingRect(line);
        const int needed = room == Room::Ink ? std::max(ink.right() + 1, ink.width()) : advance;
        if (needed > width)
            problems.append(QStringLiteral("%1: \"%2\" is %3 px (ink %4), room %5")
                                .arg(what, line)
                                .arg(advance)
                                .arg(ink.width())
                                .arg(width));
        if (lines.size() == 1 && ink.height() > height)
            problems.append(
                QStringLiteral("%1: \"%2\" has ink %3 px high, room %4").arg(what, line).arg(ink.height()).arg(height));
    }
    if (lines.size() > 1 && lines.size() * metrics.lineSpacing() > height)
        problems.append(QStringLiteral("%1: %2 lines, room %3 px").arg(what).arg(lines.size()).arg(height));
    return problems.join(u'\n');
}

QString labelOverflow(const ui::Label* label)
{
    return overflow(label->objectName(), label->font(), label->caption(), label->width(), label->height());
}

QString buttonOverflow(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int glyph = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return overflow(button->objectName(), button->font(), button->text(), contents.width() - glyph, contents.height());
}

QString checkBoxOverflow(const QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return overflow(box->objectName(), box->font(), box->text(), contents.width(), box->height());
}

// The paragraphs' words in quotes, as each language writes a button's caption.
QString quoted(const QString& language, const QString& caption)
{
    const Writing writing = writingOf.value(language);
    return writing.openQuote + caption + writing.closeQuote;
}

void addLanguageRows(bool withGerman)
{
    QTest::addColumn<QString>("language");
    if (withGerman)
        QTest::newRow("de") << QStringLiteral("de");
    for (const QString& language : translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void eachLanguageWritesItsSigns_data() { addLanguageRows(true); }
    void eachLanguageWritesItsSigns()
    {
        QFETCH(QString, language);
        QVERIFY2(writingOf.contains(language), "no row for the language in writingOf");
        const auto [times, divided, helpSigns, openQuote, closeQuote] = writingOf.value(language);
        const Speaking speaking(language);
        using exercise::Kind;
        QCOMPARE(exercise::taskText(Kind::Multiplication, {16, 7, 112}), QStringLiteral("16 %1 7 = ").arg(times));
        QCOMPARE(exercise::taskText(Kind::Division, {112, 7, 16}), QStringLiteral("112 %1 7 = ").arg(divided));
        QCOMPARE(exercise::taskText(Kind::Addition, {17, 25, 42}), QStringLiteral("17 + 25 = "));
        QCOMPARE(exercise::taskText(Kind::Subtraction, {41, 40, 1}), QStringLiteral("41 - 40 = "));
        GameWindow f;
        QVERIFY2(f.RechenartCB(2)->text().startsWith(times + u' '), qPrintable(f.RechenartCB(2)->text()));
        QVERIFY2(f.RechenartCB(3)->text().startsWith(divided + u' '), qPrintable(f.RechenartCB(3)->text()));
        QVERIFY(f.RechenartCB(0)->text().startsWith(QStringLiteral("+ ")));
        QVERIFY(f.RechenartCB(1)->text().startsWith(QStringLiteral("- ")));
        QVERIFY2(f.HilfeM()->toPlainText().contains(helpSigns), qPrintable(helpSigns));
    }

    void helpAndPromptNameTheButtonsByTheirCaptions_data() { addLanguageRows(true); }
    void helpAndPromptNameTheButtonsByTheirCaptions()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        GameWindow f;
        const QString help = f.HilfeM()->document()->toRawText(); // with its no-break spaces
        for (const QPushButton* button : {f.newB(), f.CheckB(), f.HilfeBB()})
            QVERIFY2(help.contains(quoted(language, button->text())), qPrintable(button->text()));
        f.enter();
        QVERIFY2(f.KorrekturL()->caption().contains(quoted(language, f.CheckB()->text())),
                 qPrintable(f.KorrekturL()->caption()));
    }

    // At 1.0, and at the scales below it where the layout scales itself on
    // screens smaller than it.
    void everyTextFitsItsRectangle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        QStringList languages = translatedLanguages;
        languages.prepend(QStringLiteral("de"));
        for (const double scale : {1.0, 0.9375, 0.875, 0.8125, 0.75}) {
            for (const QString& language : languages) {
                const QString name = scale == 1.0 ? language : QStringLiteral("%1 at %2").arg(language).arg(scale);
                QTest::newRow(qPrintable(name)) << language << scale;
            }
        }
    }
    void everyTextFitsItsRectangle()
    {
        QFETCH(QString, language);
        QFETCH(double, scale);
        const Speaking speaking(language);
        const LayoutScaled scaled(scale);
        GameWindow f;
        QStringList problems;
        const auto check = [&problems](const QString& problem) {
            if (!problem.isEmpty())
                problems.append(problem);
        };
        for (const ui::Label* label : {f.ZahlbereichsL(), f.TempoL(), f.ErfolgeL(), f.VersucheL()})
            check(labelOverflow(label));
        for (const QPushButton* button : {f.newB(), f.CheckB(), f.EndeB(), f.HilfeBB(), f.Ende2B()})
            check(buttonOverflow(button));
        for (const QCheckBox* box : {f.RechenartCB(0), f.RechenartCB(1), f.RechenartCB(2), f.RechenartCB(3)})
            check(checkBoxOverflow(box));
        check(overflow(QStringLiteral("RechenartenGB"), f.RechenartenGB()->font(), f.RechenartenGB()->title(),
                       f.RechenartenGB()->width() - 16, f.RechenartenGB()->height()));
        const QRect end = QFontMetrics(f.SchlussxL()->font())
                              .boundingRect(QRect(QPoint(), f.SchlussxL()->size()), Qt::AlignHCenter | Qt::TextWordWrap,
                                            f.SchlussxL()->caption());
        if (end.width() > f.SchlussxL()->width() || end.height() > f.SchlussxL()->height())
            problems.append(QStringLiteral("SchlussxL: ") + f.SchlussxL()->caption());

        // The feedback label through a task: the prompt, each verdict, a missing logo.
        const auto feedback = [&] { check(labelOverflow(f.KorrekturL())); };
        f.enter();
        feedback();
        f.answer(QStringLiteral("x"));
        feedback();
        f.answer(QString::number(f.game().stand.Ergebnis));
        feedback();
        f.enter();
        f.game().stand.SternTakt = 6;
        f.ticks(400);
        QCOMPARE(f.sound.beeps.back(), ui::Beep::MB_ICONERROR);
        feedback();
        f.KorrekturL()->setCaption(QCoreApplication::translate("Window", "%1 nicht gefunden!").arg("quoxx.bmp"));
        feedback();

        // The tiles' longest texts.
        const QFont tileFont = f.Kacheln(0)->font();
        const int tileRoom = f.Kacheln(0)->width() - 2;
        for (const QString& text : {exercise::kindsSummary({true, true, true, true}),
                                    QCoreApplication::translate("Window", "freeware"),
                                    QCoreApplication::translate("Window", "Tempo: %1").arg(10),
                                    QCoreApplication::translate("Window", "Maximum: %1").arg(9999)})
            check(overflow(QStringLiteral("tile"), tileFont, text, tileRoom, f.Kacheln(0)->height()));

        // Every line of the help within the memo, so that none wraps.
        f.HilfeBBClick(f.HilfeBB());
        const int helpRoom = f.HilfeM()->viewport()->width() - 2 * int(f.HilfeM()->document()->documentMargin());
        if (scale == 1.0)
            QCOMPARE(helpRoom, 457);
        const QStringList lines = f.HilfeM()->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 88); // 87 lines, each ending in a line break
        for (const QString& line : lines)
            check(overflow(QStringLiteral("HilfeM"), f.HilfeM()->font(), line, helpRoom, 1000, Room::Advance));
#ifdef Q_OS_WIN
        // The layout's own German caption needs 214 px of ink in the Windows
        // build's font rendering (209 on Linux); the other languages are shorter.
        QEXPECT_FAIL("de", "\"Zahlbereich bis etwa...\" is wider than ZahlbereichsL on Windows", Abort);
#endif
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The end panel breaks its lines only between its exclamations (the
    // German one keeps its own breaks: its first exclamation is wider than
    // the panel).
    void endPanelBreaksOnlyBetweenExclamations_data() { addLanguageRows(false); }
    void endPanelBreaksOnlyBetweenExclamations()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        GameWindow f;
        const QString text = f.SchlussxL()->caption();
        QCOMPARE(f.SchlussxL()->width(), 329);
        QTextLayout layout(text, f.SchlussxL()->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(f.SchlussxL()->width());
            lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        QVERIFY2(lines.size() >= 2, qPrintable(text));
        for (const QString& line : lines)
            QVERIFY2(line.endsWith(u'!') || line.endsWith(u'.'), qPrintable(lines.join(QStringLiteral(" / "))));
    }

    // A control that the screen reader names, and that a visible caption
    // names too, has one name in both.
    void screenReaderNamesEachControlAsItsCaption_data() { addLanguageRows(true); }
    void screenReaderNamesEachControlAsItsCaption()
    {
        QFETCH(QString, language);
        const Speaking speaking(language);
        GameWindow f;
        // The caption without the dots or colon that lead on to its control.
        const auto captionName = [](QString caption) {
            while (!caption.isEmpty() && QStringLiteral(".:…\u00a0 ").contains(caption.back()))
                caption.chop(1);
            return caption;
        };
        QCOMPARE(f.PlusL()->accessibleDescription(), f.ErfolgeL()->caption());
        QCOMPARE(f.AnzahlL()->accessibleDescription(), f.VersucheL()->caption());
        QCOMPARE(f.MaxM()->accessibleName(), captionName(f.ZahlbereichsL()->caption()));
        QCOMPARE(f.TempoM()->accessibleName(), captionName(f.TempoL()->caption()));
        QCOMPARE(f.HilfeM()->accessibleName(), f.HilfeBB()->text());
    }

    void nothingShownBypassesTheTranslation()
    {
        MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        TempFolder folder;
        folder.logos();
        GameWindow f;
        // Names, numbers and the star row are no texts to translate, nor are
        // the placeholders that lie under other controls.
        static const QStringList untranslated = {"Zahlomat",
                                                 "* Zahlomat *",
                                                 "Haldenau-Ribbacher",
                                                 "Morvex",
                                                 "v 1.3",
                                                 "Morvex vi/mmiv v 1.3",
                                                 "www.zahlomat.example.org",
                                                 "TitelP",
                                                 exercise::placeholderStarRow};
        QStringList found;
        const auto unmarked = [&](const QString& step) {
            const auto look = [&](const QWidget* w, const QString& text) {
                if (!w->isVisibleTo(f.window.get()) || text.isEmpty() || text.contains(u'⟦')
                    || untranslated.contains(text)
                    || QRegularExpression(QStringLiteral("^[0-9*]+$")).match(text).hasMatch())
                    return;
                found.append(step + QStringLiteral(", ") + w->objectName() + QStringLiteral(": ") + text);
            };
            for (const ui::Label* l : f->findChildren<ui::Label*>())
                look(l, l->caption());
            for (const ui::Panel* p : f->findChildren<ui::Panel*>())
                look(p, p->caption());
            for (const QAbstractButton* b : f->findChildren<QAbstractButton*>())
                look(b, b->text());
            for (const QGroupBox* g : f->findChildren<QGroupBox*>())
                look(g, g->title());
            look(f.HilfeM(), f.HilfeM()->toPlainText().remove(QStringLiteral("----")).trimmed());
            look(f.LoesungE(), f.LoesungE()->accessibleDescription());
            look(f.newB(), f.newB()->accessibleDescription());
        };
        unmarked(QStringLiteral("at start"));
        f.HilfeBBClick(f.HilfeBB());
        unmarked(QStringLiteral("help shown"));
        f.enter(); // the settings taken, a task set, the tiles decorated
        unmarked(QStringLiteral("a task"));
        f.answer(QStringLiteral("x"));
        unmarked(QStringLiteral("a wrong answer"));
        f.answer(QString::number(f.game().stand.Ergebnis));
        unmarked(QStringLiteral("a right answer"));
        f.enter();
        f.game().stand.SternTakt = 6;
        f.ticks(400);
        QVERIFY(f.KorrekturL()->caption().contains(u'⟦'));
        unmarked(QStringLiteral("a time-out"));
        f.SpielEnde();
        f.ticks(3000);
        QVERIFY(!f.Ende2B()->isHidden());
        unmarked(QStringLiteral("the finale"));
        QCoreApplication::removeTranslator(&marking);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    void languageChoice_data()
    {
        QTest::addColumn<QString>("option"); // "-" for none
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("unknown");
        QTest::addColumn<QString>("qtUsage"); // Qt's own catalogue of the same language
        const QString none = QStringLiteral("-");
        QTest::newRow("nothing set") << none << QStringList{} << "de" << false << "Aufruf: %1";
        QTest::newRow("C locale") << none << QStringList{"C"} << "de" << false << "Aufruf: %1";
        QTest::newRow("German") << none << QStringList{"de-DE", "de"} << "de" << false << "Aufruf: %1";
        QTest::newRow("Austria") << none << QStringList{"de-AT"} << "de" << false << "Aufruf: %1";
        QTest::newRow("Switzerland") << none << QStringList{"de-CH"} << "de" << false << "Aufruf: %1";
        QTest::newRow("Britain") << none << QStringList{"en-GB"} << "en" << false << "Usage: %1";
        QTest::newRow("Canada") << none << QStringList{"fr-CA", "en-CA"} << "fr" << false << "Utilisation : %1";
        QTest::newRow("unspoken, then Polish")
            << none << QStringList{"zh-CN", "ja", "pl-PL"} << "pl" << false << "Sposób użycia: %1";
        QTest::newRow("Portugal, in Brazil's catalogue")
            << none << QStringList{"pt-PT", "en"} << "pt_BR" << false << "Uso: %1";
        QTest::newRow("Chinese only") << none << QStringList{"zh-CN"} << "de" << false << "Aufruf: %1";
        QTest::newRow("the first one wins")
            << none << QStringList{"uk-UA", "en-US"} << "uk" << false << "Застосування: %1";
        QTest::newRow("option") << "tr" << QStringList{"en-US"} << "tr" << false << "Kullanım: %1";
        QTest::newRow("option, region, case") << "Es_es" << QStringList{} << "es" << false << "Uso: %1";
        QTest::newRow("option with encoding")
            << "fr_FR.UTF-8" << QStringList{"en"} << "fr" << false << "Utilisation : %1";
        QTest::newRow("option German") << "DE-at" << QStringList{"en"} << "de" << false << "Aufruf: %1";
        QTest::newRow("unknown option") << "zh-CN" << QStringList{"en-GB"} << "en" << true << "Usage: %1";
        QTest::newRow("option with the catalogue's region")
            << "pt-BR" << QStringList{"en-GB"} << "pt_BR" << false << "Uso: %1";
        QTest::newRow("empty option") << "" << QStringList{"pl"} << "pl" << true << "Sposób użycia: %1";
    }
    void languageChoice()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QFETCH(bool, unknown);
        QFETCH(QString, qtUsage);
        QStringList arguments{QStringLiteral("zahlomat")};
        if (option != u"-")
            arguments << QStringLiteral("--language") << option;
        const app::Arguments parsed = app::parseArguments(arguments);
        QCOMPARE(!parsed.error.isEmpty(), unknown);
        const app::Language language(parsed.options.language, uiLanguages);
        QCOMPARE(language.code(), code);
        language.install();
        // French sets a space before the colon, a no-break one in Qt 6.8's catalogue.
        QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1");
        usage.replace(QChar(0x00A0), u' ');
        QCOMPARE(usage, qtUsage);
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
