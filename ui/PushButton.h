// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A push button that is never the default: Enter clicks the one that has the
// focus, as the space bar does. A caption in a script written from right to
// left stands beside its icon as a left-to-right one does.
#include <QPushButton>

namespace ui {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
