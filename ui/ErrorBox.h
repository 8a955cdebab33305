// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The standard error box for a failure that leaves an event handler. Every
// handler runs through runGuarded(), so no exception ever leaves a Qt slot.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

// The box's text: the message with a full stop added when its last character
// sorts after the full stop (so none after "!" or ".").
QString errorBoxText(const QString& message);

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString& message) = 0;
};

// A critical message box titled with the application title. The clock goes
// on ticking while it is open; a failure while it is open goes to standard
// error instead of a second box.
class ErrorBox : public ErrorReporter {
public:
    ErrorBox(QWidget* parent, QString title);
    void report(const QString& message) override;

private:
    QWidget* parent_;
    QString title_;
    bool open_ = false;
};

// A critical message box with an OK button; `closed` runs once it is closed.
// On the desktop it runs its own event loop until then; in the browser,
// which has none to run, it opens and the call returns.
void showCriticalBox(QWidget* parent, const QString& title, const QString& text, std::function<void()> closed);

// Runs a handler; a failure that leaves it goes to the reporter.
void runGuarded(ErrorReporter& reporter, const std::function<void()>& handler);

} // namespace ui
