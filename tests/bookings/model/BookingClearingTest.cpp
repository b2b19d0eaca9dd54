// Clearing old bookings through the one result of every write: the day checked, the company's
// bookings dated on or before it deleted and no other, and the engine's own words when the table
// refuses (another workstation using it exclusively or holding a booking's lock, a file this
// program may not write), what was deleted before a failure staying deleted.

#include "bookings/model/BookingClearing.h"
#include "data/BookingTables.h"
#include "data/TableDefinition.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"
#include "support/WriteResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
using bookings::ClearingField;
using bookings::ClearingWrite;
using Outcome = ClearingWrite::Outcome;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);
const QDate kUpTo = kToday.addDays(-3);

engine::Value date(const QDate& d) { return engine::Value(engine::Date{d.year(), d.month(), d.day()}); }

class BookingClearingTest : public ::testing::Test {
public:
    // Around the day, with reminders on either side of it, another company's, one without a date.
    void makeFolder()
    {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        for (const auto& table : data::allTableDefinitions())
            if (table.name == "VRBOOKING")
                data::createDefinedTable(folder.path(), table);
        auto table = engine::Table::open(folder.path(), data::vrbooking::kTable);
        struct Row {
            const char* party;
            int company;
            QDate day, reminder;
        };
        const Row rows[] = {{"Long before", 1, kUpTo.addDays(-40), kUpTo.addDays(-41)},
                            {"Before, reminded after", 1, kUpTo.addDays(-1), kUpTo.addDays(5)},
                            {"On the day", 1, kUpTo, kUpTo.addDays(-1)},
                            {"After, reminded before", 1, kUpTo.addDays(1), kUpTo.addDays(-10)},
                            {"Other company, before", 2, kUpTo.addDays(-1), kUpTo.addDays(-2)},
                            {"Without a date", 1, QDate(), QDate()}};
        for (const Row& r : rows) {
            table->insert();
            table->setValue("COYCODE", engine::Value(r.company));
            table->setValue("PARTY", engine::Value(r.party));
            if (r.day.isValid())
                table->setValue("BOOKDATE", date(r.day));
            if (r.reminder.isValid())
                table->setValue("REMDATE", date(r.reminder));
            table->post();
        }
    }
    std::filesystem::path file() const { return folder / data::vrbooking::kFile; }
    uint32_t recnoOf(const char* party) const
    {
        for (const bt::StoredRow& row : bt::storedRows(file()))
            if (row.values["PARTY"].toString() == party)
                return uint32_t(row.recno);
        ADD_FAILURE() << "no booking " << party;
        return 0;
    }

    bt::TempFolder folder;
};

const QString kHeldWords = "Another workstation is using VRBooking.dbf at the moment.  Try again in a moment.";
const QString kReadOnlyWords =
    "VRBooking.dbf: cannot open: Permission denied (the system could not read or write the file)";

}  // namespace

TEST_F(BookingClearingTest, TheCompanysBookingsOnOrBeforeTheDayGoAndNoOthers)
{
    makeFolder();
    const auto before = bt::storedRows(file());
    const ClearingWrite cleared = bookings::clearBookings(folder.path(), 1, kUpTo, kToday);
    ASSERT_TRUE(cleared.isWritten()) << cleared.text().toStdString();
    const std::set<QString> gone = {"Long before", "Before, reminded after", "On the day", "Without a date"};
    bt::expectOnlyRowsGone("VRBOOKING", before, bt::storedRows(file()),
                           [&](const bt::StoredRow& row) { return gone.count(row.values["PARTY"].toString()) > 0; },
                           false);
    // Today may be cleared too; an empty company clears at once.
    EXPECT_TRUE(bookings::clearBookings(folder.path(), 1, kToday, kToday).isWritten());
    EXPECT_TRUE(bookings::clearBookings(folder.path(), 7, kToday, kToday).isWritten());
}

TEST_F(BookingClearingTest, EveryRefusalAndFailureSaysWhy)
{
    using Obstacle = std::function<std::shared_ptr<void>(BookingClearingTest&)>;
    const Obstacle none = [](BookingClearingTest&) { return std::shared_ptr<void>(); };
    const Obstacle heldExclusively = [](BookingClearingTest& t) {
        return std::make_shared<bt::TableHolder>(t.folder.path(), data::vrbooking::kTable, bt::TableHolder::Use::Exclusive);
    };
    const Obstacle onTheDayLocked = [](BookingClearingTest& t) {
        return std::make_shared<bt::LockHolder>(
            t.folder.path(), data::vrbooking::kFile,
            bt::LockHolder::recordLock(t.folder.path(), data::vrbooking::kTable, t.recnoOf("On the day")));
    };
    const Obstacle readOnly = [](BookingClearingTest& t) { return std::make_shared<bt::ReadOnlyFile>(t.file()); };
    struct Case {
        const char* name;
        Obstacle obstacle;
        QDate upTo;
        Outcome outcome;
        QString message;
        QString cause;
        std::optional<ClearingField> focus;
        std::set<QString> deleted;
        engine::EngineError::Kind kind = engine::EngineError::Kind::Locked;  // of a failure
    };
    const Case cases[] = {
        {"a day after today", none, kToday.addDays(1), Outcome::Refused,
         "Clear bookings up to (and including) must not be after today.", {}, ClearingField::UpTo, {}},
        {"the table used by another workstation alone", heldExclusively, kUpTo, Outcome::Failed,
         bookings::kClearingFailed, kHeldWords, {}, {}},
        {"a file that cannot be written", readOnly, kUpTo, Outcome::Failed, bookings::kClearingFailed, kReadOnlyWords,
         {}, {}, engine::EngineError::Kind::Io},
        // The walk goes in company order: the bookings before the locked one are gone.
        {"a booking locked by another workstation", onTheDayLocked, kUpTo, Outcome::Failed, bookings::kClearingFailed,
         kHeldWords, {}, {"Long before", "Before, reminded after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const auto before = bt::storedRows(file());
        ClearingWrite result = ClearingWrite::written();
        {
            const std::shared_ptr<void> obstacle = c.obstacle(*this);
            result = bookings::clearBookings(folder.path(), 1, c.upTo, kToday);
        }
        bt::expectWriteResult(result, c.outcome, c.message, c.cause, c.focus,
                              c.outcome == Outcome::Failed ? std::optional(c.kind) : std::nullopt);
        bt::expectOnlyRowsGone("VRBOOKING", before, bt::storedRows(file()),
                               [&](const bt::StoredRow& row) { return c.deleted.count(row.values["PARTY"].toString()) > 0; },
                               false);
    }
}
