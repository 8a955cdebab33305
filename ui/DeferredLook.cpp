// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/DeferredLook.h"

#include <QObject>
#include <QWidget>
#include <vector>

namespace ui {

namespace {

// The steps kept for one window, a child of it: they go with the window.
class DeferredSteps : public QObject {
public:
    using QObject::QObject;
    std::vector<std::function<void()>> steps;
};

DeferredSteps* stepsOf(QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* steps = dynamic_cast<DeferredSteps*>(child))
            return steps;
    }
    return nullptr;
}

} // namespace

void deferLook(QWidget* control, std::function<void()> step)
{
    QWidget* window = control->window();
    DeferredSteps* kept = stepsOf(window);
    if (!kept)
        kept = new DeferredSteps(window);
    kept->steps.push_back(std::move(step));
}

void finishDeferredLook(QWidget* window)
{
    DeferredSteps* kept = stepsOf(window);
    if (!kept)
        return;
    const std::vector<std::function<void()>> steps = std::move(kept->steps);
    delete kept;
    for (const auto& step : steps)
        step();
}

} // namespace ui
