// "Save" of a booking: the refusals in order with their messages and focus, and the row as it
// is written on a real table, new and edited.

#include "bookings/model/BookingSave.h"
#include "data/TableDefinition.h"
#include "engine/FileLock.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
using bookings::BookingEntry;
using bookings::EntryField;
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

std::unique_ptr<engine::Table> bookingTable(const bt::TempFolder& folder)
{
    for (const auto& table : data::allTableDefinitions())
        if (table.name == "VRBOOKING")
            data::createDefinedTable(folder.path(), table);
    return engine::Table::open(folder.path(), "VRBOOKING");
}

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
        {"arrival before dates", [](BookingEntry& e) { e.arrival = "00:00:00"; e.reminderDate = e.bookingDate; },
         "Please enter a valid arrival time.", EntryField::Arrival},
        {"reminder on the day", [](BookingEntry& e) { e.reminderDate = e.bookingDate; },
         "Reminder date must not be after the due date.", EntryField::ReminderDate},
        {"reminder after the day, even unticked", [](BookingEntry& e) { e.reminder = false; e.reminderDate = e.bookingDate.addDays(1); },
         "Reminder date must not be after the due date.", EntryField::ReminderDate},
        {"bad reminder time", [](BookingEntry& e) { e.reminderTime = "12:60:00"; }, "Please enter a valid arrival time.",
         EntryField::ReminderTime},
        {"bad reminder time, unticked", [](BookingEntry& e) { e.reminder = false; e.reminderTime = "  :  :  "; }, nullptr,
         EntryField::Arrival},
    };
    for (const auto& c : cases) {
        BookingEntry e = goodEntry();
        c.change(e);
        const auto refusal = bookings::checkBookingEntry(e);
        if (!c.message) {
            EXPECT_FALSE(refusal) << c.what << ": " << refusal->message.toStdString();
            continue;
        }
        ASSERT_TRUE(refusal) << c.what;
        EXPECT_EQ(refusal->message, c.message) << c.what;
        EXPECT_EQ(refusal->focus, c.focus) << c.what;
    }
}

TEST(BookingSave, ANewBookingHoldsEveryColumnAsWritten)
{
    bt::TempFolder folder;
    auto table = bookingTable(folder);
    BookingEntry withReminder = goodEntry();
    BookingEntry walkIn = goodEntry();
    walkIn.customer = "   ";
    walkIn.name = "Walk-in Wendy";
    walkIn.reminder = false;
    ASSERT_TRUE(bookings::SaveBooking(*table, withReminder, 1, std::nullopt, kToday));
    ASSERT_TRUE(bookings::SaveBooking(*table, walkIn, 1, std::nullopt, kToday));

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
    auto table = bookingTable(folder);
    ASSERT_TRUE(bookings::SaveBooking(*table, goodEntry(), 1, std::nullopt, kToday));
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
    ASSERT_TRUE(bookings::SaveBooking(*table, changed, 1, int64_t(1), kToday));
    ASSERT_TRUE(table->go(1));
    EXPECT_EQ(table->value("PARTY").asString(), "Jane Smith-Jones");
    EXPECT_EQ(table->value("ARRIVAL").asString(), "14:00:00");
    EXPECT_EQ(table->value("CLICODE").asString(), "SMITH");
    EXPECT_EQ(table->value("TABLESTAT").asString(), "Sent");
    EXPECT_EQ(table->value("ARRIVED").asString(), "Yes");
    EXPECT_EQ(table->value("JOBCARD").asString(), "JOB 12");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(table->recordBytes().data()) + field.offset, field.length), receiptBefore);
    EXPECT_EQ(table->recordCount(), 1u);

    // A booking that is no longer there: failure, nothing written.
    EXPECT_FALSE(bookings::SaveBooking(*table, changed, 1, int64_t(99), kToday));
    EXPECT_EQ(table->recordCount(), 1u);
}

TEST(BookingSave, ATableThatRefusesTheWriteGivesFailureAndLeavesTheFileAlone)
{
    bt::TempFolder folder;
    bookingTable(folder).reset();
    auto readOnly = engine::Table::open(folder.path(), "VRBOOKING", engine::Table::Options{engine::Table::Access::ReadOnly, false});
    const std::string before = bt::fileBytes(folder / "VRBooking.dbf");
    EXPECT_FALSE(bookings::SaveBooking(*readOnly, goodEntry(), 1, std::nullopt, kToday));
    EXPECT_EQ(readOnly->state(), engine::Table::State::Browse);
    EXPECT_EQ(bt::fileBytes(folder / "VRBooking.dbf"), before);
}

TEST(BookingSave, AFailureSaysWhyInTheEnginesWords)
{
    bt::TempFolder folder;
    auto table = bookingTable(folder);
    const engine::LockLayout layout{table->header().hasStructuralIndex(), 0, 0};
    struct Case {
        const char* name;
        std::optional<int64_t> bookingId;
        bool locked;
        std::string failure;
    };
    ASSERT_TRUE(bookings::SaveBooking(*table, goodEntry(), 1, std::nullopt, kToday));
    for (const Case& c : {Case{"a new booking while another workstation appends", std::nullopt, true,
                               "Another workstation is using VRBooking.dbf at the moment.  Try again in a moment."},
                          Case{"a booking that is no longer there: no engine failure to tell", int64_t(99), false,
                               "(unset)"}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<bt::LockHolder> another;
        if (c.locked)
            another = std::make_unique<bt::LockHolder>(folder.path(), "VRBooking.dbf", layout.headerLockOffset());
        std::string failure = "(unset)";
        EXPECT_FALSE(bookings::SaveBooking(*table, goodEntry(), 1, c.bookingId, kToday, &failure));
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(table->recordCount(), 1u);
    }
}
