// A job's row as the job screen writes it, without the screen: what an edit does to a fixed price
// the company no longer uses, and the delivery address a new job proposes.

#include "jobs/JobRecord.h"

#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "support/TempFolder.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace brevant;

namespace {

class JobRecordTest : public ::testing::Test {
protected:
    JobRecordTest() { data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16}); }
    std::filesystem::path dataFolder() const { return folder / "data"; }
    test::TempFolder folder;
};

TEST_F(JobRecordTest, AnEditWithoutFixedPricesKeepsTheStoredPriceAndANewJobStartsAtZero)
{
    auto jobs = engine::Table::open(dataFolder(), data::clijobs::kTable);
    ASSERT_TRUE(jobs->locate(data::clijobs::JOBNO, engine::Value("JONES-1")));
    jobs->edit();
    jobs->postChange([&] { jobs->setValue(data::clijobs::BUDGET, engine::Value(120.0)); });

    jobs::JobEntry entry = jobs::jobEntryOf(*jobs, false);
    EXPECT_FALSE(entry.fixedPrice);
    entry.description = "Changed";
    ASSERT_TRUE(jobs::writeJob(*jobs, entry, "JONES", 1, false));
    EXPECT_DOUBLE_EQ(jobs->value(data::clijobs::BUDGET).asDouble(), 120.0);

    entry.code = "JONES-2";
    ASSERT_TRUE(jobs::writeJob(*jobs, entry, "JONES", 1, true));
    EXPECT_DOUBLE_EQ(jobs->value(data::clijobs::BUDGET).asDouble(), 0.0);

    entry.fixedPrice = QStringLiteral("abc");
    std::string failure;
    EXPECT_FALSE(jobs::writeJob(*jobs, entry, "JONES", 1, false, &failure));
    EXPECT_NE(failure.find("abc"), std::string::npos) << failure;
    EXPECT_EQ(jobs->state(), engine::Table::State::Browse);
}

TEST_F(JobRecordTest, FixedPricesAreReadInTheUsersLocaleAndInTheCLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German));
    struct Case {
        const char* typed;
        std::optional<double> value;
    };
    for (const auto& c : std::vector<Case>{{"85,50", 85.5}, {"85.50", 85.5}, {" 12 ", 12.0}, {"", std::nullopt},
                                           {"1e400", std::nullopt}, {"ten", std::nullopt}})
        EXPECT_EQ(jobs::fixedPriceValue(QString::fromLatin1(c.typed)), c.value) << c.typed;
    QLocale::setDefault(previous);
}

TEST_F(JobRecordTest, ANewJobProposesThePhysicalAddressElseThePostalOne)
{
    auto wip = engine::Table::open(dataFolder(), data::cliwip::kTable);
    struct Case {
        const char* customer;
        QString first;
    };
    for (const auto& c : std::vector<Case>{{"SMITH-1", "14 Kowhai Street"}, {"NGATA-1", "PO Box 301"},
                                           {"NOBODY-1", ""}, {"SMITH-2", ""}})
        EXPECT_EQ(jobs::deliveryAddressOf(*wip, c.customer).line1, c.first) << c.customer;
}

}  // namespace
