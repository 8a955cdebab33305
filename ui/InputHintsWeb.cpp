// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/InputHints.h"

#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <emscripten/val.h>

namespace ui {

namespace {

Qt::InputMethodHints hintsOf(QObject* focus)
{
    if (!focus)
        return Qt::ImhNone;
    // The event is answered before sendEvent() returns. An object that sets no value leaves an
    // invalid QVariant, which toInt() turns into 0, no hints.
    QInputMethodQueryEvent query(Qt::ImHints);
    QCoreApplication::sendEvent(focus, &query);
    return Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
}

// Qt's input elements are the page body's own inputs that carry its
// input context.
void setInputMode(const char* mode)
{
    using emscripten::val;
    const val inputs = val::global("document").call<val>("querySelectorAll", std::string("body > input"));
    const int count = inputs["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val input = inputs[i];
        if (!input["data-qinputcontext"].isUndefined())
            input.call<void>("setAttribute", std::string("inputmode"), std::string(mode));
    }
}

} // namespace

void followInputHints(QGuiApplication& application)
{
    QObject::connect(&application, &QGuiApplication::focusObjectChanged, &application, [](QObject* focus) {
        // The attribute stays on an element until it is overwritten, so leaving a number field
        // must write "text" again; losing the focus object altogether does so too. Only
        // ImhDigitsOnly counts: a field with just ImhFormattedNumbersOnly gets "text".
        setInputMode(hintsOf(focus) & Qt::ImhDigitsOnly ? "numeric" : "text");
    });
}

} // namespace ui
