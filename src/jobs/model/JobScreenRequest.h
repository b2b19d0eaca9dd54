#pragma once

// What another subsystem asks of the job screen through its door (ui/common/Doors.h): the
// customer screen's "Jobs F7" opens it on the customer, whose jobs it shows first.

#include <QString>
#include <variant>

namespace brevant::jobs {

struct JobScreenRequest {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    QString cliCode;              // the customer whose jobs are shown first
    bool customerClosed = false;  // CANBILL 0
    using Answer = std::monostate;  // the job screen hands nothing back
};

}  // namespace brevant::jobs
