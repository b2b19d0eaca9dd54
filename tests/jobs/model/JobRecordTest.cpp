// A job's row as the job screen writes it, without the screen: what an edit does to a fixed price
// the company no longer uses, and the delivery address a new job proposes.

#include "jobs/model/JobRecord.h"
#include "core/DecimalText.h"
#include "jobs/model/JobNumbers.h"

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
    ASSERT_TRUE(jobs::writeJob(*jobs, entry, "JONES", 1, false).isWritten());
    EXPECT_DOUBLE_EQ(jobs->value(data::clijobs::BUDGET).asDouble(), 120.0);

    entry.code = "JONES-2";
    ASSERT_TRUE(jobs::writeJob(*jobs, entry, "JONES", 1, true).isWritten());
    EXPECT_DOUBLE_EQ(jobs->value(data::clijobs::BUDGET).asDouble(), 0.0);

    entry.fixedPrice = QStringLiteral("abc");
    const jobs::JobWrite notANumber = jobs::writeJob(*jobs, entry, "JONES", 1, false);
    EXPECT_TRUE(notANumber.isRefused());
    EXPECT_EQ(notANumber.message(), QStringLiteral("Fixed price must be a number."));
    EXPECT_EQ(notANumber.focus(), jobs::JobField::FixedPrice);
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
        EXPECT_EQ(core::decimalValue(QString::fromLatin1(c.typed)), c.value) << c.typed;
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

namespace {

TEST_F(JobRecordTest, ACodeOrBarCodeTakenByAnotherWorkstationAMomentAgoIsSeenAsTaken)
{
    auto checks = engine::Table::open(dataFolder(), data::clijobs::kTable);
    EXPECT_TRUE(jobs::CheckDuplicate(*checks, "SMITH-1", "SMITH-9"));  // read before the other's write
    {
        auto other = engine::Table::open(dataFolder(), data::clijobs::kTable);
        jobs::JobEntry entry;
        entry.code = "SMITH-9";
        entry.barCode = "4006381333931";
        entry.start = entry.finish = QDate(2026, 12, 16);
        const jobs::JobWrite written = jobs::writeJob(*other, entry, "SMITH", 1, true);
        ASSERT_TRUE(written.isWritten()) << written.text().toStdString();
    }
    EXPECT_FALSE(jobs::CheckDuplicate(*checks, "SMITH-1", "SMITH-9"));
    EXPECT_FALSE(jobs::ChckDupBarCode(*checks, "SMITH-1", "4006381333931"));

    // Written under the table's lock, the check made there refuses it.
    auto mine = engine::Table::open(dataFolder(), data::clijobs::kTable);
    jobs::JobEntry again;
    again.code = "SMITH-9";
    again.start = again.finish = QDate(2026, 12, 16);
    const jobs::JobWrite taken = jobs::writeJob(*mine, again, "SMITH", 1, true,
                                                [&] { return jobs::CheckDuplicate(*checks, "SMITH-1", again.code); });
    EXPECT_TRUE(taken.isRefused());
    EXPECT_EQ(taken.message(), jobs::kDuplicated);
    EXPECT_EQ(taken.cause(), jobs::kSaveFailed);
    EXPECT_EQ(mine->state(), engine::Table::State::Browse);
}

}  // namespace
