#include "ui/common/AccessGuard.h"

#include "ui/common/Prompts.h"

#include <QAbstractButton>
#include <QEvent>

namespace brevant::ui {

namespace {

// Turns the button off again whenever the screen turns it on.
class KeptDisabled : public QObject {
public:
    explicit KeptDisabled(QAbstractButton* button) : QObject(button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == button_ && event->type() == QEvent::EnabledChange && button_->isEnabled())
            button_->setEnabled(false);
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void guardButtons(std::vector<std::pair<QAbstractButton*, core::GuardedAction>> buttons)
{
    for (const auto& [button, action] : buttons) {
        if (!button || core::sessionMayUse(action))
            continue;
        button->setEnabled(false);
        button->setToolTip(core::levelNeededText(action));
        button->installEventFilter(new KeptDisabled(button));
    }
}

bool refusedByAccessLevel(QWidget* parent, core::GuardedAction action)
{
    if (core::sessionMayUse(action))
        return false;
    refuse(parent, core::levelNeededText(action));
    return true;
}

}  // namespace brevant::ui
