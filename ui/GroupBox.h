// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A group box whose title takes the palette's text colour in every style:
// Windows' visual styles take it from the theme instead.
#include <QGroupBox>
#include <future>

namespace ui {

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::future<void> frameReadAhead_;
};

} // namespace ui
