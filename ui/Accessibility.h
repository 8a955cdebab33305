// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What screen readers hear. A caption is spoken with its line breaks as
// spaces, and a label or panel reports each change of its caption as a
// change of its accessible name; nothing visible changes.
#include <QString>

class QWidget;

namespace ui {

// "\rJawohl, \rdiese Lösung ist richtig!" -> "Jawohl, diese Lösung ist richtig!"
QString spokenText(const QString& caption);

// Makes labels and panels speak their captions; controls call it, once is enough.
void speakCaptions();

// Sends the name-change event of a control whose spoken name has changed.
void announceNameChange(QWidget* control);

// A fixed name (empty: the control's own caption) and a description.
void describe(QWidget* control, const QString& name, const QString& description);

} // namespace ui
