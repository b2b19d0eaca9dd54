#pragma once

// The job sheet (the report TJobSheetRptForm): one A4 page that goes with a job through the
// workshop, with the customer's details, the job's code, bar code, dates, priority and staff, its
// notes and description, the items of its standard service with tick boxes and, when asked, the
// company's standard job notes. Without a customer and a job it is a blank sheet to fill in by
// hand. The job sheet screen previews and prints it; the command line prints it too.

#include "reports/Report.h"

#include <QString>
#include <filesystem>
#include <memory>

namespace brevant::jobs {

struct JobSheetInput {
    int iCoyCode = 0;
    QString sCliCode{};  // the customer; empty for a blank sheet
    QString sJobNo{};    // the job; empty for a customer without jobs and for a blank sheet
    bool bIncNotes = false;  // print the company's standard job notes at the foot
    int iPrinter = -1;       // index in the installed printers; -1 the system default
};

// The sheet, captioned "Job sheet", on A4 portrait with 10 mm margins; it prints even when the
// company has no control record. It runs its queries each time it is rendered, on its own
// connection to the data folder `folder`.
std::unique_ptr<reports::Report> jobSheetReport(const std::filesystem::path& folder, const JobSheetInput& input);

// The caption of the sheet's preview window, which the guard against a second one looks for.
QString jobSheetCaption();

}  // namespace brevant::jobs
