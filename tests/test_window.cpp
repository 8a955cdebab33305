// SPDX-License-Identifier: LicenseRef-Zahlomat
// The window as it is created and activated: every control where the layout
// puts it, with its colours, fonts and states; the tab chain; the focus rules
// (Enter on buttons, ignored focus requests, the focus kept on a disabled
// button); spinners, memos and the one activation.
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "support/GameWindow.h"
#include "ui/Look.h"

using namespace ui::colors;

namespace {
// Wraps one key click in an event list, so that a data row can carry its keys as a value and the
// test can replay them later with simulate(). A click is a press followed by its release.
QTestEventList press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTestEventList keys;
    keys.addKeyClick(key, modifiers);
    return keys;
}

// The look of the row of coloursAndFonts_data on `c`.
void compareLook(QWidget* c)
{
    // QFETCH finds its column by name in the row now running, so this helper works only under a
    // test whose data function declares the columns of coloursAndFonts_data with the same types.
    QFETCH(QColor, background);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(QColor, ink);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    // findChild gives null for an unknown name, so this stands before the first use of `c`. A
    // failed check here leaves only this helper: the failure is recorded, but the calling test
    // runs on.
    QVERIFY(c);
    // An invalid QColor in the row means that no background is claimed for the control, as for
    // LoesungE or newB.
    if (background.isValid()) {
        // Qt paints a child's palette background only when the child fills itself; without this
        // flag the right colour could be set and the parent would still show through.
        QVERIFY(c->autoFillBackground());
        QCOMPARE(ui::color(c), background);
    }
    // QFontInfo describes the font that is really used after matching, not the one asked for. A
    // missing family that the system replaces therefore fails the comparison below.
    const QFontInfo font(c->font());
    // An empty family in the row, as for ZeitL, leaves the family unchecked.
    if (!family.isEmpty())
        QCOMPARE(font.family(), family);
    // Read from the requested font: pixelSize() gives -1 for a font set in points, so this also
    // demands that the size was set in pixels.
    QCOMPARE(c->font().pixelSize(), pixels);
    // A memo writes in its text colour; its frame keeps the system's.
    const bool memo = qobject_cast<QPlainTextEdit*>(c);
    QCOMPARE(memo ? c->palette().color(QPalette::Text) : ui::fontColor(c), ink);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
}
} // namespace

// Each private slot without the suffix _data is one test; a slot of the same name with _data fills
// the table whose rows the test runs through. The tests build their own window, once per row, so
// that no state passes from one to the next. Most use GameWindow, which hands out the controls by
// name and the window through `->`. Where the moment just after show() or special services matter,
// the test builds the window itself and reads it through a WindowProbe.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasItsClientSizeTitleAndColour()
    {
        GameWindow f;
        // size() leaves out the frame that the system draws around the window, so this is the area
        // the controls share.
        QCOMPARE(f->size(), QSize(979, 675));
        QCOMPARE(f->windowTitle(), QStringLiteral("Zahlomat"));
        QCOMPARE(ui::color(f.window.get()), clNavy);
    }

    // The first frame does not wait for the icon: it is drawn after it.
    void windowIconComesAfterTheFirstFrame()
    {
        // The window is handed pointers to both recorders. Declared before it, they are destroyed
        // after it.
        RecordingSound sound;
        RecordingReporter reporter;
        app::TZahlomatF w(app::Services{&sound, &reporter, {}});
        const WindowProbe probe(w);
        // Checked before show(): an icon set in the constructor would fail here, while the check
        // after show() alone would let it pass.
        QVERIFY(w.windowIcon().isNull());
        w.show();
        // Runs the event loop until the icon is there or the wait times out, so the test does not
        // depend on how many passes the work after the first frame takes.
        QTRY_VERIFY(!w.windowIcon().isNull());
        QVERIFY(!w.windowIcon().availableSizes().isEmpty());
    }

    // `bounds` is relative to the parent, and an empty `parent` means the window itself. `shown`
    // is the control's own hidden flag, not whether a user can see it: HilfeM counts as shown
    // although its panel HilfeP is hidden.
    void controlsStandWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("bounds");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("GrafikP") << "GrafikP"
                                 << "" << QRect(7, 6, 968, 666) << true << true;
        QTest::newRow("jpg") << "jpg"
                             << "GrafikP" << QRect(4, 3, 960, 660) << true << true;
        QTest::newRow("Ende2B") << "Ende2B"
                                << "GrafikP" << QRect(800, 608, 153, 41) << false << true;
        QTest::newRow("jpgTitelP") << "jpgTitelP"
                                   << "GrafikP" << QRect(800, 616, 153, 33) << false << true;
        // The working panel's offset enters every window position below it: a control at (16, 8)
        // in it lies at (223, 148) in the window.
        QTest::newRow("ArbeitsP") << "ArbeitsP"
                                  << "" << QRect(207, 140, 552, 386) << true << true;
        QTest::newRow("versionsL") << "versionsL"
                                   << "ArbeitsP" << QRect(16, 8, 57, 17) << true << true;
        QTest::newRow("PlusL") << "PlusL"
                               << "ArbeitsP" << QRect(16, 32, 57, 27) << true << true;
        QTest::newRow("ErfolgeL") << "ErfolgeL"
                                  << "ArbeitsP" << QRect(16, 64, 57, 19) << true << true;
        QTest::newRow("MorvexL") << "MorvexL"
                                 << "ArbeitsP" << QRect(472, 8, 57, 15) << true << true;
        QTest::newRow("AnzahlL") << "AnzahlL"
                                 << "ArbeitsP" << QRect(472, 32, 57, 25) << true << true;
        QTest::newRow("VersucheL") << "VersucheL"
                                   << "ArbeitsP" << QRect(472, 64, 57, 19) << true << true;
        // Shown from the start but out of sight: VorgabenP has a rectangle that encloses this one
        // and is stacked above it.
        QTest::newRow("AufgabenP") << "AufgabenP"
                                   << "ArbeitsP" << QRect(40, 96, 473, 225) << true << true;
        // SchlussP, VorgabenP and HilfeP share one rectangle, so whichever is shown on top hides
        // the others; of the three, only VorgabenP is shown at first.
        QTest::newRow("SchlussP") << "SchlussP"
                                  << "ArbeitsP" << QRect(24, 96, 497, 225) << false << true;
        QTest::newRow("newB") << "newB"
                              << "ArbeitsP" << QRect(24, 328, 113, 49) << true << true;
        // The one control in the table that starts disabled. The tab chain and the focus tests
        // below rely on it.
        QTest::newRow("CheckB") << "CheckB"
                                << "ArbeitsP" << QRect(152, 328, 113, 49) << true << false;
        QTest::newRow("EndeB") << "EndeB"
                               << "ArbeitsP" << QRect(408, 328, 113, 49) << true << true;
        QTest::newRow("VorgabenP") << "VorgabenP"
                                   << "ArbeitsP" << QRect(24, 96, 497, 225) << true << true;
        QTest::newRow("HilfeBB") << "HilfeBB"
                                 << "ArbeitsP" << QRect(280, 328, 113, 49) << true << true;
        QTest::newRow("HilfeP") << "HilfeP"
                                << "ArbeitsP" << QRect(24, 96, 497, 225) << false << true;
        QTest::newRow("TitelP") << "TitelP"
                                << "ArbeitsP" << QRect(88, 8, 369, 73) << true << true;
        QTest::newRow("AufgabeL") << "AufgabeL"
                                  << "AufgabenP" << QRect(32, 8, 409, 105) << true << true;
        QTest::newRow("KorrekturL") << "KorrekturL"
                                    << "AufgabenP" << QRect(224, 128, 209, 73) << false << true;
        QTest::newRow("ErgebnisL") << "ErgebnisL"
                                   << "AufgabenP" << QRect(40, 120, 169, 81) << true << true;
        // Ends flush with its panel: 209 + 16 = 225, the height of AufgabenP.
        QTest::newRow("ZeitL") << "ZeitL"
                               << "AufgabenP" << QRect(24, 209, 425, 16) << true << true;
        QTest::newRow("LoesungE") << "LoesungE"
                                  << "AufgabenP" << QRect(48, 128, 153, 65) << true << true;
        QTest::newRow("SchlussxL") << "SchlussxL"
                                   << "SchlussP" << QRect(88, 16, 329, 161) << true << true;
        QTest::newRow("ZahlbereichsL") << "ZahlbereichsL"
                                       << "VorgabenP" << QRect(16, 24, 209, 24) << true << true;
        QTest::newRow("TempoL") << "TempoL"
                                << "VorgabenP" << QRect(20, 136, 77, 33) << true << true;
        QTest::newRow("RechenartenGB") << "RechenartenGB"
                                       << "VorgabenP" << QRect(248, 24, 225, 177) << true << true;
        // Joins its memo without a gap: MaxM ends at 16 + 169 = 185, where this begins. UpDown2
        // does the same beside TempoM, at 120 + 65 = 185.
        QTest::newRow("UpDown1") << "UpDown1"
                                 << "VorgabenP" << QRect(185, 56, 25, 57) << true << true;
        QTest::newRow("MaxM") << "MaxM"
                              << "VorgabenP" << QRect(16, 56, 169, 57) << true << true;
        QTest::newRow("TempoM") << "TempoM"
                                << "VorgabenP" << QRect(120, 136, 65, 57) << true << true;
        QTest::newRow("UpDown2") << "UpDown2"
                                 << "VorgabenP" << QRect(185, 136, 25, 57) << true << true;
        QTest::newRow("RechenartCB1") << "RechenartCB1"
                                      << "RechenartenGB" << QRect(16, 36, 185, 25) << true << true;
        QTest::newRow("RechenartCB2") << "RechenartCB2"
                                      << "RechenartenGB" << QRect(16, 68, 185, 25) << true << true;
        QTest::newRow("RechenartCB3") << "RechenartCB3"
                                      << "RechenartenGB" << QRect(16, 100, 185, 25) << true << true;
        QTest::newRow("RechenartCB4") << "RechenartCB4"
                                      << "RechenartenGB" << QRect(16, 132, 185, 25) << true << true;
        QTest::newRow("HilfeM") << "HilfeM"
                                << "HilfeP" << QRect(8, 8, 481, 209) << true << true;
        QTest::newRow("Titel2L") << "Titel2L"
                                 << "TitelP" << QRect(0, 16, 369, 54) << true << true;
        QTest::newRow("Titel1L") << "Titel1L"
                                 << "TitelP" << QRect(16, 2, 337, 22) << true << true;
    }
    void controlsStandWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, bounds);
        QFETCH(bool, shown);
        QFETCH(bool, enabled);
        GameWindow f;
        QWidget* c = f.control(name);
        // Compares the direct parent, so a control that sits at the right numbers but hangs in the
        // wrong panel still fails.
        QCOMPARE(c->parentWidget(), parent.isEmpty() ? f.window.get() : f.control(parent));
        QCOMPARE(c->geometry(), bounds);
        // isVisible() would be false for every child of a hidden panel; isHidden() tells the
        // control's own state apart from its parent's.
        QCOMPARE(!c->isHidden(), shown);
        QCOMPARE(c->isEnabled(), enabled);
    }

    // Two cells can be left open: an invalid QColor skips the background check and an empty family
    // skips the family check. Size, ink, bold and italic are compared for every row.
    void coloursAndFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        // Both families must be installed where the tests run, because compareLook checks the font
        // really used.
        const QString serif = QStringLiteral("Liberation Serif");
        const QString sans = QStringLiteral("Liberation Sans");
        QTest::newRow("ArbeitsP") << "ArbeitsP" << clNavy << serif << 16 << clBlack << false << false;
        QTest::newRow("versionsL") << "versionsL" << clNavy << serif << 13 << clSilver << false << false;
        QTest::newRow("PlusL") << "PlusL" << clBtnFace() << serif << 24 << clGreen << true << false;
        QTest::newRow("ErfolgeL") << "ErfolgeL" << clNavy << serif << 12 << clSilver << false << false;
        QTest::newRow("AnzahlL") << "AnzahlL" << clBtnFace() << serif << 24 << clMaroon << true << false;
        QTest::newRow("AufgabenP") << "AufgabenP" << clGreen << serif << 16 << clBlack << false << false;
        QTest::newRow("AufgabeL") << "AufgabeL" << clNavy << serif << 96 << clYellow << true << false;
        QTest::newRow("KorrekturL") << "KorrekturL" << clWhite << serif << 16 << clNavy << true << false;
        QTest::newRow("ErgebnisL") << "ErgebnisL" << clWhite << serif << 16 << clBlack << false << false;
        // The only row without a family: the star row's size, weight and colours are fixed, its
        // typeface is not.
        QTest::newRow("ZeitL") << "ZeitL" << clLime << QString() << 21 << clRed << true << false;
        QTest::newRow("LoesungE") << "LoesungE" << QColor() << serif << 64 << clNavy << false << false;
        QTest::newRow("SchlussP") << "SchlussP" << clRed << serif << 16 << clBlack << false << false;
        QTest::newRow("SchlussxL") << "SchlussxL" << clRed << serif << 32 << clYellow << true << false;
        QTest::newRow("VorgabenP") << "VorgabenP" << orange << sans << 21 << clYellow << false << false;
        QTest::newRow("ZahlbereichsL") << "ZahlbereichsL" << orange << sans << 21 << clYellow << false << false;
        QTest::newRow("RechenartCB1") << "RechenartCB1" << QColor() << sans << 21 << clYellow << false << false;
        QTest::newRow("MaxM") << "MaxM" << QColor() << sans << 48 << clRed << false << false;
        QTest::newRow("TempoM") << "TempoM" << QColor() << sans << 48 << clRed << false << false;
        QTest::newRow("HilfeP") << "HilfeP" << clGreen << serif << 16 << clBlack << false << false;
        QTest::newRow("HilfeM") << "HilfeM" << QColor() << serif << 16 << clYellow << true << false;
        QTest::newRow("TitelP") << "TitelP" << clGreen << serif << 48 << clYellow << true << true;
        QTest::newRow("Titel2L") << "Titel2L" << clGreen << serif << 48 << clYellow << true << true;
        QTest::newRow("Titel1L") << "Titel1L" << clGreen << serif << 16 << clYellow << true << true;
        QTest::newRow("GrafikP") << "GrafikP" << clBtnFace() << serif << 16 << clBlack << false << false;
        QTest::newRow("jpgTitelP") << "jpgTitelP" << clSilver << sans << 16 << clBlack << false << false;
        QTest::newRow("Ende2B") << "Ende2B" << QColor() << serif << 19 << clBlack << true << false;
        QTest::newRow("newB") << "newB" << QColor() << serif << 16 << clBlack << false << false;
    }
    void coloursAndFonts()
    {
        // Only the name is fetched here; compareLook fetches the other columns from the same row.
        QFETCH(QString, name);
        GameWindow f;
        compareLook(f.control(name));
    }

    // The controls that the first frame hides or covers get their fonts
    // after it, and the help its text when it shows; a key that comes first
    // (Space on a kind) still finds every control in its look, and the help
    // shown then has its text.
    void keyBeforeTheFirstFrameStandsWholeFindsEveryLook_data() { coloursAndFonts_data(); }
    void keyBeforeTheFirstFrameStandsWholeFindsEveryLook()
    {
        // The rows are those of coloursAndFonts_data, so a control added there is also checked at
        // this earlier moment.
        QFETCH(QString, name);
        RecordingSound sound;
        RecordingReporter reporter;
        app::TZahlomatF w(app::Services{&sound, &reporter, {}});
        const WindowProbe probe(w);
        w.show();
        // A single pass of the event loop, chosen to reach a moment between two stages: the tiles
        // exist, but the icon does not. The two checks below prove that the moment was hit;
        // without them the test could pass while looking at a finished window.
        QCoreApplication::processEvents();
        QVERIFY(probe.Kacheln(0));        // activated
        QVERIFY(w.windowIcon().isNull()); // and what comes after the first frame not yet done
        // The kinds start ticked, so one Space takes the tick away. That shows the key was really
        // handled before the looks are compared.
        QTest::keyClick(probe.RechenartCB(0), Qt::Key_Space);
        QVERIFY(!probe.RechenartCB(0)->isChecked());
        compareLook(w.findChild<QWidget*>(name));
        QTest::keyClick(probe.HilfeBB(), Qt::Key_Space);
        QVERIFY(!probe.HilfeP()->isHidden());
        // Only the first line is compared, up to the line break; the blank at its end belongs to
        // the text.
        QCOMPARE(probe.HilfeM()->toPlainText().split(u'\n').value(0),
                 QStringLiteral("Der \"Haldenauer Zahlomat\" ist ein einfaches "));
    }

    // Windows' visual styles draw a group box's title in the theme's colour:
    // in every style this build has, the kinds' title shows in clYellow.
    void groupBoxTitleIsYellowInEveryStyle_data()
    {
        // One row per style that QStyleFactory offers, so the number of rows depends on the
        // platform and on the plugins present.
        QTest::addColumn<QString>("style");
        for (const QString& key : QStyleFactory::keys())
            QTest::newRow(qPrintable(key)) << key;
    }

    void groupBoxTitleIsYellowInEveryStyle()
    {
        QFETCH(QString, style);
        // The style belongs to the whole application. Its name is kept rather than a pointer,
        // because setStyle() deletes the style object it replaces.
        const QString before = QApplication::style()->name();
        // Set before the window is built, so that its controls are created under the style being
        // tested.
        QApplication::setStyle(style);
        GameWindow f;
        // Renders just the strip at the top left where the title stands. The copy is an image of
        // its own, so the later change of style cannot alter it.
        const QImage title = f.RechenartenGB()->grab(QRect(0, 0, 140, 24)).toImage();
        // Put back before the check, because a failing QVERIFY2 returns at once and would leave
        // the remaining tests in this style.
        QApplication::setStyle(before);
        int yellow = 0;
        for (int y = 0; y < title.height(); ++y)
            for (int x = 0; x < title.width(); ++x)
                yellow += title.pixelColor(x, y) == clYellow;
        // Only pixels of exactly clYellow count; smoothed edges blend with the background and drop
        // out. Hence a lower bound instead of an exact number, which would differ between styles.
        QVERIFY2(yellow > 40, qPrintable(QStringLiteral("%1 yellow pixels in the title").arg(yellow)));
    }

    void labelsFollowTheirParentsColour()
    {
        GameWindow f;
        // The labels are not touched themselves: Titel1L and Titel2L must take the colour from
        // their panel. PlusL hangs in ArbeitsP and has a colour of its own, so it must stay as it
        // was.
        ui::setColor(f.TitelP(), clMaroon);
        QCOMPARE(ui::color(f.Titel1L()), clMaroon);
        QCOMPARE(ui::color(f.Titel2L()), clMaroon);
        QCOMPARE(ui::color(f.PlusL()), clBtnFace());
    }

    void captionsAfterActivation()
    {
        GameWindow f;
        QCOMPARE(f.versionsL()->caption(), QStringLiteral("v 1.3"));
        QCOMPARE(f.RechenartCB(2)->text(), QString::fromUtf8("· (Multiplikation)"));
        // A null and an empty QString compare equal, so this holds for either.
        QCOMPARE(f.AufgabeL()->caption(), QString());
        QCOMPARE(f.PlusL()->caption(), QStringLiteral("0"));
        QCOMPARE(f.AnzahlL()->caption(), QStringLiteral("0"));
        // Forty characters, with an x at every tenth place.
        QCOMPARE(f.ZeitL()->caption(), QStringLiteral("oooooooooxoooooooooxoooooooooxooooooooox"));
        QCOMPARE(f.MaxM()->toPlainText(), QStringLiteral("200"));
        QCOMPARE(f.TempoM()->toPlainText(), QStringLiteral("2"));
        QCOMPARE(f.HilfeBB()->text(), QStringLiteral("Hilfe"));
        QVERIFY(!f.HilfeBB()->icon().isNull());
        for (auto* box : {f.RechenartCB(0), f.RechenartCB(1), f.RechenartCB(2), f.RechenartCB(3)})
            QVERIFY(box->isChecked());
        // The starting point for other tests: they press Enter without setting the focus first and
        // so reach newB.
        QCOMPARE(f.focused(), f.newB());
    }

    void stackingOrder()
    {
        GameWindow f;
        // Qt paints siblings in the order of the parent's child list, and raise() moves a widget
        // to its end. A larger index therefore means nearer to the user.
        const QObjectList& work = f.ArbeitsP()->children();
        const QList<QWidget*> order = {f.AufgabenP(), f.SchlussP(), f.newB(),   f.CheckB(), f.EndeB(),
                                       f.VorgabenP(), f.HilfeBB(),  f.HilfeP(), f.TitelP()};
        // Compares neighbours in the list, starting with the second; together the pairs fix the
        // whole order.
        for (int i = 1; i < order.size(); ++i)
            QVERIFY2(work.indexOf(order[i - 1]) < work.indexOf(order[i]),
                     qPrintable(order[i]->metaObject()->className()));
        for (QWidget* label : {static_cast<QWidget*>(f.versionsL()), static_cast<QWidget*>(f.VersucheL())})
            QVERIFY(work.indexOf(label) < work.indexOf(f.AufgabenP()));
        const QObjectList& picture = f.GrafikP()->children();
        // From the bottom up: the picture, the final button, the title panel, then the tiles. A
        // tile thus covers the picture until it is taken away.
        QVERIFY(picture.indexOf(f.jpg()) < picture.indexOf(f.Ende2B()));
        QVERIFY(picture.indexOf(f.Ende2B()) < picture.indexOf(f.jpgTitelP()));
        QVERIFY(picture.indexOf(f.jpgTitelP()) < picture.indexOf(f.Kacheln(0)));
        // The working panel lies over the picture panel, whose rectangle encloses it.
        QVERIFY(f->children().indexOf(f.GrafikP()) < f->children().indexOf(f.ArbeitsP()));
    }

    void tabChainVisitsTheControlsInOrder()
    {
        GameWindow f;
        // Starts at the answer field instead of newB, so that the chain is read from its first
        // control.
        f.LoesungE()->setFocus();
        QList<QWidget*> visited{f.focused()};
        // Nine steps and the starting control make the ten entries expected below. Each key goes
        // to the control that has the focus at that moment, as on a real keyboard.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(f.focused(), Qt::Key_Tab);
            visited << f.focused();
        }
        // CheckB is absent although it lies between newB and EndeB, because Tab passes over
        // disabled controls.
        const QList<QWidget*> expected = {f.LoesungE(),     f.newB(),         f.EndeB(),        f.RechenartCB(0),
                                          f.RechenartCB(1), f.RechenartCB(2), f.RechenartCB(3), f.MaxM(),
                                          f.TempoM(),       f.HilfeBB()};
        QCOMPARE(visited, expected);
        QTest::keyClick(f.focused(), Qt::Key_Tab);
        QCOMPARE(f.focused(), f.LoesungE()); // HilfeM and Ende2B are hidden
    }

    // Nine rows for each of three buttons, and one more for two different keys in a row. `clicks`
    // is the number of clicked() signals expected.
    void buttonsAreClickedOnlyByPlainEnterOrSpace_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("clicks");
        for (const char* button : {"EndeB", "newB", "HilfeBB"}) {
            QTest::addRow("%s Return", button) << button << press(Qt::Key_Return) << 1;
            // Qt reports the keypad's Enter with KeypadModifier set, so a rule that demands no
            // modifiers at all would wrongly refuse this key.
            QTest::addRow("%s keypad Enter", button) << button << press(Qt::Key_Enter, Qt::KeypadModifier) << 1;
            QTest::addRow("%s Space", button) << button << press(Qt::Key_Space) << 1;
            QTest::addRow("%s Shift+Return", button) << button << press(Qt::Key_Return, Qt::ShiftModifier) << 0;
            QTest::addRow("%s Ctrl+Return", button) << button << press(Qt::Key_Return, Qt::ControlModifier) << 0;
            QTest::addRow("%s Alt+Return", button) << button << press(Qt::Key_Return, Qt::AltModifier) << 0;
            // The keypad flag is tolerated but must not hide a real modifier beside it.
            QTest::addRow("%s Shift+keypad Enter", button)
                << button << press(Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier) << 0;
            QTest::addRow("%s letter", button) << button << press(Qt::Key_A) << 0;
            QTest::addRow("%s Escape", button) << button << press(Qt::Key_Escape) << 0;
        }
        // Checks that a button clicked by Space still takes Return afterwards: one click from each
        // key, 2 in all.
        QTestEventList twice;
        twice.addKeyClick(Qt::Key_Space);
        twice.addKeyClick(Qt::Key_Return);
        QTest::newRow("HilfeBB Space then Return") << "HilfeBB" << twice << 2;
    }
    void buttonsAreClickedOnlyByPlainEnterOrSpace()
    {
        QFETCH(QString, button);
        QFETCH(QTestEventList, keys);
        QFETCH(int, clicks);
        GameWindow f;
        auto* target = f.control<QPushButton>(button);
        // Cuts only the connections from the button to the window; the spy is another receiver and
        // still counts. With the handlers in place EndeB would close the window in the middle of
        // the test.
        disconnect(target, nullptr, f.window.get(), nullptr); // count the clicks, run no handler
        QSignalSpy spy(target, &QPushButton::clicked);
        // Needed for EndeB and HilfeBB, since a new window has its focus on newB.
        QVERIFY(ui::requestFocus(target));
        keys.simulate(target);
        QCOMPARE(spy.count(), clicks);
    }

    // Every Enter in the answer field judges the answer, whatever the
    // modifiers; any other key judges nothing.
    void answerFieldJudgesEveryEnter_data()
    {
        // `checks` is the expected count of attempts, which rises by one with each judging.
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("checks");
        QTest::newRow("Return") << press(Qt::Key_Return) << 1;
        QTest::newRow("keypad Enter") << press(Qt::Key_Enter, Qt::KeypadModifier) << 1;
        QTest::newRow("Shift+Return") << press(Qt::Key_Return, Qt::ShiftModifier) << 1;
        QTest::newRow("Ctrl+Return") << press(Qt::Key_Return, Qt::ControlModifier) << 1;
        QTest::newRow("Alt+Return") << press(Qt::Key_Return, Qt::AltModifier) << 1;
        QTest::newRow("Ctrl+Shift+keypad Enter")
            << press(Qt::Key_Enter, Qt::ControlModifier | Qt::ShiftModifier | Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << press(Qt::Key_Space) << 0;
        QTest::newRow("Escape") << press(Qt::Key_Escape) << 0;
        QTest::newRow("Tab") << press(Qt::Key_Tab) << 0;
        QTestEventList three;
        for (int i = 0; i < 3; ++i)
            three.addKeyClick(Qt::Key_Return);
        QTest::newRow("three times") << three << 3;
    }
    void answerFieldJudgesEveryEnter()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(int, checks);
        GameWindow f;
        // Enter on newB starts a task; only then is there an answer to judge.
        f.enter();
        // Set directly instead of typed, so that the keys under test are the only ones the field
        // receives.
        f.LoesungE()->setText(QStringLiteral("0"));
        keys.simulate(f.LoesungE());
        QCOMPARE(int(f.game().stand.Versuche), checks);
    }

    void autoRepeatedEnterIsJudgedAgain()
    {
        GameWindow f;
        f.enter();
        f.LoesungE()->setText(QStringLiteral("0"));
        // One real press and two repeats without a release between them, as a held key sends them:
        // three presses, three judgings.
        for (const bool repeat : {false, true, true}) {
            QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
            QApplication::sendEvent(f.LoesungE(), &held);
        }
        // The release comes before the counts are read, so they also prove that letting go judges
        // nothing.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(f.LoesungE(), &release);
        QCOMPARE(int(f.game().stand.Versuche), 3);
        // The label must keep pace with the counter, not just the state behind it.
        QCOMPARE(f.AnzahlL()->caption(), QStringLiteral("3"));
    }

    // Bigger than its layout, the window shows navy in the extra area and
    // every control stays where the layout put it.
    void resizingKeepsEveryControlInPlace_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider and taller") << QSize(1400, 900);
        // The height stays at the window's own 675, so the extra area is a strip at the right
        // only.
        QTest::newRow("only wider") << QSize(1300, 675);
    }
    void resizingKeepsEveryControlInPlace()
    {
        QFETCH(QSize, size);
        GameWindow f;
        f->resize(size);
        QCoreApplication::processEvents();
        // Makes sure that the new size was really granted; otherwise the checks below would say
        // nothing about a larger window.
        QCOMPARE(f->size(), size);
        QCOMPARE(f.GrafikP()->geometry(), QRect(7, 6, 968, 666));
        QCOMPARE(f.ArbeitsP()->geometry(), QRect(207, 140, 552, 386));
        // The last of the 36 tiles. Its right edge, 727 + 242 = 969, passes the panel's width of
        // 968 by one pixel, and its lower edge, 593 + 74 = 667, the height of 666.
        QCOMPARE(f.Kacheln(35)->geometry(), QRect(727, 593, 242, 74));
        // The panel's corner plus the tile's: (7, 6) + (727, 593) = (734, 599).
        QCOMPARE(f.Kacheln(35)->mapTo(f.window.get(), QPoint(0, 0)), QPoint(734, 599));
        const QImage shown = f->grab().toImage();
        // The layout's columns end at x = 978, so all three points lie to the right of it: near
        // the top and bottom of the new edge, and close beside the old one.
        for (const QPoint extra :
             {QPoint(size.width() - 2, 10), QPoint(size.width() - 2, size.height() - 2), QPoint(980, 300)})
            QCOMPARE(shown.pixelColor(extra), clNavy);
    }

    void maximisingKeepsEveryControlInPlace()
    {
        GameWindow f;
        f->showMaximized();
        // The system may maximise the window some time after the call, so this waits instead of
        // checking once.
        QTRY_VERIFY(f->isMaximized());
        QCOMPARE(f.GrafikP()->geometry(), QRect(7, 6, 968, 666));
        QCOMPARE(f.ArbeitsP()->geometry(), QRect(207, 140, 552, 386));
        // The sum of three corners: ArbeitsP (207, 140), AufgabenP (40, 96) and LoesungE (48, 128)
        // give (295, 364).
        QCOMPARE(f.LoesungE()->mapTo(f.window.get(), QPoint(0, 0)), QPoint(295, 364));
    }

    void focusRequestsForUnreachableControlsAreIgnored()
    {
        GameWindow f;
        QCOMPARE(f.focused(), f.newB());
        QVERIFY(!ui::requestFocus(f.CheckB())); // disabled
        QVERIFY(!ui::requestFocus(f.Ende2B())); // hidden
        QVERIFY(!ui::requestFocus(f.HilfeM())); // hidden through its panel
        // A refused request must also leave the focus where it was, not clear it.
        QCOMPARE(f.focused(), f.newB());
        QVERIFY(ui::requestFocus(f.LoesungE())); // covered, but its own panel is shown
        QCOMPARE(f.focused(), f.LoesungE());
    }

    void disabledFocusedButtonKeepsTheFocusAndEnterReachesNoButton()
    {
        GameWindow f;
        // Should a key reach EndeB after all, the spy counts it and the window stays open, so the
        // failure is reported as a number.
        disconnect(f.EndeB(), nullptr, f.window.get(), nullptr);
        QSignalSpy ende(f.EndeB(), &QPushButton::clicked);
        QCOMPARE(f.focused(), f.newB());
        // Qt by default hands the focus of a disabled widget to the next in the tab chain. Here
        // that would be EndeB, and the next Enter would end the program.
        f.newB()->setEnabled(false);
        QCOMPARE(f.focused(), f.newB());
        f.enter();
        QTest::keyClick(f.focused(), Qt::Key_Space);
        QCOMPARE(ende.count(), 0);
        QTest::keyClick(f.focused(), Qt::Key_Tab); // Tab still moves on
        QCOMPARE(f.focused(), f.EndeB());
    }

    void checkBoxReportsEveryChangeOfItsTick()
    {
        GameWindow f;
        // newB has the focus in a new window, so it is moved away first; otherwise the check two
        // lines below would hold even if the change had done nothing. The same step is repeated
        // before the second half.
        f.LoesungE()->setFocus();
        f.RechenartCB(1)->setChecked(false); // a change made by the program
        QCOMPARE(f.focused(), f.newB());
        f.LoesungE()->setFocus();
        QVERIFY(ui::requestFocus(f.RechenartCB(3)));
        // The counterpart to setChecked(): a change made by the user must move the focus to newB
        // just the same.
        QTest::keyClick(f.RechenartCB(3), Qt::Key_Space);
        QVERIFY(!f.RechenartCB(3)->isChecked());
        QCOMPARE(f.focused(), f.newB());
    }

    // A click anywhere on a kind's row toggles it, not only on its box and caption.
    void clickAnywhereOnTheRowTogglesTheKind_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("the box") << QPoint(8, 12);
        QTest::newRow("the caption") << QPoint(60, 12);
        // The row is 185 by 25 pixels, so x = 180 lies near its right end, and y = 24 in the next
        // case is its last line.
        QTest::newRow("the right end of the row") << QPoint(180, 12);
        QTest::newRow("the bottom row of pixels") << QPoint(150, 24);
    }
    void clickAnywhereOnTheRowTogglesTheKind()
    {
        QFETCH(QPoint, at);
        GameWindow f;
        QTest::mouseClick(f.RechenartCB(3), Qt::LeftButton, {}, at);
        QVERIFY(!f.RechenartCB(3)->isChecked());
        // The second click at the same point shows that the place works for ticking as well as for
        // clearing.
        QTest::mouseClick(f.RechenartCB(3), Qt::LeftButton, {}, at);
        QVERIFY(f.RechenartCB(3)->isChecked());
    }

    // The cases show the range of TempoM's spinner as 0 to 10: five steps down from 2 stop at 0,
    // twelve steps up stop at 10.
    void spinnerStepsWithinItsRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("after");
        QTest::newRow("up") << "2" << int(Qt::Key_Up) << 1 << "3";
        QTest::newRow("down") << "2" << int(Qt::Key_Down) << 2 << "0";
        QTest::newRow("no wrap below") << "2" << int(Qt::Key_Down) << 5 << "0";
        QTest::newRow("no wrap above") << "2" << int(Qt::Key_Up) << 12 << "10";
        // The spinner must start from what the memo says now, not from a value it remembers: 7 + 1
        // = 8.
        QTest::newRow("from typed text") << "7" << int(Qt::Key_Up) << 1 << "8";
        // The text is first brought into the range and then stepped: 50 becomes 10, and one step
        // down gives 9. Stepping first would give 49 and end at 10.
        QTest::newRow("typed beyond the range") << "50" << int(Qt::Key_Down) << 1 << "9";
    }
    void spinnerStepsWithinItsRange()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(QString, after);
        GameWindow f;
        f.TempoM()->setPlainText(text);
        QVERIFY(ui::requestFocus(f.TempoM()));
        // The keys go to the memo, not to the spinner beside it; the memo must pass Up and Down
        // on.
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(f.TempoM(), Qt::Key(key));
        QCOMPARE(f.TempoM()->toPlainText(), after);
    }

    void spinnerWritesPlainDigits()
    {
        GameWindow f;
        // One below the upper limit: the first step reaches 9999, the second must change nothing.
        // A thousands separator in the written text would fail the comparison.
        f.MaxM()->setPlainText(QStringLiteral("9998"));
        f.UpDown1()->step(+1);
        QCOMPARE(f.MaxM()->toPlainText(), QStringLiteral("9999"));
        f.UpDown1()->step(+1);
        QCOMPARE(f.MaxM()->toPlainText(), QStringLiteral("9999"));
    }

    void memoReadsItsFirstLineAsShown()
    {
        GameWindow f;
        // Here the line ends at a real line break, in the next case where the text wraps. Both
        // count as the end of the first line.
        f.MaxM()->setPlainText(QStringLiteral("150\n300"));
        QCOMPARE(f.MaxM()->firstShownLine(), QStringLiteral("150"));
        f.MaxM()->setPlainText(QStringLiteral("12 345678")); // too wide: wraps after the blank
        // The blank at which the text wraps stays part of the first line.
        QCOMPARE(f.MaxM()->firstShownLine(), QStringLiteral("12 "));
        f.MaxM()->setPlainText(QString());
        QCOMPARE(f.MaxM()->firstShownLine(), QString());
    }

    void memoTabMovesTheFocusOn()
    {
        GameWindow f;
        QVERIFY(ui::requestFocus(f.MaxM()));
        // A QPlainTextEdit normally takes Tab as text. The unchanged "200" below shows that no tab
        // character was written before the focus moved.
        QTest::keyClick(f.MaxM(), Qt::Key_Tab);
        QCOMPARE(f.focused(), f.TempoM());
        QCOMPARE(f.MaxM()->toPlainText(), QStringLiteral("200"));
    }

    void activationRunsOnce()
    {
        GameWindow f;
        // The address of the first tile is kept: if the tiles were built anew, a different one
        // would most likely stand here afterwards.
        QWidget* first = f.Kacheln(0);
        // Hiding, showing and activating gives the window a second chance to run its activation.
        f->hide();
        f->show();
        f->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(f.RechenartCB(2)->text(), QString::fromUtf8("· (Multiplikation)"));
        QCOMPARE(f.Kacheln(0), first);
        // The 36 tiles and one more panel. A second set of tiles would make 73. Only direct
        // children count, so panels nested deeper do not disturb the sum.
        QCOMPARE(f.GrafikP()->findChildren<ui::Panel*>(QString(), Qt::FindDirectChildrenOnly).size(), 36 + 1);
    }

    // A failure that escapes a handler goes to the window's own error box,
    // titled after the executable; a second one while the box is open goes
    // to standard error instead of a second box.
    void failureInAHandlerOpensOneErrorBoxAtATime()
    {
        // Throws from inside the handler that judges a wrong answer, which is where the window
        // asks for the beep.
        struct FailingSound : ui::Sound {
            void MessageBeep(ui::Beep) override { throw std::runtime_error("Lautsprecher klemmt"); }
        } failing;
        // No reporter is handed over, unlike in the tests with a RecordingReporter, so the failure
        // has to reach the window's own box.
        app::TZahlomatF w(app::Services{&failing, nullptr, {}});
        const WindowProbe probe(w);
        w.show();
        QCoreApplication::processEvents();
        QTest::keyClick(probe.newB(), Qt::Key_Return);
        QString text;
        QString title;
        // Starts as true, so that the test fails if the timer's function never gets as far as
        // setting it.
        bool secondBoxOpened = true;
        // Must be set up before the Return that fails: the box keeps that key press waiting in its
        // own event loop, and only something already scheduled can look at it and close it.
        QTimer::singleShot(50, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failure here leaves only this function, not the test; `text` and `title` then stay
            // empty and the comparisons below fail as well.
            QVERIFY(open);
            text = open->text();
            title = open->windowTitle();
            QTest::keyClick(probe.LoesungE(), Qt::Key_Return); // judged again: the beep fails again
            secondBoxOpened = QApplication::activeModalWidget() != open;
            // Ends the box's event loop, so that the key press below returns and the test can go
            // on.
            open->accept();
        });
        // Not a number, so it cannot be the right answer, and judging it leads to the failing
        // beep.
        probe.LoesungE()->setText(QStringLiteral("x"));
        QTest::keyClick(probe.LoesungE(), Qt::Key_Return);
        // The box adds the full stop: the exception's own text has none.
        QCOMPARE(text, QStringLiteral("Lautsprecher klemmt."));
        // The name of the test program with its first letter made a capital.
        QCOMPARE(title, QStringLiteral("Test_window"));
        QVERIFY(!secondBoxOpened);
        // One attempt from the first Return and one made while the box was open; both were counted
        // although the beep failed each time.
        QCOMPARE(int(probe.game().stand.Versuche), 2); // the program went on
    }

    void endeClosesTheWindow()
    {
        GameWindow f;
        QVERIFY(ui::requestFocus(f.EndeB()));
        // The only test in this class that lets EndeB's own handler run on purpose; the others
        // that press keys on it cut the connection first.
        f.enter();
        QVERIFY(!f->isVisible());
    }
};

// Supplies main() with the application object that widgets need, then runs the slots of the class
// in the order of their declaration.
QTEST_MAIN(WindowTest)
#include "test_window.moc"
