// The addresses the reminders go to: those on file, and one typed on the e-mail screen, kept with
// the staff member or the customer who had none:
// through the one result of every write, written where it may be, refused with the reason where
// it is no address, does not fit its column or has nobody to go with, and the engine's own words
// when the table refuses. Nothing but that one column of that one row is ever written.

#include "bookings/model/ReminderAddresses.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/StaffTables.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"
#include "support/WriteResults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
using bookings::AddressWrite;
using Outcome = AddressWrite::Outcome;
namespace bt = brevant::test;

namespace {

class ReminderAddressesTest : public ::testing::Test {
public:
    std::filesystem::path data() const { return folder / "data"; }
    void makeFolder()
    {
        std::filesystem::remove_all(data());
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
    }
    // The record of the row whose key column holds `key`.
    uint32_t recnoOf(const char* file, const char* keyColumn, const char* key) const
    {
        for (const bt::StoredRow& row : bt::storedRows(data() / file))
            if (!row.deleted && row.values[keyColumn].toString() == key)
                return uint32_t(row.recno);
        ADD_FAILURE() << "no row " << key;
        return 0;
    }

    bt::TempFolder folder;
};

const QString kNotAnAddress =
    "The address must be an e-mail address of the form name@domain (such as anna@shop.com.au).";

}  // namespace

TEST_F(ReminderAddressesTest, TheAddressIsKeptWhereItMayBeAndRefusedWithTheReasonWhereNot)
{
    using Obstacle = std::function<std::shared_ptr<void>(ReminderAddressesTest&)>;
    const Obstacle none = [](ReminderAddressesTest&) { return std::shared_ptr<void>(); };
    const Obstacle staffLocked = [](ReminderAddressesTest& t) {
        return std::make_shared<bt::LockHolder>(
            t.data(), data::vrstaff::kFile,
            bt::LockHolder::recordLock(t.data(), data::vrstaff::kTable, t.recnoOf(data::vrstaff::kFile, "STAFFID", "102")));
    };
    const Obstacle contactsReadOnly = [](ReminderAddressesTest& t) {
        return std::make_shared<bt::ReadOnlyFile>(t.data() / data::cliwip::kFile);
    };
    using Keep = std::function<AddressWrite(ReminderAddressesTest&)>;
    const auto staff = [](const char* id, QString address) {
        return Keep([id, address](ReminderAddressesTest& t) { return bookings::keepStaffAddress(t.data(), id, address); });
    };
    const auto customer = [](const char* code, QString address) {
        return Keep([code, address](ReminderAddressesTest& t) {
            return bookings::keepCustomerAddress(t.data(), data::demo::kCompany, code, address);
        });
    };
    struct Case {
        const char* name;
        Obstacle obstacle;
        Keep keep;
        const char* file;       // the table it writes
        const char* keyColumn;  // and the row's key
        const char* key;
        Outcome outcome;
        QString cause;          // the message is kAddressNotKept whenever it is not written
        QString stored;         // the row's column afterwards, when written
        engine::EngineError::Kind kind = engine::EngineError::Kind::Locked;  // of a failure
    };
    const QString longAddress = QString(95, QLatin1Char('a')) + "@mail.example";  // 108 of VRSTAFF.EMAIL's 100
    const Case cases[] = {
        {"a staff member's", none, staff("102", "carla.e@harbourside.example"), data::vrstaff::kFile, "STAFFID", "102",
         Outcome::Written, {}, "carla.e@harbourside.example"},
        {"a customer's, blanks around it dropped", none, customer("JONES", "  mrs.jones@mail.example "),
         data::cliwip::kFile, "CLICODE", "JONES", Outcome::Written, {}, "mrs.jones@mail.example"},
        {"no address", none, staff("102", "carla at home"), data::vrstaff::kFile, "STAFFID", "102", Outcome::Refused,
         kNotAnAddress, {}},
        {"two addresses", none, customer("JONES", "a@mail.example, b@mail.example"), data::cliwip::kFile, "CLICODE",
         "JONES", Outcome::Refused, kNotAnAddress, {}},
        {"longer than the column", none, staff("102", longAddress), data::vrstaff::kFile, "STAFFID", "102",
         Outcome::Refused, "It is longer than the 100 characters that VRSTAFF.EMAIL holds.", {}},
        {"characters the table cannot store", none, customer("JONES", QStringLiteral("łukasz@mail.example")),
         data::cliwip::kFile, "CLICODE", "JONES", Outcome::Refused, "CLIWIP.EMAILID cannot store its characters ł.", {}},
        {"a staff member no longer on file", none, staff("999", "x@mail.example"), data::vrstaff::kFile, "STAFFID",
         "102", Outcome::Refused, "The staff member 999 is no longer on file.", {}},
        {"another company's customer", none, customer("BAKER", "x@mail.example"), data::cliwip::kFile, "CLICODE",
         "BAKER", Outcome::Refused, "The customer BAKER is no longer on file.", {}},
        {"the row locked by another workstation", staffLocked, staff("102", "carla.e@harbourside.example"),
         data::vrstaff::kFile, "STAFFID", "102", Outcome::Failed,
         "Another workstation is using VRStaff.dbf at the moment.  Try again in a moment.", {}},
        {"a file that cannot be written", contactsReadOnly, customer("JONES", "mrs.jones@mail.example"),
         data::cliwip::kFile, "CLICODE", "JONES", Outcome::Failed,
         "Cliwip.DBF: cannot open: Permission denied (the system could not read or write the file)", {},
         engine::EngineError::Kind::Io},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const auto before = bt::storedRows(data() / c.file);
        AddressWrite result = AddressWrite::written();
        {
            const std::shared_ptr<void> obstacle = c.obstacle(*this);
            result = c.keep(*this);
        }
        bt::expectWriteResult<core::NoField>(
            result, c.outcome, c.outcome == Outcome::Written ? QString() : bookings::kAddressNotKept, c.cause, {},
            c.outcome == Outcome::Failed ? std::optional(c.kind) : std::nullopt);
        const auto after = bt::storedRows(data() / c.file);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            QJsonObject expected = before[i].values;
            const bool theRow = after[i].values[c.keyColumn].toString() == c.key && !after[i].deleted;
            if (c.outcome == Outcome::Written && theRow)
                expected[c.file == std::string(data::vrstaff::kFile) ? "EMAIL" : "EMAILID"] = c.stored;
            EXPECT_EQ(after[i].values, expected) << "record " << after[i].recno;
        }
    }
}

TEST_F(ReminderAddressesTest, TheAddressOnFileIsFoundByTheStaffIdOrTheCustomersCode)
{
    makeFolder();
    ASSERT_TRUE(bookings::keepStaffAddress(data(), "102", "carla@harbourside.example").isWritten());
    EXPECT_EQ(bookings::staffAddress(data(), "102"), QStringLiteral("carla@harbourside.example"));
    EXPECT_EQ(bookings::staffAddress(data(), "999"), std::nullopt) << "no such staff member";
    ASSERT_TRUE(bookings::keepCustomerAddress(data(), data::demo::kCompany, "JONES", "jones@mail.example").isWritten());
    EXPECT_EQ(bookings::customerAddress(data(), data::demo::kCompany, "JONES"), QStringLiteral("jones@mail.example"));
    EXPECT_EQ(bookings::customerAddress(data(), data::demo::kCompany, "BAKER"), std::nullopt) << "another company's";
    EXPECT_EQ(bookings::customerAddress(data(), data::demo::kCompany, "NOBODY"), std::nullopt);
}
