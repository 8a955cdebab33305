// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A panel: raised one-pixel bevel, its colour, and its caption centred on
// one line; a click with the left button inside it is reported.
#include <QFrame>
#include <QString>

namespace ui {

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // A caption too wide for one line then shrinks down to that font size of
    // the layout, and then takes two lines (ui/CaptionFit.h) instead of
    // being cut off at both ends.
    void fitCaptionDownTo(int smallestLayoutPixels) { smallestLayoutPixels_ = smallestLayoutPixels; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    int smallestLayoutPixels_ = 0;
};

} // namespace ui
