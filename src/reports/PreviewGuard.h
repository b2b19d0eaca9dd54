#pragma once

// Keeps a report from starting twice: while a window bearing the report's caption is open, a
// second print or preview is refused.

#include "ui/common/ScreenLifeCycle.h"

#include <QString>
#include <optional>

class QWidget;

namespace brevant::reports {

// True, after two beeps and "The preview is already active.  Reselect it.", when a window
// with this caption is open; false (and silent) otherwise or for an empty caption.
bool refuseWhilePreviewOpen(const QString& caption, QWidget* parent = nullptr);

// How a screen that opens the preview captioned `caption` refuses to close while it is open,
// however the close is asked for (its button, Escape, the window's close request): two beeps
// and `message`. Nothing while no such preview is open.
std::optional<ui::ScreenLifeCycle::Refusal> refuseCloseWhilePreviewOpen(
    const QString& caption, const QString& message = QStringLiteral("The preview is still active.  Close it."));

}  // namespace brevant::reports
