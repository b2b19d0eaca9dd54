#pragma once

// The employee pick list's rows: the company's TIMCODE rows (employees and vehicles) in file
// order, their code and full name.

#include "ui/common/QueryListModel.h"

#include <string>
#include <vector>

namespace brevant::jobs {

namespace employeeList {
enum Column { Code, Name };
}

// The rows of ":iCoyCode" with their record numbers.
std::string employeeListStatement();
std::vector<ui::ListColumn> employeeListColumns();

}  // namespace brevant::jobs
