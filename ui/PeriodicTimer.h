#pragma once
// A periodic timer whose period restarts only when the interval really
// changes: setting the same interval again changes nothing.
#include <QObject>
#include <QTimer>

namespace ui {

class PeriodicTimer : public QObject {
    Q_OBJECT
public:
    explicit PeriodicTimer(QObject* parent, int intervalMs);

    int interval() const { return timer_.interval(); }
    void setInterval(int intervalMs);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);

signals:
    void tick();

private:
    QTimer timer_;
};

} // namespace ui
