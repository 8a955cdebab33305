// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

#include "ui/Look.h"
#include "ui/Memo.h"
#include "runtime/Numbers.h"

namespace ui {

// The arrow buttons and the memo's Up and Down keys both end in step, which reads the memo, moves
// the number and writes it back through showPosition. position_ holds the number last written;
// text typed since then counts only at the next step.
UpDown::UpDown(QWidget* parent, Memo* associate, int min, int max, int position, runtime::Digits digits)
    : QWidget(parent)
    , associate_(associate)
    , min_(min)
    , max_(max)
    , position_(position)
    , digits_(digits)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this))
{
    for (QToolButton* button : {up_, down_}) {
        // Black arrows, not the panel's font colour.
        setFontColor(button, Qt::black);
        // A click leaves the keyboard focus in the memo, so its arrow keys go on working.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    associate_->installEventFilter(this);
    showPosition();
}

void UpDown::showPosition()
{
    associate_->setPlainText(runtime::inDigits(runtime::IntToStr(position_), digits_));
}

void UpDown::step(int delta)
{
    // A number typed into the memo is where the step starts from.
    const int typed = runtime::StrToIntDef(runtime::westernDigits(associate_->toPlainText()), position_);
    // In a range of 1 to 10 a typed 50 counts as 10, so a step down gives 9.
    const int from = std::clamp(typed, min_, max_);
    position_ = std::clamp(from + delta, min_, max_);
    showPosition();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? +1 : -1);
            // The key stops here; passed on, it would also move the memo's cursor.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace ui
