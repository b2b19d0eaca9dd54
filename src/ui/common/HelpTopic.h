#pragma once

// F1 on a screen opens its page of the program's own help (HelpWindow.h, core/HelpPages.h).
// A shop that keeps its own compiled help file names it in the settings (HelpFile.h); while that
// file is there, F1 opens it instead, at the page's topic where the file has one, in a
// compiled-help viewer found on the search path, and says so when no viewer is installed.

class QString;
class QWidget;

namespace brevant::ui {

// Opens the help of `page` (a file name of the help pages, "bookings-screen.md").
void showHelpTopic(QWidget* screen, const QString& page);

// F1 anywhere on `screen` opens the help of `page`.
void attachHelpTopic(QWidget* screen, const QString& page);

}  // namespace brevant::ui
