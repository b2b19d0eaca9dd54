#pragma once

// F1 on a screen opens its topic of the help file (HelpFile.h) by the screen's help context
// number, in a compiled-help viewer found on the search path. When the help file is missing, or
// no viewer is installed, the user is told where the help file is expected.

class QWidget;

namespace brevant::ui {

// Opens topic `context` of the help file.
void showHelpTopic(QWidget* parent, int context);

// F1 anywhere on `screen` opens topic `context`.
void attachHelpTopic(QWidget* screen, int context);

}  // namespace brevant::ui
