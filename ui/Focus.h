// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The focus rules of the toolkit. A focus request for a control that is
// hidden or disabled, itself or through a parent, is ignored. And where Qt
// hands the focus on when the focused control is disabled or hidden, a form
// keeps it there until a handler, the mouse or Tab moves it.
#include <QWidget>

namespace ui {

bool canTakeFocus(const QWidget* control);
bool requestFocus(QWidget* control);

// The toolkit's form, from which the window class derives.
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
