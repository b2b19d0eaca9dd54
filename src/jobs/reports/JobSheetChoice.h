#pragma once

// What the job sheet screen hands its report: the company, and for "Customer" the customer in
// the code field with the job selected in its grid; for "Blank" neither, a sheet to fill in by
// hand.

#include "jobs/reports/JobSheetReport.h"

#include <QString>

namespace brevant::jobs {

// The screen's choices as its controls hold them.
struct JobSheetChoice {
    int iCoyCode = 0;
    bool customerType = false;  // "Customer" rather than "Blank"
    QString codeText;           // the "Code :" field
    bool bHasProj = false;      // the customer shown has jobs
    QString selectedJobNo;      // JOBNO of the grid's selected row
    bool includeNotes = false;  // "Include notes."
    int printer = -1;           // the application's current printer
};

// A job goes with its customer only: with the code field emptied the grid still lists the last
// customer's jobs, whose sheet would name nobody.
JobSheetInput jobSheetInputOf(const JobSheetChoice& choice);

}  // namespace brevant::jobs
