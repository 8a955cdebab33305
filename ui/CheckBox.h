// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A check box that reports every change of its tick. The caption takes the
// parent's font colour, the check mark the system's text colour on its
// white box; a click anywhere on the control toggles it.
#include <QCheckBox>

namespace ui {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent);

protected:
    bool hitButton(const QPoint& position) const override;
};

} // namespace ui
