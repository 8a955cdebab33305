// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// An up-down spinner bound to a memo: steps by 1 within its range, no
// wrap-around, and writes the position as the memo's whole text. The arrow
// keys step it while the memo has the focus.
#include <QWidget>

class QToolButton;

namespace ui {

class Memo;

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QWidget* parent, Memo* associate, int min, int max, int position);
    void step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Memo* associate_;
    int min_;
    int max_;
    int position_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace ui
