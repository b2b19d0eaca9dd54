// "Save" and "Delete" of a booking through the one result of every write: the refusals in order
// with their messages and focus, the question about a code that is no customer, the row as it is
// written on a real table, new and edited, and the engine's own words when the table refuses
// (another workstation using it exclusively, appending or holding the booking's lock, a file the
// system will not let this program write). Nothing is written on any refusal or failure.

#include "bookings/model/BookingSave.h"
#include "data/BookingTables.h"
#include "data/DemoFolder.h"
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
using bookings::BookingEntry;
using bookings::BookingWrite;
using bookings::EntryField;
using bookings::ListedBooking;
using Outcome = BookingWrite::Outcome;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);

BookingEntry goodEntry()
{
    BookingEntry e;
    e.reason = "CUT";
    e.customer = "SMITH";
    e.name = "Jane Smith";
    e.arrival = "09:30:00";
    e.bookingDate = QDate(2026, 12, 20);
    e.notes = "Trim only";
    e.staffId = "101";
    e.reminder = true;
    e.reminderDate = QDate(2026, 12, 19);
    e.reminderTime = "12:00:00";
    return e;
}

void makeBookingTable(const bt::TempFolder& folder)
{
    for (const auto& table : data::allTableDefinitions())
        if (table.name == "VRBOOKING")
            data::createDefinedTable(folder.path(), table);
}

std::unique_ptr<engine::Table> bookingTable(const bt::TempFolder& folder)
{
    makeBookingTable(folder);
    return engine::Table::open(folder.path(), "VRBOOKING");
}

const QString kHeldWords = "Another workstation is using VRBooking.dbf at the moment.  Try again in a moment.";
const QString kReadOnlyWords =
    "VRBooking.dbf: cannot open: Permission denied (the system could not read or write the file)";

}  // namespace

TEST(BookingSave, RefusalsComeInOrderWithTheirMessageAndField)
{
    struct Case {
        const char* what;
        std::function<void(BookingEntry&)> change;
        const char* message;  // nullptr: saved
        EntryField focus;
    };
    const std::vector<Case> cases = {
        {"good", [](BookingEntry&) {}, nullptr, EntryField::Arrival},
        {"blank arrival", [](BookingEntry& e) { e.arrival = "  :  :  "; }, "Please enter an arrival time.", EntryField::Arrival},
        {"empty arrival", [](BookingEntry& e) { e.arrival = ""; }, "Please enter an arrival time.", EntryField::Arrival},
        {"midnight zero", [](BookingEntry& e) { e.arrival = "00:00:00"; }, "Please enter a valid arrival time.", EntryField::Arrival},
        {"impossible digits", [](BookingEntry& e) { e.arrival = "25:61:00"; }, "Please enter a valid arrival time.", EntryField::Arrival},
        {"half typed", [](BookingEntry& e) { e.arrival = "09:3 :00"; }, "Please enter a valid arrival time.", EntryField::Arrival},
        {"24 hours is allowed", [](BookingEntry& e) { e.arrival = "24:00:00"; }, nullptr, EntryField::Arrival},
        {"half past 24 is no time", [](BookingEntry& e) { e.arrival = "24:30:00"; }, "Please enter a valid arrival time.",
         EntryField::Arrival},
        {"arrival before dates", [](BookingEntry& e) { e.arrival = "00:00:00"; e.reminderDate = e.bookingDate; },
         "Please enter a valid arrival time.", EntryField::Arrival},
        {"reminder on the day", [](BookingEntry& e) { e.reminderDate = e.bookingDate; },
         "Reminder date must not be after the due date.", EntryField::ReminderDate},
        {"reminder after the day, even unticked", [](BookingEntry& e) { e.reminder = false; e.reminderDate = e.bookingDate.addDays(1); },
         "Reminder date must not be after the due date.", EntryField::ReminderDate},
        // A bad reminder time is named as the reminder's, not as the arrival's.
        {"bad reminder time", [](BookingEntry& e) { e.reminderTime = "12:60:00"; }, "Please enter a valid reminder time.",
         EntryField::ReminderTime},
        {"blank reminder time", [](BookingEntry& e) { e.reminderTime = "  :  :  "; }, "Please enter a valid reminder time.",
         EntryField::ReminderTime},
        {"reminder at half past 24", [](BookingEntry& e) { e.reminderTime = "24:30:00"; },
         "Please enter a valid reminder time.", EntryField::ReminderTime},
        {"bad reminder time, unticked", [](BookingEntry& e) { e.reminder = false; e.reminderTime = "  :  :  "; }, nullptr,
         EntryField::Arrival},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BookingEntry e = goodEntry();
        c.change(e);
        bt::expectRefusal(bookings::checkBookingEntry(e), c.message ? QString::fromUtf8(c.message) : QString(),
                          std::optional(c.focus));
    }
}

TEST(BookingSave, ACodeThatIsNoCustomerOfTheCompanyIsAskedAboutByName)
{
    bt::TempFolder folder;
    data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    engine::SqlDatabase database(folder / "data");
    struct Case {
        const char* what;
        const char* customer;
        const char* question;  // nullptr: nothing to ask
    };
    const Case cases[] = {
        {"a walk-in", "", nullptr},
        {"blanks only", "   ", nullptr},
        {"a customer of the company", "SMITH", nullptr},
        {"a code nobody has", "NOBODY",
         "No customer of this company has the code \"NOBODY\".  Save the booking all the same?"},
        {"another company's customer", "BAKER",
         "No customer of this company has the code \"BAKER\".  Save the booking all the same?"},
        {"part of a code", "SMI", "No customer of this company has the code \"SMI\".  Save the booking all the same?"},
    };
    for (const Case& c : cases) {
        BookingEntry e = goodEntry();
        e.customer = c.customer;
        const auto question = bookings::questionBeforeSaving(database, data::demo::kCompany, e);
        if (!c.question) {
            EXPECT_FALSE(question) << c.what;
            continue;
        }
        ASSERT_TRUE(question) << c.what;
        EXPECT_EQ(question->text, c.question) << c.what;
        EXPECT_EQ(question->focus, EntryField::Customer) << c.what;
    }
}

TEST(BookingSave, ANewBookingHoldsEveryColumnAsWritten)
{
    bt::TempFolder folder;
    makeBookingTable(folder);
    BookingEntry withReminder = goodEntry();
    BookingEntry walkIn = goodEntry();
    walkIn.customer = "   ";
    walkIn.name = "Walk-in Wendy";
    walkIn.reminder = false;
    const BookingWrite first = bookings::saveBooking(folder.path(), 1, withReminder, std::nullopt, kToday);
    ASSERT_TRUE(first.isWritten()) << first.text().toStdString();
    EXPECT_EQ(first.record(), 1u);
    const BookingWrite second = bookings::saveBooking(folder.path(), 1, walkIn, std::nullopt, kToday);
    ASSERT_TRUE(second.isWritten()) << second.text().toStdString();
    EXPECT_EQ(second.record(), 2u);

    auto table = engine::Table::open(folder.path(), "VRBOOKING");
    ASSERT_TRUE(table->go(1));
    EXPECT_EQ(table->value("COYCODE").asInt(), 1);
    EXPECT_EQ(table->value("SERVICE").asString(), "CUT");
    EXPECT_EQ(table->value("PARTY").asString(), "Jane Smith");
    EXPECT_EQ(table->value("ARRIVAL").asString(), "09:30:00");
    EXPECT_EQ(table->value("BOOKDATE").asString(), "2026-12-20");
    EXPECT_EQ(table->value("CLICODE").asString(), "SMITH");
    EXPECT_EQ(table->value("PARTYSIZE").asInt(), 1);
    EXPECT_EQ(table->value("REMDATE").asString(), "2026-12-19");
    EXPECT_EQ(table->value("REMTIME").asString(), "12:00:00");
    EXPECT_EQ(table->value("NOTES").asString(), "Trim only");
    EXPECT_EQ(table->value("TABLESTAT").asString(), "Open");
    EXPECT_EQ(table->value("ARRIVED").asString(), "No");
    EXPECT_EQ(table->value("SERVER").asString(), "101");
    EXPECT_EQ(table->value("TYPE").asString(), "POS");
    EXPECT_EQ(table->value("BOOKINGID").asInt(), 1);

    ASSERT_TRUE(table->go(2));
    EXPECT_EQ(table->value("CLICODE").asString(), "");
    EXPECT_EQ(table->value("PARTYSIZE").asInt(), 0);
    EXPECT_EQ(table->value("REMDATE").asString(), "2024-12-16") << "730 days before the save day";
    EXPECT_EQ(table->value("REMTIME").asString(), "00:00:00");
    EXPECT_EQ(table->value("BOOKINGID").asInt(), 2);
}

TEST(BookingSave, AnEditKeepsStatusArrivalTheStoredCustomerAndOtherProgramsColumns)
{
    bt::TempFolder folder;
    makeBookingTable(folder);
    ASSERT_TRUE(bookings::saveBooking(folder.path(), 1, goodEntry(), std::nullopt, kToday).isWritten());
    auto table = engine::Table::open(folder.path(), "VRBOOKING");
    ASSERT_TRUE(table->go(1));
    table->edit();
    table->setValue("TABLESTAT", engine::Value("Sent"));
    table->setValue("ARRIVED", engine::Value("Yes"));
    table->setValue("RECEIPTNO", engine::Value("R-77"));
    table->setValue("JOBCARD", engine::Value("JOB 12"));
    table->post();
    const auto& field = table->field("RECEIPTNO");
    const std::string receiptBefore(reinterpret_cast<const char*>(table->recordBytes().data()) + field.offset, field.length);

    BookingEntry changed = goodEntry();
    changed.customer = "";  // blanked: the stored code stays
    changed.name = "Jane Smith-Jones";
    changed.arrival = "14:00:00";
    const BookingWrite edited = bookings::saveBooking(folder.path(), 1, changed, ListedBooking{1, 1u}, kToday);
    ASSERT_TRUE(edited.isWritten()) << edited.text().toStdString();
    EXPECT_EQ(edited.record(), 1u);
    table->refresh();
    ASSERT_TRUE(table->go(1));
    EXPECT_EQ(table->value("PARTY").asString(), "Jane Smith-Jones");
    EXPECT_EQ(table->value("ARRIVAL").asString(), "14:00:00");
    EXPECT_EQ(table->value("CLICODE").asString(), "SMITH");
    EXPECT_EQ(table->value("TABLESTAT").asString(), "Sent");
    EXPECT_EQ(table->value("ARRIVED").asString(), "Yes");
    EXPECT_EQ(table->value("JOBCARD").asString(), "JOB 12");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table->recordBytes().data()) + field.offset, field.length), receiptBefore);
    EXPECT_EQ(table->recordCount(), 1u);

    // Listed under a record number it no longer has (packed meanwhile): found by its number.
    changed.name = "Jane Found Again";
    EXPECT_TRUE(bookings::saveBooking(folder.path(), 1, changed, ListedBooking{1, 7u}, kToday).isWritten());
    table->refresh();
    ASSERT_TRUE(table->go(1));
    EXPECT_EQ(table->value("PARTY").asString(), "Jane Found Again");

    // A booking that is no longer there: refused, saying why, nothing written.
    const BookingWrite gone = bookings::saveBooking(folder.path(), 1, changed, ListedBooking{99, 1u}, kToday);
    EXPECT_TRUE(gone.isRefused());
    EXPECT_EQ(gone.message(), bookings::kBookingNotSaved);
    EXPECT_EQ(gone.cause(), bookings::kBookingGoneMeanwhile);
    EXPECT_EQ(table->recordCount(), 1u);
}

TEST(BookingSave, ATableThatRefusesTheWriteGivesFailureAndLeavesTheFileAlone)
{
    bt::TempFolder folder;
    bookingTable(folder).reset();
    const std::string before = bt::fileBytes(folder / "VRBooking.dbf");
    BookingWrite result = BookingWrite::written();
    {
        bt::ReadOnlyFile readOnly(folder / "VRBooking.dbf");
        result = bookings::saveBooking(folder.path(), 1, goodEntry(), std::nullopt, kToday);
    }
    EXPECT_TRUE(result.isFailed());
    EXPECT_EQ(result.message(), bookings::kBookingNotSaved);
    EXPECT_EQ(result.cause(), kReadOnlyWords);
    EXPECT_EQ(bt::fileBytes(folder / "VRBooking.dbf"), before);
}

// Every refusal and failure of "Save" and "Delete" against the table as others hold it.
TEST(BookingSave, EveryRefusalAndFailureSaysWhyInTheEnginesWordsAndWritesNothing)
{
    bt::TempFolder folder;
    const auto file = [&] { return folder / "VRBooking.dbf"; };
    // Two bookings: the one the day list shows (number 1, record 1) and another.
    const auto makeFolder = [&] {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        makeBookingTable(folder);
        for (const char* name : {"Listed", "Other"}) {
            BookingEntry e = goodEntry();
            e.name = name;
            ASSERT_TRUE(bookings::saveBooking(folder.path(), 1, e, std::nullopt, kToday).isWritten());
        }
    };
    using Obstacle = std::function<std::shared_ptr<void>()>;
    const Obstacle none = [] { return std::shared_ptr<void>(); };
    const Obstacle heldExclusively = [&] {
        return std::make_shared<bt::TableHolder>(folder.path(), "VRBOOKING", bt::TableHolder::Use::Exclusive);
    };
    const Obstacle appending = [&] {
        return std::make_shared<bt::LockHolder>(folder.path(), "VRBooking.dbf", bt::LockHolder::headerLock());
    };
    const Obstacle listedLocked = [&] {
        return std::make_shared<bt::LockHolder>(folder.path(), "VRBooking.dbf",
                                                bt::LockHolder::recordLock(folder.path(), "VRBOOKING", 1));
    };
    const Obstacle readOnly = [&] { return std::make_shared<bt::ReadOnlyFile>(file()); };
    const Obstacle listedDeleted = [&] {
        auto table = engine::Table::open(folder.path(), "VRBOOKING");
        table->go(1);
        table->remove();
        return std::shared_ptr<void>();
    };

    using Write = std::function<BookingWrite()>;
    const ListedBooking listed{1, 1u};
    const Write add = [&] { return bookings::saveBooking(folder.path(), 1, goodEntry(), std::nullopt, kToday); };
    const Write edit = [&] { return bookings::saveBooking(folder.path(), 1, goodEntry(), listed, kToday); };
    const Write remove = [&] { return bookings::deleteBooking(folder.path(), listed); };
    const Write refusedEntry = [&] {
        BookingEntry e = goodEntry();
        e.arrival = "00:00:00";
        return bookings::saveBooking(folder.path(), 1, e, listed, kToday);
    };

    using Case = bt::WriteCase<Obstacle, Write, Outcome, EntryField>;
    using Kind = engine::EngineError::Kind;
    const Case cases[] = {
        {"save: refused by its checks before the table is opened", heldExclusively, refusedEntry, Outcome::Refused,
         bookings::kBadArrivalTime, {}, EntryField::Arrival, {}},
        {"add: the table used by another workstation alone", heldExclusively, add, Outcome::Failed,
         bookings::kBookingNotSaved, kHeldWords, {}, Kind::Locked},
        {"add: another workstation appending", appending, add, Outcome::Failed, bookings::kBookingNotSaved, kHeldWords,
         {}, Kind::Locked},
        {"add: a file that cannot be written", readOnly, add, Outcome::Failed, bookings::kBookingNotSaved,
         kReadOnlyWords, {}, Kind::Io},
        {"edit: the booking locked by another workstation", listedLocked, edit, Outcome::Failed,
         bookings::kBookingNotSaved, kHeldWords, {}, Kind::Locked},
        {"edit: the table used by another workstation alone", heldExclusively, edit, Outcome::Failed,
         bookings::kBookingNotSaved, kHeldWords, {}, Kind::Locked},
        {"edit: a file that cannot be written", readOnly, edit, Outcome::Failed, bookings::kBookingNotSaved,
         kReadOnlyWords, {}, Kind::Io},
        {"edit: deleted meanwhile", listedDeleted, edit, Outcome::Refused, bookings::kBookingNotSaved,
         bookings::kBookingGoneMeanwhile, {}, {}},
        {"delete: the booking locked by another workstation", listedLocked, remove, Outcome::Failed,
         bookings::kBookingNotDeleted, kHeldWords, {}, Kind::Locked},
        {"delete: the table used by another workstation alone", heldExclusively, remove, Outcome::Failed,
         bookings::kBookingNotDeleted, kHeldWords, {}, Kind::Locked},
        {"delete: a file that cannot be written", readOnly, remove, Outcome::Failed, bookings::kBookingNotDeleted,
         kReadOnlyWords, {}, Kind::Io},
        {"delete: deleted meanwhile, so nothing left to delete", listedDeleted, remove, Outcome::Written, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const std::shared_ptr<void> obstacle = c.obstacle();
        const auto before = bt::storedRows(file());
        bt::expectWriteResult(c.write(), c.outcome, c.message, c.cause, c.focus, c.kind);
        bt::expectOnlyRowsGone("VRBOOKING", before, bt::storedRows(file()), [](const bt::StoredRow&) { return false; },
                               false);
    }
}

TEST(BookingSave, ADeletedBookingIsMarkedDeletedAndTheOthersStay)
{
    bt::TempFolder folder;
    makeBookingTable(folder);
    for (const char* name : {"Stays", "Goes", "Stays too"}) {
        BookingEntry e = goodEntry();
        e.name = name;
        ASSERT_TRUE(bookings::saveBooking(folder.path(), 1, e, std::nullopt, kToday).isWritten());
    }
    const auto before = bt::storedRows(folder / "VRBooking.dbf");
    const BookingWrite deleted = bookings::deleteBooking(folder.path(), ListedBooking{2, 2u});
    ASSERT_TRUE(deleted.isWritten()) << deleted.text().toStdString();
    EXPECT_EQ(deleted.record(), 2u);
    bt::expectOnlyRowsGone("VRBOOKING", before, bt::storedRows(folder / "VRBooking.dbf"),
                           [](const bt::StoredRow& row) { return row.values["PARTY"].toString() == "Goes"; }, false);
}
