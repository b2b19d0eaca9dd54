#include "jobs/screens/JobDoors.h"

#include "jobs/screens/TQELJobsForm.h"
#include "ui/common/ChildScreen.h"

namespace brevant::jobs {

QDialog* openJobScreen(const JobScreenRequest& request, QWidget* opener,
                       std::function<void(const JobScreenRequest::Answer&)> answered)
{
    auto* screen = new TQELJobsForm(request.dataFolder, request.settingsFile, opener);
    screen->iCoyCode = request.iCoyCode;
    screen->sCliCode = request.cliCode;
    screen->bCustClosed = request.customerClosed;
    screen->bFromClient = true;
    return ui::openChildScreen<TQELJobsForm>(screen, [answered = std::move(answered)](TQELJobsForm&) {
        answered(std::monostate{});
    });
}

}  // namespace brevant::jobs
