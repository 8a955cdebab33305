// SPDX-License-Identifier: LicenseRef-Zahlomat
// The memo's length guard: every way text comes in (a key, an input
// method's commit, a paste or a drop) takes only what fits in place of the
// selection, so the memo never holds more than its length.
#include "ui/Memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace ui {

QString Memo::fitting(const QString& text) const
{
    const QTextCursor cursor = textCursor();
    const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    return text.left(std::max<qsizetype>(0, maxLength_ - kept));
}

void Memo::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && typed.front().isPrint();
    if (inserts && fitting(typed).size() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void Memo::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = fitting(event->commitString());
    if (commit.size() == event->commitString().size()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent clipped(event->preeditString(), event->attributes());
    clipped.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&clipped);
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void Memo::insertFromMimeData(const QMimeData* source)
{
    // Qt's own paste reads an empty clipboard's null data and crashes.
    if (!canInsertFromMimeData(source) || isReadOnly())
        return;
    insertPlainText(fitting(source->text()));
}

} // namespace ui
