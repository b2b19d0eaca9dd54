#pragma once

// The job side's door: the job screen opened on a customer (jobs::JobScreenRequest), over the
// screen that asked. src/app opens it at start-up.

#include "jobs/model/JobScreenRequest.h"
#include "ui/common/Doors.h"

namespace brevant::jobs {

QDialog* openJobScreen(const JobScreenRequest& request, QWidget* opener,
                       std::function<void(const JobScreenRequest::Answer&)> answered);

}  // namespace brevant::jobs
