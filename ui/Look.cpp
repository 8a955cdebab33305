// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "ui/LayoutScale.h"

namespace ui {

QColor colors::clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QFont makeFont(Face face, int pixelHeight, Style style)
{
    QFont font;
    switch (face) {
    case Face::TimesNewRoman:
        font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
        break;
    case Face::Arial:
        font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
        break;
    case Face::ArialBlack:
        // No free metric-compatible Arial Black exists; the black weight falls back to a bold sans.
        font.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
        font.setWeight(QFont::Black);
        break;
    }
    font.setPixelSize(pixelHeight);
    if (style != Style::Regular)
        font.setBold(true);
    font.setItalic(style == Style::BoldItalic);
    return font;
}

void setFont(QWidget* control, const FontSpec& font)
{
    setFace(control, makeFont(font.face, font.pixelHeight, font.style));
    setFontColor(control, font.color);
}

void setFontColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    control->setPalette(palette);
}

QColor fontColor(const QWidget* control)
{
    return control->palette().color(QPalette::Active, QPalette::WindowText);
}

void setColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

QColor color(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

} // namespace ui
