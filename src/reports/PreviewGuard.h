#pragma once

// Keeps a report from starting twice: while a window bearing the report's caption is open, a
// second print or preview is refused.

#include <QString>

class QWidget;

namespace brevant::reports {

// True, after two beeps and "The preview is already active.  Reselect it.", when a window
// with this caption is open; false (and silent) otherwise or for an empty caption.
bool refuseWhilePreviewOpen(const QString& caption, QWidget* parent = nullptr);

}  // namespace brevant::reports
