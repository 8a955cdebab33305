// SPDX-License-Identifier: LicenseRef-Zahlomat
// Two seeded games in a real X window, played by keys, with the clock's
// ticks driven by the test. After every key and every tick the window's
// grab, the beeps since the step before and the focused control are written
// down, and the whole record must equal the one kept in tests/records for
// this Qt version (fonts and styles draw differently between versions).
// The record written by this run is left in the working folder as
// recorded_game.txt; a difference names the first step that differs.
// After every step, too, the controls show the game's state: the star row's
// length, each tile's visibility and the end panel's.
//
// The first game checks before the first task and then plays without the
// settings; the second plays right, wrong and timed-out answers, a tile
// covered again, the end of the game twice and the finale to "Programmende".
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStyleHints>
#include <QTest>

#include "support/Folder.h"
#include "support/GameWindow.h"

namespace {

const char* beepName(ui::Beep beep)
{
    return beep == ui::Beep::MB_OK ? "ok" : "error";
}

// One line per step; steps alike in a row are kept once with their count.
// Each step also checks that the window shows the game's state.
class Record {
public:
    explicit Record(GameWindow& game) : game_(game) {}

    void step(const QString& event)
    {
        // The placeholder's 40 signs before the first task, else a sign a star.
        QCOMPARE(int(game_.ZeitL()->caption().size()),
                 game_.game().stand.beforeFirstTask ? 40 : game_.game().stand.starRow);
        for (int i = 0; i < board::tileCount; ++i)
            QVERIFY2(game_.Kacheln(i)->isVisibleTo(game_.GrafikP()) == game_.game().tiles[i],
                     qPrintable(event + QStringLiteral(": tile ") + QString::number(i)));
        QCOMPARE(game_.SchlussP()->isVisibleTo(game_.ArbeitsP()), game_.game().end.over);
        QCOMPARE(game_.HilfeP()->isVisibleTo(game_.ArbeitsP()), game_.game().helpShown);
        QCOMPARE(game_.Ende2B()->isVisibleTo(game_.GrafikP()), game_.game().finale.quitShown);
        QCOMPARE(game_.ArbeitsP()->geometry(), game_.game().finale.workPanel);
        // What the controls offer, and the counters.
        QCOMPARE(game_.newB()->isEnabled(), game_.game().offers.newTask);
        QCOMPARE(game_.CheckB()->isEnabled(), game_.game().offers.check);
        QCOMPARE(game_.LoesungE()->isReadOnly(), !game_.game().offers.answerOpen);
        QCOMPARE(game_.PlusL()->caption(), QString::number(game_.game().stand.Erfolge));
        QCOMPARE(game_.AnzahlL()->caption(), QString::number(game_.game().stand.Versuche));
        QImage grab = game_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QByteArray pixels(reinterpret_cast<const char*>(grab.constBits()), grab.sizeInBytes());
        QStringList beeps;
        for (std::size_t i = beepsSeen_; i < game_.sound.beeps.size(); ++i)
            beeps << QString::fromLatin1(beepName(game_.sound.beeps[i]));
        beepsSeen_ = game_.sound.beeps.size();
        const QWidget* focus = game_.focused();
        const QString line = QStringList{event,
                                         QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Md5)
                                                                 .toHex()
                                                                 .left(16)),
                                         focus ? focus->objectName() : QStringLiteral("-"),
                                         game_->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"),
                                         beeps.join(u',')}
                                 .join(u' ');
        lines << line;
    }

    void key(Qt::Key key, const QString& name)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : game_.window.get(), key);
        step(QStringLiteral("key ") + name);
    }
    void type(const QString& digits)
    {
        for (const QChar digit : digits)
            key(Qt::Key(Qt::Key_0 + digit.digitValue()), digit);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            game_.ticks(1);
            step(QStringLiteral("tick"));
        }
    }
    // Tab until the control has the focus; false when it never gets it.
    bool tabTo(const QWidget* control)
    {
        for (int i = 0; i < 40 && game_.focused() != control; ++i)
            key(Qt::Key_Tab, QStringLiteral("Tab"));
        return game_.focused() == control;
    }

    QStringList lines;

private:
    GameWindow& game_;
    std::size_t beepsSeen_ = 0;
};

QStringList folded(const QStringList& lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype run = 1;
        while (i + run < lines.size() && lines[i + run] == lines[i])
            ++run;
        out << QString::number(run) + u' ' + lines[i];
        i += run;
    }
    return out;
}

QStringList unfolded(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines) {
        const qsizetype space = line.indexOf(u' ');
        for (int i = line.left(space).toInt(); i > 0; --i)
            out << line.mid(space + 1);
    }
    return out;
}

QString recordPath()
{
    return QStringLiteral(RECORD_DIR "/recorded_game-qt") + QString::fromLatin1(qVersion()) + QStringLiteral(".txt");
}

void startWindow(GameWindow& game)
{
    QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
    game.waitForPhoto();
}

} // namespace

class RecordedGameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A steady text cursor and the pointer off the window: nothing but
        // the game changes the picture.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight());
        written_ = QDir::current().absoluteFilePath(QStringLiteral("recorded_game.txt"));
    }

    void gamesByKeysShowAsRecorded()
    {
        TempFolder folder;
        folder.photo("Wiese.jpg", 960, 600);
        folder.file("Wiese.txt", "Sommerwiese am Bach\r\n");
        folder.logos();
        QStringList all;

        {
            GameWindow f(2718);
            startWindow(f);
            Record record(f);
            record.step(QStringLiteral("start"));
            QVERIFY(record.tabTo(f.LoesungE()));
            record.type(QStringLiteral("5"));
            record.key(Qt::Key_Return, QStringLiteral("Return")); // before the first task: the time is up
            record.ticks(3);
            QVERIFY(record.tabTo(f.newB()));
            record.key(Qt::Key_Return, QStringLiteral("Return")); // a task without the settings
            record.ticks(3);
            record.type(QString::number(f.game().stand.Ergebnis));
            record.key(Qt::Key_Return, QStringLiteral("Return"));
            QVERIFY(record.tabTo(f.EndeB()));
            record.key(Qt::Key_Return, QStringLiteral("Return"));
            QVERIFY(!f->isVisible());
            all << record.lines;
        }

        GameWindow f(31415);
        startWindow(f);
        Record record(f);
        record.step(QStringLiteral("start"));
        QVERIFY(record.tabTo(f.TempoM()));
        record.key(Qt::Key_Delete, QStringLiteral("Delete"));
        record.type(QStringLiteral("9"));
        QVERIFY(record.tabTo(f.newB()));
        int round = 0;
        while (f.newB()->isEnabled()) {
            record.key(Qt::Key_Return, QStringLiteral("Return")); // neue Aufgabe
            if (f.game().end.over)
                break; // no tile left: the end of the game
            record.ticks(4);
            const int attempts = f.game().stand.Versuche;
            if (round == 1 || round == 3) {
                record.type(QStringLiteral("0")); // wrong for every task
                record.key(Qt::Key_Return, QStringLiteral("Return"));
                record.ticks(2);
                record.key(Qt::Key_Backspace, QStringLiteral("Backspace"));
            }
            if (round == 2) {
                for (int i = 0; i < 1000 && f.game().stand.Versuche == attempts; ++i)
                    record.ticks(1); // the time runs out
                QVERIFY(f.game().stand.Versuche == attempts + 1);
            }
            record.type(QString::number(f.game().stand.Ergebnis));
            record.key(Qt::Key_Return, QStringLiteral("Return"));
            record.ticks(2);
            ++round;
            QVERIFY(round < 60);
        }
        QVERIFY(f.game().end.over);
        record.key(Qt::Key_Return, QStringLiteral("Return")); // nothing while the end panel shows
        record.ticks(300);
        // "Check" is still enabled: a right answer finds no tile and ends the game again.
        record.type(QString::number(f.game().stand.Ergebnis));
        QVERIFY(record.tabTo(f.CheckB()));
        record.key(Qt::Key_Return, QStringLiteral("Return"));
        for (int i = 0; i < 2500 && f.focused() != f.Ende2B(); ++i)
            record.ticks(1);
        QCOMPARE(f.focused(), f.Ende2B());
        record.key(Qt::Key_Return, QStringLiteral("Return")); // Programmende
        QVERIFY(!f->isVisible());
        all << record.lines;

        const QStringList written = folded(all);
        QFile out(written_);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(written.join(u'\n').toUtf8() + '\n');
        out.close();

        QFile kept(recordPath());
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("no record at ") + recordPath()));
        const QStringList expected = unfolded(QString::fromUtf8(kept.readAll()).split(u'\n', Qt::SkipEmptyParts));
        for (qsizetype i = 0; i < std::min(all.size(), expected.size()); ++i)
            QVERIFY2(all[i] == expected[i],
                     qPrintable(QStringLiteral("step %1: %2, recorded %3").arg(i).arg(all[i], expected[i])));
        QCOMPARE(all.size(), expected.size());
    }

private:
    QString written_;
};

QTEST_MAIN(RecordedGameTest)
#include "test_recorded_game.moc"
