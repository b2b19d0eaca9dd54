#include "reports/PreviewGuard.h"

#include "ui/common/Prompts.h"
#include "ui/common/WindowLookup.h"

namespace brevant::reports {

bool refuseWhilePreviewOpen(const QString& caption, QWidget* parent)
{
    if (caption.isEmpty() || ui::GetHandle(caption) == nullptr)
        return false;
    ui::prompts().beep();
    ui::prompts().beep();
    ui::prompts().message(parent, ui::Prompts::Kind::Information,
                          QStringLiteral("The preview is already active.  Reselect it."));
    return true;
}

}  // namespace brevant::reports
