#include "jobs/screens/JobScreenOffer.h"

#include "customers/screens/JobScreenDoor.h"
#include "jobs/screens/TQELJobsForm.h"

namespace brevant::jobs {

void offerJobScreen()
{
    customers::setJobScreenMaker([](const customers::JobScreenRequest& request, QWidget* parent) -> QDialog* {
        auto* screen = new TQELJobsForm(request.dataFolder, request.settingsFile, parent);
        screen->iCoyCode = request.iCoyCode;
        screen->sCliCode = request.cliCode;
        screen->bCustClosed = request.customerClosed;
        screen->bFromClient = true;
        return screen;
    });
}

}  // namespace brevant::jobs
