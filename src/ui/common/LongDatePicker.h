#pragma once

// The date pickers of the screens: a drop-down calendar, the date written in the locale's long
// form ("Wednesday, 16 December 2026").

class QDateEdit;
class QWidget;

namespace brevant::ui {

QDateEdit* newLongDatePicker(QWidget* parent);

}  // namespace brevant::ui
