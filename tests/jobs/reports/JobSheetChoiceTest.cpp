// What the job sheet screen hands its report for each state of its controls.

#include "jobs/reports/JobSheetChoice.h"

#include <gtest/gtest.h>

namespace brevant::jobs {
namespace {

TEST(JobSheetChoice, BlankGivesNoCustomerAndCustomerGivesTheSelectedJobOfItsCustomerOnly)
{
    struct Case {
        const char* name;
        JobSheetChoice choice;
        QString cliCode;
        QString jobNo;
    };
    const Case cases[] = {
        {"blank, whatever the field and grid hold",
         {.iCoyCode = 1, .customerType = false, .codeText = "SMITH", .bHasProj = true, .selectedJobNo = "SMITH-2"}, "", ""},
        {"customer with jobs",
         {.iCoyCode = 1, .customerType = true, .codeText = "SMITH", .bHasProj = true, .selectedJobNo = "SMITH-2"},
         "SMITH", "SMITH-2"},
        {"customer without jobs",
         {.iCoyCode = 1, .customerType = true, .codeText = "MULLER", .bHasProj = false, .selectedJobNo = ""}, "MULLER", ""},
        {"emptied code field: the grid's job is no one's",
         {.iCoyCode = 1, .customerType = true, .codeText = "", .bHasProj = true, .selectedJobNo = "SMITH-2"}, "", ""},
        {"blanks around the code and the job",
         {.iCoyCode = 1, .customerType = true, .codeText = " JONES ", .bHasProj = true, .selectedJobNo = "JONES-1   "},
         "JONES", "JONES-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool notes : {false, true}) {
            JobSheetChoice choice = c.choice;
            choice.includeNotes = notes;
            choice.printer = 3;
            const JobSheetInput input = jobSheetInputOf(choice);
            EXPECT_EQ(input.iCoyCode, 1);
            EXPECT_EQ(input.sCliCode, c.cliCode);
            EXPECT_EQ(input.sJobNo, c.jobNo);
            EXPECT_EQ(input.bIncNotes, notes);
            EXPECT_EQ(input.iPrinter, 3);
        }
    }
}

}  // namespace
}  // namespace brevant::jobs
