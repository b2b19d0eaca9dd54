#pragma once

// The e-mail side's door (email/model/EmailScreenRequest.h): the e-mail screen, prepared as the
// request says and opened over the screen that asked. src/app opens it at start-up.

#include "email/model/EmailScreenRequest.h"
#include "ui/common/Doors.h"

namespace brevant::email {

QDialog* openEmailScreen(const EmailScreenRequest& request, QWidget* opener,
                         std::function<void(const EmailScreenRequest::Answer&)> answered);

}  // namespace brevant::email
