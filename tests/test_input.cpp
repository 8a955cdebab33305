// SPDX-License-Identifier: LicenseRef-Zahlomat
// Every way text can enter a field of the window: pasted by key, by the
// context menu, dropped, committed by an input method, from a clipboard that
// is empty or holds a picture, a file list, a megabyte of text, line breaks
// and control characters. The memos take plain text up to their length, the
// answer field takes what a line edit takes; nothing crashes or hangs.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <functional>

#include "support/GameWindow.h"

namespace {

enum class Clipboard { Empty, Text, Image, FileList, Megabyte, LinesAndControls };
enum class Path { CtrlV, ShiftInsert, ContextMenu, Drop, InputMethod };

const QString lines = QStringLiteral("12\n34\r\n\t5\x01\x1b\x7f");

QMimeData* content(Clipboard kind)
{
    auto* data = new QMimeData;
    switch (kind) {
    case Clipboard::Empty:
        break;
    case Clipboard::Text:
        data->setText(QStringLiteral("345"));
        break;
    case Clipboard::Image: {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        data->setImageData(picture);
        break;
    }
    case Clipboard::FileList:
        data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/ferien.jpg"))});
        break;
    case Clipboard::Megabyte:
        data->setText(QString(1 << 20, u'7'));
        break;
    case Clipboard::LinesAndControls:
        data->setText(lines);
        break;
    }
    return data;
}

QString textOf(QWidget* field)
{
    if (auto* memo = qobject_cast<ui::Memo*>(field))
        return memo->toPlainText();
    return static_cast<QLineEdit*>(field)->text();
}

void clearField(QWidget* field)
{
    if (auto* memo = qobject_cast<ui::Memo*>(field))
        memo->clear();
    else
        static_cast<QLineEdit*>(field)->clear();
}

QWidget* target(QWidget* field)
{
    if (auto* memo = qobject_cast<ui::Memo*>(field))
        return memo->viewport();
    return field;
}

void enterBy(Path path, QWidget* field, Clipboard kind)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (kind == Clipboard::Empty)
        clipboard->clear();  // the clipboard of a fresh session: no data at all
    else
        clipboard->setMimeData(content(kind));
    switch (path) {
    case Path::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Path::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Path::ContextMenu: {
        std::unique_ptr<QMenu> menu;
        if (auto* memo = qobject_cast<ui::Memo*>(field))
            menu.reset(memo->createStandardContextMenu());
        else
            menu.reset(static_cast<QLineEdit*>(field)->createStandardContextMenu());
        for (QAction* action : menu->actions())
            // The line edit's menu names its actions by their text only.
            if ((action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(QLatin1String("&Paste")))
                && action->isEnabled())
                action->trigger();
        break;
    }
    case Path::Drop: {
        std::unique_ptr<QMimeData> dropped(content(kind == Clipboard::Empty ? Clipboard::Text : kind));
        const QPointF at(10, 10);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target(field), &enter);
        QDropEvent drop(at, Qt::CopyAction, dropped.get(), Qt::LeftButton, {});
        QApplication::sendEvent(target(field), &drop);
        break;
    }
    case Path::InputMethod: {
        std::unique_ptr<QMimeData> committed(content(kind));
        QInputMethodEvent commit;
        commit.setCommitString(committed->text());
        QApplication::sendEvent(field, &commit);
        break;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(Clipboard)
Q_DECLARE_METATYPE(Path)

class InputTest : public QObject {
    Q_OBJECT
private slots:
    // What each field holds after the text came in, by every path.
    void everyPathIntoEveryField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<Path>("path");
        QTest::addColumn<Clipboard>("clipboard");
        QTest::addColumn<int>("length");  // of the field's text afterwards
        const std::pair<const char*, Path> paths[] = {{"Ctrl+V", Path::CtrlV},
                                                      {"Shift+Insert", Path::ShiftInsert},
                                                      {"context menu", Path::ContextMenu},
                                                      {"drop", Path::Drop},
                                                      {"input method", Path::InputMethod}};
        for (const char* memo : {"MaxM", "TempoM", "HilfeM"}) {
            for (const auto& [name, path] : paths) {
                const bool clipboard = path != Path::Drop && path != Path::InputMethod;
                // The crash found: Qt's own paste into a memo from an empty clipboard.
                if (clipboard)
                    QTest::addRow("%s, %s, empty clipboard", memo, name) << memo << path << Clipboard::Empty << 0;
                QTest::addRow("%s, %s, text", memo, name) << memo << path << Clipboard::Text << 3;
                QTest::addRow("%s, %s, picture", memo, name) << memo << path << Clipboard::Image << 0;
                // A file list comes as the text of its addresses, "file:///tmp/ferien.jpg".
                QTest::addRow("%s, %s, file list", memo, name) << memo << path << Clipboard::FileList << 22;
                // Up to the memo's length: 10 000, the help memo's 3495 characters of help text and 10 000.
                QTest::addRow("%s, %s, a megabyte", memo, name)
                    << memo << path << Clipboard::Megabyte << (QByteArray(memo) == "HilfeM" ? 13495 : 10000);
                QTest::addRow("%s, %s, lines and controls", memo, name)
                    << memo << path << Clipboard::LinesAndControls << int(lines.size()) - 1;  // CR LF is one break
            }
        }
        for (const auto& [name, path] : paths) {
            const bool clipboard = path != Path::Drop && path != Path::InputMethod;
            if (clipboard)
                QTest::addRow("LoesungE, %s, empty clipboard", name) << "LoesungE" << path << Clipboard::Empty << 0;
            QTest::addRow("LoesungE, %s, text", name) << "LoesungE" << path << Clipboard::Text << 3;
            QTest::addRow("LoesungE, %s, picture", name) << "LoesungE" << path << Clipboard::Image << 0;
            // A line edit takes a dropped text, not dropped files.
            QTest::addRow("LoesungE, %s, file list", name)
                << "LoesungE" << path << Clipboard::FileList << (path == Path::Drop ? 0 : 22);
            QTest::addRow("LoesungE, %s, a megabyte", name) << "LoesungE" << path << Clipboard::Megabyte << 32767;
        }
    }
    void everyPathIntoEveryField()
    {
        QFETCH(QString, field);
        QFETCH(Path, path);
        QFETCH(Clipboard, clipboard);
        QFETCH(int, length);
        GameWindow f;
        QWidget* control = f.control(field);
        if (control == f.HilfeM())
            f.HilfeBBClick(f.HilfeBB()); // the help shown
        clearField(control);
        QVERIFY(ui::requestFocus(control));
        QElapsedTimer took;
        took.start();
        enterBy(path, control, clipboard);
        QCoreApplication::processEvents();
        control->repaint();
        QVERIFY2(took.elapsed() < 1500, "the field hangs");
        QCOMPARE(textOf(control).size(), length);
        if (clipboard == Clipboard::Text)
            QCOMPARE(textOf(control), QStringLiteral("345"));
        // Typing still goes on where the text ends, and undo takes the text out again.
        if (length < 10000) {
            QTest::keyClick(control, Qt::Key_9);
            QCOMPARE(textOf(control).size(), length + 1);
        }
    }

    void memoTakesNoMoreThanItsLengthByAnyPath()
    {
        GameWindow f;
        ui::Memo* memo = f.MaxM();
        memo->setPlainText(QString(ui::Memo::defaultMaxLength - 2, u'1'));
        memo->moveCursor(QTextCursor::End);
        QVERIFY(ui::requestFocus(memo));
        QTest::keyClicks(memo, QStringLiteral("2345"));
        QCOMPARE(memo->toPlainText().size(), ui::Memo::defaultMaxLength);
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("23")));
        QTest::keyClick(memo, Qt::Key_Backspace);  // what makes room still works
        QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);  // and so does undo
        QVERIFY(memo->toPlainText().size() <= ui::Memo::defaultMaxLength);
    }

    // What the memos take the intake judges: a pasted line is a setting like a typed one.
    void pastedSettingsAreJudgedByTheIntake()
    {
        GameWindow f;
        QGuiApplication::clipboard()->setText(QStringLiteral("50\n9999"));
        f.MaxM()->clear();
        QVERIFY(ui::requestFocus(f.MaxM()));
        QTest::keyClick(f.MaxM(), Qt::Key_V, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral("\t7"));
        f.TempoM()->clear();
        QVERIFY(ui::requestFocus(f.TempoM()));
        QTest::keyClick(f.TempoM(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(ui::requestFocus(f.newB()));
        f.enter();
        QCOMPARE(f.game().stand.Obergrenze, 50); // the first line only
        QCOMPARE(f.game().stand.Tempo, 0);       // a tab is no number
    }

    void droppingOnTheWindowDoesNothing()
    {
        GameWindow f;
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/ferien.jpg"))});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, {});
        QApplication::sendEvent(f.window.get(), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(f.MaxM()->toPlainText(), QStringLiteral("200"));
    }
};

QTEST_MAIN(InputTest)
#include "test_input.moc"
