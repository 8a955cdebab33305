// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/EnterKey.h"

#include <QKeyEvent>

namespace ui {

bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isPlainEnter(const QKeyEvent* event)
{
    // The mask leaves out the keypad modifier, which Qt sets on the keypad's Enter, so that key
    // still counts as plain.
    const auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return isEnterKey(event) && !(event->modifiers() & chords);
}

} // namespace ui
