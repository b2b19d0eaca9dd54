#include "reports/PreviewGuard.h"

#include "ui/common/Prompts.h"
#include "ui/common/WindowLookup.h"

namespace brevant::reports {

bool refuseWhilePreviewOpen(const QString& caption, QWidget* parent)
{
    if (caption.isEmpty() || ui::GetHandle(caption) == nullptr)
        return false;
    ui::refuse(parent, QStringLiteral("The preview is already active.  Reselect it."), 2);
    return true;
}

std::optional<ui::ScreenLifeCycle::Refusal> refuseCloseWhilePreviewOpen(const QString& caption, const QString& message)
{
    if (ui::GetHandle(caption) == nullptr)
        return std::nullopt;
    return ui::ScreenLifeCycle::Refusal::withBeeps(message, 2);
}

}  // namespace brevant::reports
