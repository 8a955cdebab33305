// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <functional>

#include "ui/Controls.h"

namespace ui {

namespace {

// Lets screen readers hear the captions of labels and panels as their accessible names.
// speakCaptions registers a factory with Qt, which then makes a SpokenCaption for such a control
// when its interface is asked for. The caption is fetched on each query, so no copy can go stale,
// but announceNameChange has to tell listeners to ask again.
class SpokenCaption : public QAccessibleWidget {
public:
    SpokenCaption(QWidget* control, QAccessible::Role role, std::function<QString()> caption)
        : QAccessibleWidget(control, role)
        , caption_(std::move(caption))
    {
    }

    // A name set explicitly, for example through describe, takes precedence over the caption.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return spokenText(caption_());
        return QAccessibleWidget::text(t);
    }

private:
    std::function<QString()> caption_;
};

// Qt tries the class names from the object's own class up through its bases, so subclasses of
// Label and Panel match too. Null leaves the object to other factories.
QAccessibleInterface* spokenCaptionFactory(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(Label::staticMetaObject.className())) {
        auto* label = static_cast<Label*>(object);
        return new SpokenCaption(label, QAccessible::StaticText, [label] { return label->caption(); });
    }
    if (className == QLatin1StringView(Panel::staticMetaObject.className())) {
        auto* panel = static_cast<Panel*>(object);
        return new SpokenCaption(panel, QAccessible::Pane, [panel] { return panel->caption(); });
    }
    return nullptr;
}

} // namespace

QString spokenText(const QString& caption)
{
    return caption.simplified();
}

void speakCaptions()
{
    // The static initialiser runs once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(spokenCaptionFactory);
        return true;
    }();
    (void)installed;
}

void announceNameChange(QWidget* control)
{
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void describe(QWidget* control, const QString& name, const QString& description)
{
    if (!name.isEmpty())
        control->setAccessibleName(name);
    // Set even when empty, which clears an earlier description, whereas an empty name leaves the
    // earlier name in place.
    control->setAccessibleDescription(description);
}

} // namespace ui
