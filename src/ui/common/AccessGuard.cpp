#include "ui/common/AccessGuard.h"

#include "ui/common/KeptDisabled.h"
#include "ui/common/Prompts.h"

#include <QAbstractButton>

namespace brevant::ui {

void guardButtons(std::vector<std::pair<QAbstractButton*, core::GuardedAction>> buttons)
{
    for (const auto& [button, action] : buttons) {
        if (!button || core::sessionMayUse(action))
            continue;
        keepDisabled(button);
        button->setToolTip(core::levelNeededText(action));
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
