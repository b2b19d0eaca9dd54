#pragma once

// The job list's grid: each job with its customer's name, its code, bar code, description and
// planned dates; closed jobs (JOBOPEN 0) red. And what the screen reads from a row: the job
// code that "Select" hands back and whether the row may be picked.

#include "ui/common/QueryListModel.h"

#include <vector>

namespace brevant::jobs {

namespace jobList {
enum Column { Name, JobCard, BarCode, Description, DateOpened, PlannedFinish };
}

std::vector<ui::ListColumn> jobListColumns();

// The job code of a row without surrounding blanks; empty for a row that is not there.
QString jobCode(const ui::QueryListModel& list, int row);
// A closed job; false for a row that is not there.
bool isClosedJob(const ui::QueryListModel& list, int row);
// A closed job red with black text (white on red is too faint to read), selected or not; open
// jobs as the standard rule.
ui::CellColours jobRowColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected);

// Whether "Select" may pick `row`: there is such a row, the opener allows picking, and, when
// the list was opened for one customer (`customerKey` not empty), the row is that customer's.
// A search lists other customers' jobs too, which this customer may not take.
bool mayPickJob(const ui::QueryListModel& list, int row, const QString& customerKey, bool openerAllows);

}  // namespace brevant::jobs
