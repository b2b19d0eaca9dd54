#include "jobs/screens/JobDoors.h"

#include "jobs/screens/TQELJobsForm.h"

namespace brevant::jobs {

QDialog* openJobScreen(const JobScreenRequest& request, QWidget* opener,
                       std::function<void(const JobScreenRequest::Answer&)> answered)
{
    auto* screen = new TQELJobsForm(request.dataFolder, request.settingsFile, opener);
    screen->sCliCode = request.cliCode;
    screen->bCustClosed = request.customerClosed;
    screen->bFromClient = true;
    return ui::openBehindDoor(request, screen, std::move(answered));
}

}  // namespace brevant::jobs
