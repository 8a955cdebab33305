// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The window base class with the focus kept where it is: where Qt hands the
// focus on when the focused control is disabled or hidden, a form keeps it
// there until a handler, the mouse or Tab moves it.
#include <QWidget>

namespace ui {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keepsFocus() const;
};

} // namespace ui
