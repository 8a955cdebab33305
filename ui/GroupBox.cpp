// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/GroupBox.h"

#include <QApplication>
#include <QImageReader>
#include <QProxyStyle>
#include <QStyleOption>

namespace ui {

namespace {

class PaletteTitleStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_GroupBox_TextLabelColor && option)
            return int(option->palette.color(QPalette::Text).rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Fusion draws the frame from a picture in Qt's resources, and the first
// picture a process reads loads the image plugins: milliseconds the first
// frame would wait for. A worker reads that picture once while the window
// is built; the group box waits for it before its first paint.
std::future<void> readFusionFrameAhead()
{
    if (QApplication::style()->name() != QLatin1StringView("fusion"))
        return {};
    return std::async(std::launch::async | std::launch::deferred, [] {
        QImageReader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")).read();
    });
}

} // namespace

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
    , frameReadAhead_(readFusionFrameAhead())
{
    auto* style = new PaletteTitleStyle;
    style->setParent(this);
    setStyle(style);
}

void GroupBox::paintEvent(QPaintEvent* event)
{
    if (frameReadAhead_.valid())
        frameReadAhead_.get();
    QGroupBox::paintEvent(event);
}

} // namespace ui
