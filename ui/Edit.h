// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The single-line edit field. keyDown reports every key before the field
// takes it, with or without Shift, Ctrl or Alt: Return and the keypad's
// Enter as 13, any other key as its Qt::Key & 0xFFFF (so Escape, 0x01000000,
// arrives as 0); Enter goes no further.
#include <QLineEdit>

namespace ui {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent);

signals:
    void keyDown(unsigned short key, Qt::KeyboardModifiers shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
