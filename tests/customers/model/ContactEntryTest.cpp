// The contact rules apart from the screens: the refusals of a save, the code status, and the
// CONTACTS row written, read back by an independent reader.

#include "core/TextValue.h"
#include "customers/model/ContactEntry.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "support/LockHolder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>

using namespace brevant;
using namespace brevant::customers;
namespace bt = brevant::test;

namespace {

TEST(ContactEntryRules, SaveRefusalsComeInOrder)
{
    struct Case {
        const char* code;
        const char* lastName;
        bool adding;
        std::optional<QString> expected;
        std::optional<ContactField> focus;
        const char* email = "";
    };
    const QString notAnAddress = "E-Mail must be an e-mail address of the form name@domain (such as anna@shop.com.au).";
    const std::set<QString> used = {"AB1"};
    const Case cases[] = {
        {"", "", true, "Contact code required!", ContactField::Code},  // the code is checked first
        {"   ", "Lee", true, "Contact code required!", ContactField::Code},
        {"AB1", "", true, "Please enter a last name.", ContactField::LastName},
        {"AB1", "   ", false, "Please enter a last name.", ContactField::LastName},
        {" ab1 ", "Lee", true, "Duplicate Contact Code!", ContactField::Code},  // looked for as it will be stored
        {"AB1", "Lee", false, std::nullopt, std::nullopt},                      // an edited contact keeps its own code
        {"AB2", "Lee", true, std::nullopt, std::nullopt},
        // An e-mail address is one of the form name@domain, or none; checked last.
        {"AB2", "Lee", true, std::nullopt, std::nullopt, " ann@lee.co.nz "},
        {"AB2", "Lee", true, notAnAddress, ContactField::Email, "ann@"},
        {"AB2", "Lee", false, notAnAddress, ContactField::Email, "@lee.co.nz"},
        {"AB2", "Lee", true, notAnAddress, ContactField::Email, "ann@lee@co.nz"},
        {"AB1", "Lee", true, "Duplicate Contact Code!", ContactField::Code, "ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.lastName + "/" + c.email);
        ContactEntry entry;
        entry.code = c.code;
        entry.firstName = "Ann";
        entry.lastName = c.lastName;
        entry.email = c.email;
        const auto refusal = checkContactEntry(entry, c.adding, [&](const QString& code) { return used.count(code) > 0; });
        EXPECT_EQ(refusal ? std::optional(refusal->message()) : std::nullopt, c.expected);
        EXPECT_EQ(refusal ? refusal->focus() : std::nullopt, c.focus);
    }
}

TEST(ContactEntryRules, CodeStatusAndStoredCode)
{
    EXPECT_EQ(codeStatusText("", false), std::nullopt);
    EXPECT_EQ(codeStatusText("   ", false), "Invalid");
    EXPECT_EQ(codeStatusText("HOME", true), "Duplicate contact code");
    EXPECT_EQ(codeStatusText("HOME2", false), "Unique code");
    EXPECT_EQ(storedContactCode(" ab1 "), "AB1");
    // Only a to z change case.
    EXPECT_EQ(storedContactCode(QStringLiteral("\u00e9t\u00e9-1")), QStringLiteral("\u00e9T\u00e9-1"));
}

class ContactRows : public ::testing::Test {
protected:
    ContactRows()
    {
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        database = std::make_unique<engine::SqlDatabase>(folder / "data");
        contacts = engine::Table::open(folder / "data", data::contacts::kTable);
    }
    std::filesystem::path file() const { return folder / "data" / data::contacts::kFile; }
    bt::StoredRow stored(uint32_t recno) { return bt::storedRows(file()).at(recno - 1); }
    uint32_t recordOf(const char* clientCoy, const char* code)
    {
        for (bool found = contacts->first(); found; found = contacts->next())
            if (core::trimmedText(*contacts, "CLIENTCOY") == clientCoy && core::trimmedText(*contacts, "CONTCODE") == code)
                return contacts->recno();
        ADD_FAILURE() << "no contact " << code << " of " << clientCoy;
        return 0;
    }

    data::ListedRecord listed(const char* clientCoy, const char* code)
    {
        return {recordOf(clientCoy, code), {{"CLIENTCOY", engine::Value(clientCoy)}, {"CONTCODE", engine::Value(code)}}};
    }
    std::filesystem::path dataFolder() const { return folder / "data"; }

    bt::TempFolder folder;
    std::unique_ptr<engine::SqlDatabase> database;
    std::unique_ptr<engine::Table> contacts;
};

TEST_F(ContactRows, ACodeIsUsedOnlyWithinItsCheckSet)
{
    struct Case {
        const char* code;
        std::optional<QString> clientCoy;
        bool used;
    };
    const Case cases[] = {
        {"HOME", "SMITH-1", true},
        {"home", "SMITH-1", false},  // codes match exactly
        {"SON", "SMITH-1", false},   // JONES's contact
        {"SON", std::nullopt, true},
        {"ACCOUNTS", "SMITH-1", false},
        {"ACCOUNTS", std::nullopt, true},  // every contact of the folder, the other company's too
        {"HOME", "SMITH-10", false},       // a key is matched whole, not as the start of another
        {"NOBODY", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " in " + c.clientCoy.value_or("all").toStdString());
        EXPECT_EQ(contactCodeUsed(*database, ContactCheckSet{c.clientCoy}, c.code), c.used);
    }
}

TEST_F(ContactRows, ANewContactGetsItsCustomersKeysAndTrimmedColumns)
{
    ContactEntry entry{.code = " ab1 ",
                       .firstName = " Ann",
                       .lastName = QStringLiteral("M\u00fcller-Lee"),
                       .role = "Sister",
                       .homeAddress = {"  1 Bay Road ", "", " Port Elwood"},
                       .postalAddress = {" PO Box 9 ", "Hilltop", ""},
                       .postCode = " 4410 ",
                       .phone = " 04 555 0101 ",
                       .mobile = " 021 000 111 ",
                       .email = " ann@mail.example ",
                       .reminderDate = QDate(2027, 1, 5),
                       .notes = "Two lines\r\nof notes "};
    const ContactWrite saved = saveContact(dataFolder(), entry, {.owner = {"SMITH", 1}});
    ASSERT_TRUE(saved) << saved.text().toStdString();
    const bt::StoredRow row = stored(*saved.record());
    const QJsonObject expected = {
        {"CONTCODE", "AB1"}, {"CLICODE", "SMITH"}, {"COYCODE", 1}, {"CLIENTCOY", "SMITH-1"},
        {"FIRSTNAME", " Ann"}, {"LASTNAME", QStringLiteral("M\u00fcller-Lee")}, {"POSITION", "Sister"},
        {"HOMEADDR1", "1 Bay Road"}, {"HOMEADDR2", ""}, {"HOMEADDR3", "Port Elwood"},
        {"POSTADDR1", "PO Box 9"}, {"POSTADDR2", "Hilltop"}, {"POSTADDR3", ""}, {"POSTZONE", "4410"},
        {"DDI", "04 555 0101"}, {"MOBILE", "021 000 111"}, {"EMAIL", "ann@mail.example"},
        {"BIRTHDAY", "2027-01-05"}, {"NOTES", "Two lines\r\nof notes"}};
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(row.values[it.key()], it.value()) << it.key().toStdString();
}

TEST_F(ContactRows, AChangeKeepsTheKeysAndEveryColumnTheProgramDoesNotWrite)
{
    const uint32_t recno = recordOf("SMITH-1", "WORK");
    ASSERT_TRUE(contacts->go(recno));
    // Columns kept by other programs of the folder.
    contacts->edit();
    contacts->postChange([&] {
        contacts->setValue("INITIALS", engine::Value("R J"));
        contacts->setValue("PREFERENCE", engine::Value(3));
        contacts->setValue("CATCODE", engine::Value("VIP"));
        contacts->setValue("PURPOSE", engine::Value("LEGAL"));
        contacts->setValue("STAGE", engine::Value("ACTIVE"));
        contacts->setValue("SPAMOK", engine::Value(1));
        contacts->setValue("SELLADDR", engine::Value(2));
    });
    const bt::StoredRow before = stored(recno);
    ASSERT_TRUE(contacts->go(recno));
    ContactEntry entry = contactEntryOf(*contacts);
    EXPECT_EQ(entry.code, "WORK");
    EXPECT_EQ(entry.lastName, "Tane");
    entry.code = "CHANGED";  // an edit never writes the code
    entry.role = "Partner";
    entry.notes = "Moved firms";
    ASSERT_TRUE(saveContact(dataFolder(), entry, {.owner = {"JONES", 2}, .edited = listed("SMITH-1", "WORK")}));

    const bt::StoredRow after = stored(recno);
    for (const char* column : {"INITIALS", "PREFERENCE", "CATCODE", "PURPOSE", "STAGE", "SPAMOK", "SELLADDR",
                               "CONTCODE", "CLICODE", "COYCODE", "CLIENTCOY"})
        EXPECT_EQ(after.bytes[column], before.bytes[column]) << column;
    EXPECT_EQ(after.values["POSITION"], "Partner");
    EXPECT_EQ(after.values["NOTES"], "Moved firms");
    EXPECT_EQ(after.values["CONTCODE"], "WORK");
    EXPECT_EQ(bt::storedRows(file()).size(), 16u);
}

TEST_F(ContactRows, ARefusedWriteIsCancelledAndReportedWithTheEnginesWords)
{
    const uint32_t recno = recordOf("SMITH-1", "HOME");
    ASSERT_TRUE(contacts->go(recno));
    ContactEntry entry = contactEntryOf(*contacts);
    entry.role = "Brother";
    const ContactSaving change{.owner = {"SMITH", 1}, .edited = listed("SMITH-1", "HOME")};
    {
        bt::LockHolder another(folder / "data", data::contacts::kFile,
                               bt::LockHolder::recordLock(folder / "data", data::contacts::kTable, recno));
        const ContactWrite saved = saveContact(dataFolder(), entry, change);
        EXPECT_TRUE(saved.isFailed());
        EXPECT_EQ(saved.message(), kContactNotSaved);
    }
    EXPECT_EQ(stored(recno).values["POSITION"], "Husband");
    {
        bt::LockHolder another(folder / "data", data::contacts::kFile, bt::LockHolder::headerLock());
        entry.code = "NEWONE";
        EXPECT_TRUE(saveContact(dataFolder(), entry, {.owner = {"SMITH", 1}}).isFailed());
    }
    EXPECT_EQ(bt::storedRows(file()).size(), 16u);
    // Once the other program lets go, the same change is written.
    EXPECT_TRUE(saveContact(dataFolder(), entry, change));
    EXPECT_EQ(stored(recno).values["POSITION"], "Brother");
}

}  // namespace
