#include "jobs/reports/JobSheetChoice.h"

namespace brevant::jobs {

JobSheetInput jobSheetInputOf(const JobSheetChoice& choice)
{
    JobSheetInput input;
    input.iCoyCode = choice.iCoyCode;
    input.bIncNotes = choice.includeNotes;
    input.iPrinter = choice.printer;
    if (choice.customerType) {
        input.sCliCode = choice.codeText.trimmed();
        if (choice.bHasProj && !input.sCliCode.isEmpty())
            input.sJobNo = choice.selectedJobNo.trimmed();
    }
    return input;
}

}  // namespace brevant::jobs
