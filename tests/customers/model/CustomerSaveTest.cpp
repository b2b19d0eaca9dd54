// The customer editors' "Save" checks in their order and the code box's status while typing,
// on the demo folder: SMITH is a customer of company 1, BAKER of company 2.

#include "customers/model/CustomerSave.h"

#include "data/DemoFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace brevant;
using namespace brevant::customers;
namespace bt = brevant::test;

namespace {

class CustomerSaveTest : public ::testing::Test {
protected:
    CustomerSaveTest() { data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16}); }
    bt::TempFolder folder;
};

}  // namespace

TEST_F(CustomerSaveTest, TheChecksOfSaveComeInTheirOrder)
{
    engine::SqlDatabase database(folder / "data");
    struct Case {
        const char* code;
        const char* firstName;
        const char* lastName;
        bool adding;
        DuplicateScope scope;
        const char* refusal;  // nullptr: may be written
        CustomerField focus;
        const char* email = "";
    };
    const auto company = DuplicateScope::Company;
    const auto every = DuplicateScope::EveryCompany;
    const char* const notAnAddress =
        "E-Mail must be an e-mail address of the form name@domain (such as anna@shop.com.au).";
    for (const Case c : {
             Case{"", "Ann", "", true, company, "Client code required!", CustomerField::Code},
             Case{"   ", "Ann", "Lee", true, company, "Client code required!", CustomerField::Code},
             Case{"NEW1", "Ann", "", true, company, "Please enter a company or last name.", CustomerField::LastName},
             Case{"NEW1", "Ann", "  ", true, company, "Please enter a company or last name.", CustomerField::LastName},
             Case{"SMITH", "Ann", "Lee", true, company, "Duplicate Client Code!", CustomerField::Code},
             Case{"SMITH", "Ann", "Lee", false, company, nullptr, CustomerField::Code},
             // Another company's code: refused where every company counts, accepted otherwise.
             Case{"BAKER", "Ann", "Lee", true, company, nullptr, CustomerField::Code},
             Case{"BAKER", "Ann", "Lee", true, every, "Duplicate Client Code!", CustomerField::Code},
             Case{"NEW1", "", "Lee", true, every, nullptr, CustomerField::Code},
             // An e-mail address is one of the form name@domain, or none; checked last.
             Case{"NEW1", "Ann", "Lee", true, company, nullptr, CustomerField::Email, " ann@lee.co.nz "},
             Case{"NEW1", "Ann", "Lee", true, company, nullptr, CustomerField::Email, "   "},
             Case{"NEW1", "Ann", "Lee", true, company, notAnAddress, CustomerField::Email, "ann.lee.co.nz"},
             Case{"NEW1", "Ann", "Lee", false, company, notAnAddress, CustomerField::Email, "ann@lee"},
             Case{"NEW1", "Ann", "Lee", true, company, notAnAddress, CustomerField::Email, "ann lee@x.nz"},
             Case{"SMITH", "Ann", "Lee", true, company, "Duplicate Client Code!", CustomerField::Code, "ann@"},
         }) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.lastName + "/" + c.email);
        CustomerEntry entry;
        entry.code = QString::fromUtf8(c.code);
        entry.firstName = QString::fromUtf8(c.firstName);
        entry.lastName = QString::fromUtf8(c.lastName);
        entry.email = QString::fromUtf8(c.email);
        const auto refusal = checkCustomerEntry(database, entry, c.adding, data::demo::kCompany, c.scope);
        if (!c.refusal) {
            EXPECT_FALSE(refusal) << refusal->message().toStdString();
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_TRUE(refusal->isRefused());
        EXPECT_EQ(refusal->message(), QString::fromUtf8(c.refusal));
        EXPECT_EQ(refusal->focus(), c.focus);
    }
}

TEST_F(CustomerSaveTest, TheCodeBoxSaysWhatItsTextIsWhileTyped)
{
    engine::SqlDatabase database(folder / "data");
    struct Case {
        const char* typed;
        DuplicateScope scope;
        const char* status;
        std::optional<bool> saveEnabled;
    };
    for (const Case c : {
             // Looked up exactly as typed: abc is not ABC, until leaving the box raises it.
             Case{"SMITH", DuplicateScope::Company, "Duplicate - not acceptable.", std::nullopt},
             Case{"smith", DuplicateScope::Company, "Unique code - okay", true},
             Case{"SMI", DuplicateScope::Company, "Unique code - okay", true},
             Case{"BAKER", DuplicateScope::Company, "Unique code - okay", true},
             Case{"BAKER", DuplicateScope::EveryCompany, "Duplicate - not acceptable.", std::nullopt},
             Case{"  ", DuplicateScope::Company, "Cannot be blank", false},
             Case{"%", DuplicateScope::Company, "Unique code - okay", true},
         }) {
        const CodeStatus status = codeStatusWhileTyping(database, QString::fromUtf8(c.typed), data::demo::kCompany, c.scope);
        EXPECT_EQ(status.text, QString::fromUtf8(c.status)) << c.typed;
        EXPECT_EQ(status.saveEnabled, c.saveEnabled) << c.typed;
    }
}
