// SPDX-License-Identifier: LicenseRef-Zahlomat
// The Windows beeps: a right answer and the end of the game reach
// MessageBeep as MB_OK (0), a wrong answer and a time-out as MB_ICONERROR
// (16). Wine rings one bell for every type, so only the call can be checked.
#include <QTest>
#include <vector>

#include "support/GameWindow.h"
#include "ui/SystemBeep.h"

namespace {
std::vector<unsigned> heard;

int hear(unsigned type)
{
    heard.push_back(type);
    return 1;
}
} // namespace

class SystemBeepTest : public QObject {
    Q_OBJECT
private slots:
    void everyOutcomeReachesMessageBeepWithItsType_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<unsigned>("type");
        QTest::newRow("right") << "right" << 0u;
        QTest::newRow("wrong") << "wrong" << 16u;
        QTest::newRow("time-out") << "time-out" << 16u;
        QTest::newRow("end of the game") << "end" << 0u;
    }

    void everyOutcomeReachesMessageBeepWithItsType()
    {
        QFETCH(QString, outcome);
        QFETCH(unsigned, type);
        heard.clear();
        ui::SystemBeep beep(hear);
        GameWindow f(1, &beep);
        if (outcome == "end") {
            f.SpielEnde();
        } else {
            f.enter();  // the first task
            if (outcome == "time-out")
                f.ticks(37 * f.game().stand.SternTakt);
            else
                f.answer(QString::number(f.game().stand.Ergebnis + (outcome == "right" ? 0 : 1)));
        }
        QCOMPARE(heard, std::vector<unsigned>{type});
        QVERIFY(f.sound.beeps.empty());
    }
};

QTEST_MAIN(SystemBeepTest)
#include "test_system_beep.moc"
