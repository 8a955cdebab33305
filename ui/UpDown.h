// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// An up-down spinner bound to a memo: steps by 1 within its range, no
// wrap-around, and writes the position as the memo's whole text. The arrow
// keys step it while the memo has the focus. It writes in the digits it is
// given and reads the memo in any of them.
#include <QWidget>

#include "runtime/Digits.h"

class QToolButton;

namespace ui {

class Memo;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, Memo* associate, int min, int max, int position,
           runtime::Digits digits = runtime::Digits::western);
    void step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPosition();

    Memo* associate_;
    int min_;
    int max_;
    int position_;
    runtime::Digits digits_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace ui
