#pragma once

// The mouse wheel over a grid: each wheel event is taken as handled and moves the grid's
// current row one line at a time, as many lines as the system's wheel-scroll setting (none when
// that setting is below 1): down for a step of 0 or below, up for a positive step. Outside the
// grid the wheel keeps its default handling.

class QAbstractItemView;

namespace brevant::ui {

void scrollGridByWheel(QAbstractItemView* grid);

}  // namespace brevant::ui
