// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/ErrorBox.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

namespace ui {

QString errorBoxText(const QString& message)
{
    // back() needs a non-empty string, so the empty check comes first. QChars compare by code: "d"
    // (100) sorts after "." (46) and gets a stop.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

ErrorBox::ErrorBox(QWidget* parent, QString title)
    : parent_(parent)
    , title_(std::move(title))
{
}

void ErrorBox::report(const QString& message)
{
    const QString text = errorBoxText(message);
    if (open_) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    // Set before the call: on the desktop the box runs its event loop inside it, and a handler
    // failing there must find the flag set. The callback holds this object, which must outlive the
    // box.
    open_ = true;
    showCriticalBox(parent_, title_, text, [this] { open_ = false; });
}

void runGuarded(ErrorReporter& reporter, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        reporter.report(QString::fromUtf8(failure.what()));
    } catch (...) {
        reporter.report(QCoreApplication::translate("Errors", "Unbekannter Fehler"));
    }
}

} // namespace ui
