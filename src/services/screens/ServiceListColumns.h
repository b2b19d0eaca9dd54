#pragma once

// The grid of a list of services: the code and the description of each row of a query over
// VRSERVICE, the code under the title the screen gives.

#include "ui/common/QueryListModel.h"

#include <vector>

namespace brevant::services {

namespace serviceList {
enum Column { Code, Description };
}

std::vector<ui::ListColumn> serviceListColumns(const QString& codeTitle);

}  // namespace brevant::services
