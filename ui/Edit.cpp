// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Edit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include "ui/EnterKey.h"

namespace ui {

namespace {

// A sunken three-dimensional border in straight lines: the rounded,
// antialiased frame of Qt's own style is rasterised on worker threads each
// time the cursor blinks over it.
class SunkenEditStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelLineEdit) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->fillRect(option->rect, option->palette.base());
        qDrawWinPanel(painter, option->rect, option->palette, true, nullptr);
    }
};

} // namespace

Edit::Edit(QWidget* parent)
    : QLineEdit(parent)
{
    auto* style = new SunkenEditStyle;
    style->setParent(this);
    setStyle(style);
    // Where the window reads from the right, what is typed starts at the
    // right edge, digits too, which have no direction of their own.
    if (isRightToLeft())
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = isEnterKey(event);
    emit keyDown(enter ? 13 : static_cast<unsigned short>(event->key() & 0xFFFF), event->modifiers());
    if (enter) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace ui
