// The widget layer: the error box's text and the guard around handlers, the
// application title, and the periodic timer.
#include <QElapsedTimer>
#include <QTest>
#include <stdexcept>

#include "ui/Application.h"
#include "ui/ErrorBox.h"
#include "ui/PeriodicTimer.h"

class UiTest : public QObject {
    Q_OBJECT
private slots:
    void errorBoxAddsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "'x' ist kein gültiger Integerwert"
                                << "'x' ist kein gültiger Integerwert.";
        QTest::newRow("exclamation") << "Halt!"
                                     << "Halt!";
        QTest::newRow("full stop") << "Ende."
                                   << "Ende.";
        QTest::newRow("quote sorts before") << "'abc'"
                                            << "'abc'";
        QTest::newRow("digit") << "Fehler 3"
                               << "Fehler 3.";
        QTest::newRow("empty") << ""
                               << "";
    }
    void errorBoxAddsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ui::errorBoxText(message), shown);
    }

    void guardedHandlerReportsItsFailure()
    {
        struct Recorder : ui::ErrorReporter {
            QStringList messages;
            void report(const QString& message) override { messages << message; }
        } recorder;
        bool after = false;
        ui::runGuarded(recorder, [] { throw std::runtime_error("Kein Speicher mehr frei"); });
        ui::runGuarded(recorder, [&] { after = true; });
        QCOMPARE(recorder.messages, QStringList{QStringLiteral("Kein Speicher mehr frei")});
        QVERIFY(after);
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/zahlomat"
                               << "Zahlomat";
        QTest::newRow("upper with extension") << "C:/Spiele/ABC.EXE"
                                              << "Abc";
        QTest::newRow("two dots") << "/x/abc.neu.exe"
                                  << "Abc";
        QTest::newRow("mixed case") << "zAhLoMaT"
                                    << "Zahlomat";
    }
    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ui::applicationTitle(path), title);
    }

    void sameIntervalDoesNotRestartTheTimer()
    {
        ui::PeriodicTimer timer(nullptr, 200);
        int ticks = 0;
        connect(&timer, &ui::PeriodicTimer::tick, this, [&] { ++ticks; });
        timer.setEnabled(true);
        // Re-setting the same interval faster than the period must not keep it from firing.
        QElapsedTimer clock;
        clock.start();
        while (ticks == 0 && clock.elapsed() < 5000) {
            timer.setInterval(200);
            QTest::qWait(20);
        }
        QVERIFY(ticks > 0);
        timer.setInterval(10);
        QCOMPARE(timer.interval(), 10);
    }
};

QTEST_MAIN(UiTest)
#include "test_ui.moc"
