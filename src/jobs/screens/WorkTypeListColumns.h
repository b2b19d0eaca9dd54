#pragma once

// The work type pick list's rows: the company's JOBTYPE rows in file order, their code and
// description; rows with an odd record number sky blue, the others the window colour.

#include "ui/common/QueryListModel.h"

#include <string>
#include <vector>

namespace brevant::jobs {

namespace workTypeList {
enum Column { Code, Description };
}

// The rows of ":iCoyCode" with their record numbers.
std::string workTypeListStatement();
std::vector<ui::ListColumn> workTypeListColumns();
// The selected row blue with window-coloured text; others black text, sky blue when the row's
// record number is odd, the window colour when it is even. The colour stays with the record
// whatever rows of other companies lie between.
ui::CellColours workTypeRowColours(const ui::QueryListModel& list, const QModelIndex& cell, bool selected);

}  // namespace brevant::jobs
