// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// A label whose caption is always plain text and breaks its line at "\r".
// In a window laid out right to left its lines read from the right.
#include <QLabel>
#include <QString>

namespace ui {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

signals:
    void captionChanged();

private:
    QString caption_;
};

} // namespace ui
