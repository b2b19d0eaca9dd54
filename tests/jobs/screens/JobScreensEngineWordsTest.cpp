// The engine's own words in the message box of every job screen but the job screen itself (whose
// saves, deletions and links are TQELJobsFormTest's): a table that another workstation uses
// alone, met when the screen opens or when it previews.

#include "JobListScreenSupport.h"

#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/StaffTables.h"
#include "jobs/screens/TEmpListForm.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TJobSheetForm.h"
#include "jobs/screens/TListJobsForm.h"
#include "jobs/screens/TWorkTypeForm.h"
#include "support/TableHolder.h"

#include <QCoreApplication>
#include <gmock/gmock.h>
#include <QPushButton>
#include <functional>
#include <memory>

namespace brevant::test {
namespace {

using JobScreensEngineWordsTest = JobListsTest;

TEST_F(JobScreensEngineWordsTest, ATableUsedByAnotherWorkstationAloneIsNamedInTheEnginesWords)
{
    using Make = std::function<std::unique_ptr<ui::RecordScreen>(const QString& dataPath, const QString& settings)>;
    struct Case {
        const char* screen;
        const char* table;  // held by another workstation alone
        const char* file;
        Make make;
        // What is done once the screen has opened; nothing when its opening meets the table.
        std::function<void(ui::RecordScreen&)> then;
    };
    const Case cases[] = {
        {"job list", data::clijobs::kTable, data::clijobs::kFile,
         [](const QString& dataPath, const QString& settings) {
             auto list = std::make_unique<jobs::TListJobsForm>(dataPath, settings);
             list->sClientCoy = QStringLiteral("SMITH-1");
             return list;
         },
         {}},
        {"job sheet", data::clients::kTable, data::clients::kFile,
         [](const QString& dataPath, const QString& settings) {
             auto sheet = std::make_unique<jobs::TJobSheetForm>(dataPath, settings);
             sheet->sCliCode = QStringLiteral("SMITH");
             return sheet;
         },
         {}},
        {"job label preview", data::clijobs::kTable, data::clijobs::kFile,
         [](const QString& dataPath, const QString& settings) {
             auto label = std::make_unique<jobs::TJobChangePrinterForm>(dataPath, nullptr, settings);
             label->sJobNo = QStringLiteral("SMITH-1");
             return label;
         },
         [](ui::RecordScreen& screen) { static_cast<jobs::TJobChangePrinterForm&>(screen).previewButton->click(); }},
        {"work types", data::jobtype::kTable, data::jobtype::kFile,
         [](const QString& dataPath, const QString& settings) {
             return std::make_unique<jobs::TWorkTypeForm>(dataPath, settings);
         },
         {}},
        {"employees", data::timcode::kTable, data::timcode::kFile,
         [](const QString& dataPath, const QString& settings) {
             return std::make_unique<jobs::TEmpListForm>(dataPath, settings);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        prompts->shown.clear();
        std::unique_ptr<ui::RecordScreen> screen = c.make(dataFolderText(), settingsFile());
        screen->iCoyCode = 1;
        std::unique_ptr<TableHolder> holder;
        if (!c.then)
            holder = std::make_unique<TableHolder>(dataFolder(), c.table, TableHolder::Use::Exclusive);
        screen->show();
        screen->FormActivate();
        if (c.then) {
            ASSERT_TRUE(prompts->shown.empty());
            holder = std::make_unique<TableHolder>(dataFolder(), c.table, TableHolder::Use::Exclusive);
            c.then(*screen);
        }
        ASSERT_EQ(prompts->shown.size(), 1u);
        EXPECT_EQ(prompts->shown[0].kind, "error");
        // A table opened for a statement is told of in the words the engine gives there.
        EXPECT_THAT(prompts->shown[0].text,
                    testing::AllOf(testing::HasSubstr(c.file),
                                   testing::AnyOf(testing::HasSubstr("Another workstation is using"),
                                                  testing::HasSubstr("opened for exclusive use by another user"))));
        holder.reset();
        screen->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace brevant::test
