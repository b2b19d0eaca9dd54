#pragma once

// A button kept disabled for good: whenever the screen's modes turn it on, it goes off again.
// For a button whose action the user may not use (AccessGuard) or whose screen is not there
// (Doors).

class QAbstractButton;

namespace brevant::ui {

void keepDisabled(QAbstractButton* button);

}  // namespace brevant::ui
