// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Form.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/Focus.h"

namespace ui {

Form::Form(QWidget* parent)
    : QWidget(parent)
{
    // On the application the filter sees the events of every window, which is why eventFilter()
    // compares window() with this form.
    qApp->installEventFilter(this);
}

bool Form::keepsFocus() const
{
    const QWidget* focused = focusWidget();
    return focused && !canTakeFocus(focused);
}

bool Form::focusNextPrevChild(bool next)
{
    // Qt calls this to move the focus off a control being disabled or hidden. Returning true
    // reports the move as done, so the focus stays.
    if (keepsFocus())
        return true;
    return QWidget::focusNextPrevChild(next);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // Tab still moves on from a control that kept the focus while disabled.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this
        && keepsFocus()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            // The base version is called by name, since the override would refuse while
            // keepsFocus() holds. Shift+Tab may arrive as Backtab or as Tab with Shift.
            QWidget::focusNextPrevChild(!back);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ui
