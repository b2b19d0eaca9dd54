// The job list's row rules, on rows made by hand: no screen needed.

#include "jobs/screens/JobListColumns.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace brevant::test {
namespace {

// Rows as the list's statement gives them: the customer key padded as CLIENTS stores it.
std::unique_ptr<ui::QueryListModel> listOf(std::vector<std::pair<std::string, int>> keysAndOpen)
{
    engine::SqlResult result;
    result.columns = {"FULLNAME", "CLIENTCOY", "JOBNO", "CLIJOBNO", "DESC", "STARTDATE", "ENDDATE", "JOBOPEN", "_RECNO"};
    int n = 0;
    for (const auto& [key, open] : keysAndOpen) {
        ++n;
        result.rows.push_back({engine::Value("Name"), engine::Value(key), engine::Value(" JOB-" + std::to_string(n) + "  "),
                               engine::Value(""), engine::Value(""), engine::Value(), engine::Value(),
                               engine::Value(open), engine::Value(n)});
    }
    auto list = std::make_unique<ui::QueryListModel>(jobs::jobListColumns());
    list->setResult(std::move(result));
    return list;
}

TEST(JobListRows, AJobMayBePickedWhenTheOpenerAllowsAndItIsTheGivenCustomersOrNoneWasGiven)
{
    const auto owned = listOf({{"SMITH-1              ", 1}, {"JONES-1", 1}});
    const ui::QueryListModel& list = *owned;
    struct Case {
        int row;
        QString key;
        bool openerAllows;
        bool mayPick;
    };
    const Case cases[] = {
        {0, "SMITH-1", true, true},   {1, "SMITH-1", true, false}, {0, " SMITH-1 ", true, true},
        {1, "", true, true},          {1, "  ", true, true},       {0, "SMITH-1", false, false},
        {1, "", false, false},        {2, "", true, false},        {-1, "", true, false},
        {0, "SMITH-10", true, false}, {0, "smith-1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " key \"" << c.key.toStdString() << "\""
                                        << (c.openerAllows ? "" : " opener forbids"));
        EXPECT_EQ(jobs::mayPickJob(list, c.row, c.key, c.openerAllows), c.mayPick);
    }
}

TEST(JobListRows, TheJobCodeComesWithoutBlanksAndOnlyJobOpenZeroIsClosed)
{
    const auto owned = listOf({{"A-1", 0}, {"A-1", 1}, {"A-1", 2}});
    const ui::QueryListModel& list = *owned;
    EXPECT_EQ(jobs::jobCode(list, 0), QStringLiteral("JOB-1"));
    EXPECT_EQ(jobs::jobCode(list, 5), QString());
    EXPECT_TRUE(jobs::isClosedJob(list, 0));
    EXPECT_FALSE(jobs::isClosedJob(list, 1));
    EXPECT_FALSE(jobs::isClosedJob(list, 2));
    EXPECT_FALSE(jobs::isClosedJob(list, 3));
}

}  // namespace
}  // namespace brevant::test
