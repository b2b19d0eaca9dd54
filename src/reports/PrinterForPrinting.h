#pragma once

// The printer a print goes to. Printing never does nothing without a word: a printer the program
// chose (an index of the installed list) or the system's default is used as it is; without
// either the user is asked which installed printer to use, and a computer with no printer at
// all says so and how to add one.

#include <QPrinterInfo>
#include <optional>

class QWidget;

namespace brevant::reports {

// The question asked when there is no printer to use, and the message when none is installed.
QString whichPrinterQuestion();
QString noPrinterMessage();

// The printer at `index` of the installed list (-1: the system default); when there is none,
// the user's choice through the prompts. Nothing when no printer is installed (after the
// message) or the user cancelled.
std::optional<QPrinterInfo> printerToPrintOn(QWidget* parent, int index);

}  // namespace brevant::reports
