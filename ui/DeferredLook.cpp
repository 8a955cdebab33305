// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/DeferredLook.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <vector>

namespace ui {

namespace {

struct Step {
    std::function<void()> run;
    Needed needed;
    QWidget* control;
};

// The steps kept for one window, a child of it: they go with the window.
// It watches the controls whose steps wait until they are first shown.
class DeferredSteps : public QObject {
public:
    using QObject::QObject;

    // Runs the steps that `pick` chooses, in their order, each once.
    template <class Pick>
    void runAll(Pick pick)
    {
        std::vector<std::function<void()>> due;
        for (auto it = steps.begin(); it != steps.end();) {
            if (pick(*it)) {
                due.push_back(std::move(it->run));
                it = steps.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& run : due)
            run();
    }

    std::vector<Step> steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            runAll([watched](const Step& step) { return step.control == watched; });
        }
        return QObject::eventFilter(watched, event);
    }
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

void deferLook(QWidget* control, std::function<void()> step, Needed needed)
{
    QWidget* window = control->window();
    DeferredSteps* kept = stepsOf(window);
    if (!kept)
        kept = new DeferredSteps(window);
    if (needed == Needed::whenShown)
        control->installEventFilter(kept);
    kept->steps.push_back({std::move(step), needed, control});
}

void finishDeferredLook(QWidget* window, Needed upTo)
{
    DeferredSteps* kept = stepsOf(window);
    if (!kept)
        return;
    kept->runAll([upTo](const Step& step) { return upTo == Needed::whenShown || step.needed == Needed::byAnyEvent; });
    if (kept->steps.empty())
        delete kept;
}

} // namespace ui
