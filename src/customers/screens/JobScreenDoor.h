#pragma once

// The customer screen's door to the job screen. The job screens build on the customer screens,
// so the job side tells this door how its screen is made (at start-up); a program without the
// job side leaves the door shut.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace brevant::customers {

struct JobScreenRequest {
    QString dataFolder;
    QString settingsFile;
    int iCoyCode = 0;
    QString cliCode;              // the customer whose jobs are shown first
    bool customerClosed = false;  // CANBILL 0
};

using JobScreenMaker = std::function<QDialog*(const JobScreenRequest& request, QWidget* parent)>;

void setJobScreenMaker(JobScreenMaker maker);
bool hasJobScreen();
// The job screen, not yet shown; nullptr when the door is shut.
QDialog* makeJobScreen(const JobScreenRequest& request, QWidget* parent);

}  // namespace brevant::customers
