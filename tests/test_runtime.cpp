// SPDX-License-Identifier: LicenseRef-Zahlomat
// The run-time layer: rounding, the random generator, text to number,
// Windows-1252, wildcards and the files that cannot be opened.
#include <QDir>
#include <QTest>

#include "runtime/Digits.h"
#include "runtime/Files.h"
#include "runtime/MemoryRoom.h"
#include "runtime/Numbers.h"
#include "runtime/Random.h"
#include "runtime/Windows1252.h"
#include "support/Folder.h"

// Runs fixed inputs through small helper functions and compares the results with values written
// out by hand. Qt Test calls a slot ending in `_data` first to fill a table, then the slot of the
// same name once per row. There QFETCH reads the columns by name, so a column's name and type must
// agree in both slots. Slots without a table carry their own values. No fields are shared: a
// generator or a folder is built inside the slot that uses it, so the slots can run alone or in
// another order.
Q_DECLARE_METATYPE(runtime::MemoryReadings)

class RuntimeTest : public QObject {
    Q_OBJECT
private slots:
    void otherDigitsAsWesternDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("western");
        QTest::newRow("Arabic-Indic, all ten") << QString::fromUtf8("٠١٢٣٤٥٦٧٨٩") << "0123456789";
        QTest::newRow("Persian, all ten") << QString::fromUtf8("۰۱۲۳۴۵۶۷۸۹") << "0123456789";
        QTest::newRow("0-9 as they are") << "0123456789"
                                         << "0123456789";
        // Three digit sets in one text: the characters are converted one by one, so the first
        // digit does not fix the set for the rest.
        QTest::newRow("mixed") << QString::fromUtf8("4٢۷") << "427";
        QTest::newRow("blanks and letters stay") << QString::fromUtf8(" ٤a ") << " 4a ";
        QTest::newRow("Arabic separators stay") << QString::fromUtf8("٤٫٢٬") << QString::fromUtf8("4٫2٬");
        // Devanagari digits are digits to Unicode too, so a conversion built on a general digit
        // test such as QChar::digitValue would fail this row.
        QTest::newRow("other scripts' digits stay") << QString::fromUtf8("४२４") << QString::fromUtf8("४२４");
        QTest::newRow("empty") << ""
                               << "";
    }
    void otherDigitsAsWesternDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, western);
        QCOMPARE(runtime::westernDigits(typed), western);
    }

    void numbersShownInTheLanguagesDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<runtime::Digits>("digits");
        QTest::addColumn<QString>("shown");
        // Only the digits change, not the order of the characters: the first operand stays first
        // in the string, and right-to-left display is left to the text layout.
        QTest::newRow("a task in Arabic-Indic")
            << "42 - 17 = " << runtime::Digits::arabicIndic << QString::fromUtf8("٤٢ - ١٧ = ");
        QTest::newRow("all ten in Persian")
            << "0123456789" << runtime::Digits::persian << QString::fromUtf8("۰۱۲۳۴۵۶۷۸۹");
        QTest::newRow("all ten in Arabic-Indic")
            << "0123456789" << runtime::Digits::arabicIndic << QString::fromUtf8("٠١٢٣٤٥٦٧٨٩");
        QTest::newRow("0-9 stay in 0-9") << "Maximum: 200" << runtime::Digits::western << "Maximum: 200";
        QTest::newRow("letters and signs stay")
            << QString::fromUtf8("الحد: 9999 × ÷") << runtime::Digits::persian << QString::fromUtf8("الحد: ۹۹۹۹ × ÷");
        // Only 0-9 are replaced. The Arabic-Indic four stays although Persian is asked for, while
        // the 2 becomes Persian, so text already converted is not converted again.
        QTest::newRow("shown digits stay")
            << QString::fromUtf8("٤2") << runtime::Digits::persian << QString::fromUtf8("٤۲");
    }
    void numbersShownInTheLanguagesDigits()
    {
        QFETCH(QString, text);
        QFETCH(runtime::Digits, digits);
        QFETCH(QString, shown);
        QCOMPARE(runtime::inDigits(text, digits), shown);
    }

    void roundsHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        // Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up
        // would give 3 and 4, so the two rows together tell the rules apart.
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("5499.45") << 5499.45 << qint64(5499);
        // Just above the half the nearest number counts, not the even one: 10.51 gives 11, not 10.
        QTest::newRow("10.51") << 10.51 << qint64(11);
        QTest::newRow("47995.2") << 47995.2 << qint64(47995);
    }
    void roundsHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(runtime::Round(value), rounded);
    }

    void randomFollowsTheLinearCongruentialRule()
    {
        runtime::Random random;
        random.setSeed(12345);
        // One sequence from one seed: a draw depends on those before it, so removing or reordering
        // a range changes the later results. The last pair shows the scaling: the seed is then
        // 1889648464, and 1889648464 * 2147483647 / 2^32 is about 944824231.56, cut to 944824231.
        const int ranges[] = {10, 10, 10, 100, 1000000, 0, 2147483647};
        const int expected[] = {3, 2, 0, 55, 633675, 0, 944824231};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(random(ranges[i]), expected[i]);
        QCOMPARE(random.seed(), 1889648464u); // Random(0) advances the seed too
        // Zero is a usable seed: the sequence starts with 0 but does not stay there.
        random.setSeed(0);
        QCOMPARE(random(100), 0);
        QCOMPARE(random(100), 3);
        QCOMPARE(random(100), 86);
    }

    void randomStaysInRange()
    {
        runtime::Random random;
        random.setSeed(20261231);
        for (int i = 0; i < 10000; ++i) {
            // The range itself is excluded, so a draw from 7 gives 0 to 6 and can serve as an
            // index into seven items.
            const int r = random(7);
            QVERIFY(r >= 0 && r < 7);
        }
    }

    void textToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "200" << true << 200;
        QTest::newRow("leading blanks") << "  150" << true << 150;
        QTest::newRow("plus") << "+150" << true << 150;
        QTest::newRow("minus") << "-7" << true << -7;
        QTest::newRow("leading zeros") << "00042" << true << 42;
        QTest::newRow("dollar hex") << "$64" << true << 100;
        QTest::newRow("0x hex") << "0x64" << true << 100;
        QTest::newRow("0X hex") << "0X6a" << true << 106;
        QTest::newRow("x hex") << "x64" << true << 100;
        QTest::newRow("X hex") << "Xff" << true << 255;
        QTest::newRow("signed hex") << "-$10" << true << -16;
        // Hex digits give the 32-bit pattern rather than a magnitude: $FFFFFFFF is -1, while the
        // decimal 2147483648 further down is refused as too large.
        QTest::newRow("hex two's complement") << "$FFFFFFFF" << true << -1;
        QTest::newRow("hex 80000000") << "$80000000" << true << int(0x80000000u);
        // Negating the smallest int gives the same bit pattern in 32 bits, so the minus changes
        // nothing here and the text still counts as a number.
        QTest::newRow("minus hex 80000000") << "-$80000000" << true << int(0x80000000u);
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        QTest::newRow("min") << "-2147483648" << true << int(0x80000000u);
        QTest::newRow("above max") << "2147483648" << false << 0;
        QTest::newRow("below min") << "-2147483649" << false << 0;
        QTest::newRow("hex above 32 bits") << "$100000000" << false << 0;
        // Twelve hex digits, yet accepted: the limit applies to the value, not to the length of
        // the text.
        QTest::newRow("long hex with zeros") << "$000000000001" << true << 1;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blanks only") << "   " << false << 0;
        // Blanks are skipped in front only; one behind the number makes the text invalid.
        QTest::newRow("trailing blank") << "150 " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("grouped") << "1.000" << false << 0;
        QTest::newRow("tab before") << "\t5" << false << 0;
        QTest::newRow("two signs") << "+-5" << false << 0;
        QTest::newRow("prefix only") << "$" << false << 0;
        QTest::newRow("0x only") << "0x" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("blank after sign") << "- 5" << false << 0;
        // Parsing knows 0-9 alone, so typed Arabic digits have to pass through westernDigits
        // first.
        QTest::newRow("arabic digits") << QString::fromUtf8("٤٢") << false << 0;
        QTest::newRow("huge decimal") << "99999999999999999999" << false << 0;
    }
    void textToNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(int, value);
        const auto parsed = runtime::parseInteger(text);
        QCOMPARE(parsed.has_value(), isNumber);
        // An empty optional must not be dereferenced. The comparison above leaves the slot on a
        // mismatch, so a value is present here whenever isNumber is true.
        if (isNumber)
            QCOMPARE(*parsed, value);
        // 4711 is not the value of any row, so getting it back can only mean that the default was
        // used.
        QCOMPARE(runtime::StrToIntDef(text, 4711), isNumber ? value : 4711);
    }

    void intToStrHasNoGrouping()
    {
        // A separator would also break the way back: parseInteger refuses "1.000".
        QCOMPARE(runtime::IntToStr(1234567), QStringLiteral("1234567"));
        QCOMPARE(runtime::IntToStr(-5), QStringLiteral("-5"));
    }

    void windows1252RoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // From 0x80 to 0x9F Windows-1252 differs from Latin-1, where byte and code point are
        // equal: 0x80 is U+20AC here. The rows for 0xB7 and 0xFC cover the part where both agree.
        QTest::newRow("euro") << QByteArray("\x80") << QString(QChar(0x20AC));
        QTest::newRow("low quote") << QByteArray("\x84") << QString(QChar(0x201E));
        QTest::newRow("left quote") << QByteArray("\x93") << QString(QChar(0x201C));
        QTest::newRow("middle dot") << QByteArray("\xB7") << QString(QChar(0x00B7));
        QTest::newRow("umlaut") << QByteArray("\xFC") << QString(QChar(0x00FC));
        QTest::newRow("acute") << QByteArray("Probier\xB4s") << QString::fromUtf8("Probier´s");
    }
    void windows1252RoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(runtime::fromWindows1252(bytes), text);
        QCOMPARE(runtime::toWindows1252(text), bytes);
    }

    void wildcardMatchesWithoutCase_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("lower") << QByteArray("rhein.jpg") << true;
        QTest::newRow("upper") << QByteArray("WALD.JPG") << true;
        QTest::newRow("mixed") << QByteArray("See.Jpg") << true;
        // The star has to reach past the first ".jpg"; stopping at the earliest match would leave
        // ".jpg" over and fail.
        QTest::newRow("double") << QByteArray("a.jpg.jpg") << true;
        QTest::newRow("jpeg") << QByteArray("bild.jpeg") << false;
        QTest::newRow("inner") << QByteArray("a.jpg.txt") << false;
        // The star may stand for nothing at all.
        QTest::newRow("bare extension") << QByteArray(".jpg") << true;
        // The literal is split because a hex escape takes in as many hex digits as follow, and the
        // "c" of "cke" is one. The lone byte 0xFC is not valid UTF-8, which is why names are
        // matched as bytes.
        QTest::newRow("non-utf8") << QByteArray("Br\xFC"
                                                "cke.jpg")
                                  << true;
    }
    void wildcardMatchesWithoutCase()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, matches);
        QCOMPARE(runtime::wildcardMatch("*.jpg", name), matches);
    }

    // The room for a decode is the least of what the machine, the control
    // group and the address-space limit leave.
    void memoryRoomIsTheLeastLimit_data()
    {
        QTest::addColumn<runtime::MemoryReadings>("readings");
        QTest::addColumn<qint64>("room");  // -1: nothing says
        // 64 bits wide, since 8000 * mb is over 8 billion and would overflow a 32-bit int.
        const std::int64_t mb = 1 << 20;
        QTest::newRow("the machine only") << runtime::MemoryReadings{8000 * mb, {}, {}, {}, 300 * mb} << qint64(8000 * mb);
        // The group leaves its limit less its use, 1024 - 600 = 424 MB, which is below the
        // machine's 8000. The 300 MB of address space in use do not count without an address-space
        // limit.
        QTest::newRow("a control group") << runtime::MemoryReadings{8000 * mb, 1024 * mb, 600 * mb, {}, 300 * mb}
                                         << qint64(424 * mb);
        QTest::newRow("an address-space limit") << runtime::MemoryReadings{8000 * mb, {}, {}, 400 * mb, 250 * mb}
                                                << qint64(150 * mb);
        // The candidates are 900, 1000 - 950 = 50 and 2000 - 250 = 1750 MB; the least, 50, is the
        // room.
        QTest::newRow("all three, the group least")
            << runtime::MemoryReadings{900 * mb, 1000 * mb, 950 * mb, 2000 * mb, 250 * mb} << qint64(50 * mb);
        // 200 - 250 would be negative; the room stops at 0, which keeps "no room" apart from the
        // -1 that stands for "not known".
        QTest::newRow("over the limit already") << runtime::MemoryReadings{8000 * mb, {}, {}, 200 * mb, 250 * mb}
                                                << qint64(0);
        QTest::newRow("nothing known") << runtime::MemoryReadings{} << qint64(-1);
    }
    void memoryRoomIsTheLeastLimit()
    {
        QFETCH(runtime::MemoryReadings, readings);
        QFETCH(qint64, room);
        QCOMPARE(runtime::memoryRoom(readings).value_or(-1), room);
    }

    void thisProcessHasReadings()
    {
        const runtime::MemoryReadings here = runtime::readMemory();
        // Only these two readings are demanded; limits may be absent on a machine that sets none.
        QVERIFY(here.available && *here.available > 0);
        QVERIFY(here.addressUsed && *here.addressUsed > 0);
    }

    void onlyRegularFilesCanBeOpened()
    {
        TempFolder folder;
        folder.file("datei.jpg", "x");
        QVERIFY(QDir().mkdir(QStringLiteral("ferien.jpg")));
        // Where no FIFO can be made, pipe.jpg does not exist, and the checks on it below pass as
        // for a missing file.
        if (fifosExist)
            QVERIFY(makeFifo("pipe.jpg"));
        runtime::RegularFile file("datei.jpg");
        QVERIFY(file.isOpen());
        QVERIFY(file.close());
        // The directory carries a photo's extension, so the refusal has to come from the kind of
        // entry and not from its name.
        QVERIFY(!runtime::RegularFile("ferien.jpg").isOpen());
        QVERIFY(!runtime::RegularFile("pipe.jpg").isOpen()); // would block a plain open for good
        QVERIFY(!runtime::RegularFile("fehlt.jpg").isOpen());
        const auto readAll = [](QByteArrayView, qsizetype) { return false; };
        QVERIFY(!runtime::readFileStart("pipe.jpg", readAll));
        QVERIFY(!runtime::readFileStart("ferien.jpg", readAll));
    }
};

// Starts a QCoreApplication without the GUI part, so these tests need no display.
QTEST_GUILESS_MAIN(RuntimeTest)
#include "test_runtime.moc"
