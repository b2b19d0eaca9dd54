#pragma once

// The jobs the job sheet screen lists for its customer: CLIJOBS filed under the customer key
// (":sClientCoy"), in the order they were taken in, with what the grid shows.

#include "engine/SqlDatabase.h"

#include <QString>
#include <string>

namespace brevant::jobs {

const std::string& customerJobsStatement();
engine::SqlParameters customerJobsParameters(const QString& clientCoy);

}  // namespace brevant::jobs
