#pragma once

// The job ticket: a label with the job's code, its description and its bar code, in one of six
// layouts (JobTicketLayouts.h). The label printing screen prints and previews it; the command
// line prints it or writes it to PDF. Both build it here, so they print the same.

#include "jobs/reports/JobTicketLayouts.h"
#include "reports/Report.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>

namespace brevant::jobs {

struct JobTicketInput {
    int iCoyCode = 0;
    QString sJobNo;    // the job's code (CLIJOBS.JOBNO)
    QString sPrinter;  // the name of the printer below, as the screen shows it
    int iPrinter = -1;  // index in the installed printers that the ticket prints to; -1 the system default
};

// The ticket, captioned "Label", on its label's page. It looks the job up each time it is
// rendered, on its own connection to the data folder `folder`; a job code that matches no job
// of the company prints nothing.
std::unique_ptr<reports::Report> jobTicketReport(JobTicketKind kind, const std::filesystem::path& folder,
                                                 const JobTicketInput& input);

// "ql-29x30", "ql-62x30", "lp-40x28", "lp-61x36", "dymo-32x57", "dymo-36x89" as the command
// line names them; nothing for another word.
std::optional<JobTicketKind> jobTicketKindNamed(const QString& name);
// Those names, in the order of the layouts.
QStringList jobTicketKindNames();

// The caption every ticket's preview window bears.
QString jobTicketCaption();

}  // namespace brevant::jobs
