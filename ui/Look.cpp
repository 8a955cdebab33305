// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include "ui/BundledFonts.h"
#include "ui/LayoutScale.h"

namespace ui {

QColor colors::clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

namespace {
bool arabicScript = false;
}

void useArabicScript(bool arabic)
{
    arabicScript = arabic;
}

QFont makeFont(Face face, int pixelHeight, Style style)
{
    // Each face names its fallbacks, so that a font installed later (Noto
    // Sans, which the font configuration would then prefer) changes no pixel.
    // The free faces have no Arabic letters: DejaVu Sans draws those, while
    // the letters the free faces have stay in them. Windows' faces have them.
    const QString arabicFace = arabicLettersFace();
    QStringList families;
    switch (face) {
    case Face::TimesNewRoman:
        families = {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
        break;
    case Face::Arial:
        families = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
        break;
    case Face::ArialBlack:
        // No free metric-compatible Arial Black exists; the black weight falls back to a bold sans.
        families = {QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")};
        break;
    }
    if (arabicScript && !families.contains(arabicFace))
        families.append(arabicFace);
    QFont font;
    font.setFamilies(families);
    if (face == Face::ArialBlack)
        font.setWeight(QFont::Black);
    font.setPixelSize(pixelHeight);
    if (style != Style::Regular)
        font.setBold(true);
    font.setItalic(style == Style::BoldItalic);
    return font;
}

QFont sizedFace(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    if (!arabicScript)
        return font;
    // A face for Arabic letters may be taller than the face it stands in
    // for (DejaVu Sans is, beside Liberation's): a pixel smaller at a time
    // until Arabic letters need no more height than the face's own, so that
    // the layout's rooms hold them.
    const QString letters = QStringLiteral("\u0628\u064A\u062A\u0643"); // "بيتك"
    const int room = QFontMetrics(font).height();
    while (pixels > 1 && QFontMetrics(font).boundingRect(letters).height() > room)
        font.setPixelSize(--pixels);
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
