// A job's contact link in QMINVCON, on the demo folder: SMITH-2 is linked to SMITH's contact
// HOME (David Smith); most customers have a contact coded HOME of their own.

#include "jobs/model/JobContactLink.h"

#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

class JobContactLinkTest : public ::testing::Test {
protected:
    JobContactLinkTest()
    {
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
        links = engine::Table::open(dataFolder(), data::qminvcon::kTable);
        contacts = engine::Table::open(dataFolder(), data::contacts::kTable);
    }
    std::filesystem::path dataFolder() const { return folder / "data"; }

    // The live link rows of a job, as python3-dbf reads them.
    std::vector<bt::StoredRow> linksOf(const QString& job)
    {
        std::vector<bt::StoredRow> rows;
        for (const auto& row : bt::storedRows(dataFolder() / data::qminvcon::kFile))
            if (!row.deleted && row.values["INVNUM"].toString() == job)
                rows.push_back(row);
        return rows;
    }

    bt::TempFolder folder;
    std::unique_ptr<engine::Table> links, contacts;
};

TEST_F(JobContactLinkTest, AContactIsLookedForAmongItsOwnCustomersContactsOnly)
{
    struct Case {
        const char* customer;
        const char* code;
        std::optional<QString> name;
    };
    const std::vector<Case> cases = {
        {"SMITH-1", "HOME", "David Smith"},   {"CHEN-1", "HOME", "Wei Chen"},
        {"NGATA-1", "HOME", std::nullopt},    // NGATA has no HOME: SMITH's is not NGATA's
        {"SMITH-1", "home", std::nullopt},    {"SMITH-1", "", std::nullopt},
        {"BAKER-2", "WORK", "Ian Reid"},      {"BAKER-1", "WORK", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jobs::contactNameOf(*contacts, c.customer, c.code), c.name) << c.customer << " " << c.code;
}

TEST_F(JobContactLinkTest, SavingTheLinkAddsChangesOrRemovesTheJobsOneRow)
{
    const jobs::ContactLink base{.cliCode = "SMITH", .openerCliCode = "SMITH", .iCoyCode = 1, .jobCode = "SMITH-1", .contactCode = {}};
    struct Step {
        const char* what;
        QString contact;
        std::optional<QString> stored;  // the job's CONCODE afterwards; nothing for no row
    };
    const std::vector<Step> steps = {
        {"no link and none chosen: nothing", "", std::nullopt},
        {"chosen: a row is added", "WORK", "WORK"},
        {"the same again: the row stays", "WORK", "WORK"},
        {"another: the row changes", "HOME", "HOME"},
        {"emptied: the row goes", "", std::nullopt},
    };
    for (const auto& step : steps) {
        auto link = base;
        link.contactCode = step.contact;
        EXPECT_TRUE(jobs::SaveContact(dataFolder(), link).isWritten()) << step.what;
        const auto rows = linksOf("SMITH-1");
        ASSERT_LE(rows.size(), 1u) << step.what;
        EXPECT_EQ(rows.empty() ? std::nullopt : std::optional<QString>(rows[0].values["CONCODE"].toString()),
                  step.stored)
            << step.what;
        if (!rows.empty()) {
            EXPECT_EQ(rows[0].values["INVCLIENT"], "SMITH-1-SMITH") << step.what;
            EXPECT_EQ(rows[0].values["CLIENTCOY"], "SMITH-1") << step.what;
        }
    }
    ASSERT_EQ(linksOf("SMITH-2").size(), 1u) << "another job's link is left alone";
    EXPECT_EQ(jobs::FindContact(*links, *contacts, "SMITH-1", "SMITH-2"), QStringLiteral("David Smith"));
}

}  // namespace
