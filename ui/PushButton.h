// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A push button that is never the default: Enter clicks the one that has the
// focus, as the space bar does.
#include <QPushButton>

namespace ui {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
