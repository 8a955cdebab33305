// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A group box whose title takes the palette's text colour in every style:
// Windows' visual styles take it from the theme instead.
#include <QGroupBox>

namespace ui {

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString& title, QWidget* parent);
};

} // namespace ui
