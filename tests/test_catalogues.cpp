// SPDX-License-Identifier: LicenseRef-Zahlomat
// The catalogues i18n/zahlomat_*.ts: complete, and true to their sources in
// placeholders and line breaks.
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Checks each translated catalogue twice, once for finished entries and once for placeholders and
// line breaks that match the source. Both tests take their rows from this comma-separated build
// setting and read the catalogue afresh through catalogue(), so a failure names its language.
const QStringList translatedLanguages = QStringLiteral(ZAHLOMAT_TRANSLATED_LANGUAGES).split(u',');

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// A name holds for the messages after it, until the next name. An unreadable or malformed file
// ends the whole program through qFatal, not just the current row.
QList<Message> catalogue(const QString& language)
{
    QFile file(QStringLiteral(ZAHLOMAT_I18N_DIR "/zahlomat_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            messages.append({context, {}, {}, {}});
        else if (xml.name() == u"source")
            messages.last().source = xml.readElementText();
        else if (xml.name() == u"translation") {
            // The attributes must be read first: readElementText() moves the reader on to the end
            // tag, where they are gone.
            messages.last().type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    // atEnd() is also true after a parse error, so without this check a broken file would pass for
    // a short one.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}

QStringList placeholders(const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text))
        found.append(match.captured());
    // Sorting lets a translation reorder its placeholders. Repeats stay, so "%1 %1" and "%1"
    // differ.
    found.sort();
    return found;
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translatedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class CataloguesTest : public QObject {
    Q_OBJECT
private slots:
    void cataloguesAreComplete_data() { addLanguageRows(); }
    void cataloguesAreComplete()
    {
        QFETCH(QString, language);
        const QList<Message> messages = catalogue(language);
        // An almost empty catalogue would otherwise pass, as the loop would find nothing to object
        // to.
        QVERIFY(messages.size() > 50);
        for (const Message& m : messages) {
            QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(": ") + m.source));
            QVERIFY2(!m.translation.isEmpty(), qPrintable(QStringLiteral("empty: ") + m.source));
        }
    }

    void translationsKeepPlaceholdersAndLineBreaks_data() { addLanguageRows(); }
    void translationsKeepPlaceholdersAndLineBreaks()
    {
        QFETCH(QString, language);
        // Differences are collected, so one run reports them all; the test above stops at its
        // first.
        QStringList differences;
        for (const Message& m : catalogue(language)) {
            if (placeholders(m.source) != placeholders(m.translation))
                differences.append(QStringLiteral("placeholders: ") + m.translation);
            if (m.source.count(u'\n') != m.translation.count(u'\n'))
                differences.append(QStringLiteral("line breaks: ") + m.translation);
            if (m.translation.contains(u'\r'))
                differences.append(QStringLiteral("a carriage return: ") + m.translation);
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(CataloguesTest)
#include "test_catalogues.moc"
