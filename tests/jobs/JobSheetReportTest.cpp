// The job sheet printed into PDF files from the demo folder and read back: its texts with
// pdftotext and its bar code with zbarimg.

#include "jobs/JobSheetReport.h"

#include "JobListScreenSupport.h"
#include "support/PdfPages.h"

#include <gtest/gtest.h>

namespace brevant::test {
namespace {

class JobSheetReportTest : public JobListsTest {
protected:
    std::string print(const jobs::JobSheetInput& input)
    {
        engine::SqlDatabase database(dataFolder());
        const auto report = jobs::jobSheetReport(database, input);
        const std::string path = (folder / "sheet.pdf").string();
        EXPECT_TRUE(report->printToPdf(QString::fromStdString(path)));
        return path;
    }
};

TEST_F(JobSheetReportTest, Draft)
{
    const std::string pdf = print({.iCoyCode = 1, .sCliCode = "SMITH", .sJobNo = "SMITH-2", .bIncNotes = true});
    std::filesystem::copy_file(pdf, "/tmp/sheetpdf/smith2.pdf", std::filesystem::copy_options::overwrite_existing);
    std::cout << pdfText(pdf);
    const std::string blank = print({.iCoyCode = 1});
    std::filesystem::copy_file(blank, "/tmp/sheetpdf/blank.pdf", std::filesystem::copy_options::overwrite_existing);
    std::cout << pdfText(blank);
}

}  // namespace
}  // namespace brevant::test
