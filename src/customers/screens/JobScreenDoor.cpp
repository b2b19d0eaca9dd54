#include "customers/screens/JobScreenDoor.h"

namespace brevant::customers {

namespace {

JobScreenMaker& maker()
{
    static JobScreenMaker made;
    return made;
}

}  // namespace

void setJobScreenMaker(JobScreenMaker newMaker) { maker() = std::move(newMaker); }

bool hasJobScreen() { return bool(maker()); }

QDialog* makeJobScreen(const JobScreenRequest& request, QWidget* parent)
{
    return maker() ? maker()(request, parent) : nullptr;
}

}  // namespace brevant::customers
