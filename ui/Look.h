// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Colours and fonts as the layout names them: named colours (clNavy, clMaroon
// ...), and fonts by face, character height in pixels, colour and style.
#include <QColor>
#include <QFont>

class QWidget;

namespace ui {

namespace colors {
inline const QColor clNavy{0, 0, 128};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clSilver{192, 192, 192};
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clFuchsia{255, 0, 255};
inline const QColor orange{255, 128, 0};
QColor clBtnFace();
} // namespace colors

enum class Face { TimesNewRoman, Arial, ArialBlack };
enum class Style { Regular, Bold, BoldItalic };

struct FontSpec {
    Face face;
    int pixelHeight;
    QColor color;
    Style style = Style::Regular;
};

QFont makeFont(Face face, int pixelHeight, Style style);

// Whether the texts are written in Arabic letters (Arabic, Persian): the
// faces then name one that has them.
void useArabicScript(bool arabic);

// The face at that pixel size, or as much smaller as its Arabic letters
// need to be no higher than its own.
QFont sizedFace(QFont font, int pixels);

// Sets the font and its colour; children that set none of their own follow it.
void setFont(QWidget* control, const FontSpec& font);
void setFontColor(QWidget* control, const QColor& color);
QColor fontColor(const QWidget* control);

// The background colour; the control paints it itself.
void setColor(QWidget* control, const QColor& color);
QColor color(const QWidget* control);

} // namespace ui
