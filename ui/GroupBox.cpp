// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/GroupBox.h"

#include <QProxyStyle>
#include <QStyleOption>

namespace ui {

namespace {

class PaletteTitleStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // A style hint is an int, so the colour travels as its packed ARGB value. Without an
        // option there is no palette to read, and the base style answers.
        if (hint == SH_GroupBox_TextLabelColor && option)
            return int(option->palette.color(QPalette::Text).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    auto* style = new PaletteTitleStyle;
    // setStyle() does not take ownership; as a child of the box the style is deleted with it.
    style->setParent(this);
    setStyle(style);
}

} // namespace ui
