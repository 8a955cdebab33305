// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What the picture control and the drawing area share: a widget that paints
// one picture at its own size at a point of its own, cut off at the edges,
// and nothing else, so that wherever the picture does not reach (or there is
// none) the parent shows through.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace ui {

class PictureArea : public QWidget {
    Q_OBJECT
protected:
    // How the picture is drawn on a screen whose scale is not a whole factor.
    enum class BetweenWholeScales { KeepPixels, Smooth };

    PictureArea(QWidget* parent, BetweenWholeScales resampling);
    const QImage& shownPicture() const { return picture_; }
    // Shows `picture` with its top-left corner at `at`; a null one shows nothing.
    void showPicture(const QImage& picture, QPoint at);
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QPoint at_;
    BetweenWholeScales resampling_;
};

} // namespace ui
