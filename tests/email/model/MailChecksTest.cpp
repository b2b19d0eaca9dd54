// The checks of "Send message" as a table of cases: in order, each with its message and the
// field it puts the focus on; the address sent to is checked as an address only where the screen
// keeps it.

#include "email/model/MailChecks.h"
#include "support/WriteResults.h"

#include <gtest/gtest.h>

#include <functional>

using namespace brevant;
using email::MailEntry;
using email::MailField;
namespace bt = brevant::test;

TEST(MailChecks, RefusalsComeInOrderWithTheirMessageAndField)
{
    const MailEntry good{"Pa55-w0rd!x", "bookings@harbourside.example", "ann@example.com", "counter", true};
    const QString notAnAddress =
        "To must be an e-mail address of the form name@domain (such as anna@shop.com.au).";
    struct Case {
        const char* what;
        std::function<void(MailEntry&)> change;
        QString message;  // empty: may be sent
        MailField focus;
    };
    const Case cases[] = {
        {"all there", [](MailEntry&) {}, {}, MailField::Password},
        {"no password, nothing else either: the password first",
         [](MailEntry& e) { e = MailEntry{}; }, email::kNoPassword, MailField::Password},
        {"a password of blanks is a password", [](MailEntry& e) { e.password = "  "; }, {}, MailField::Password},
        {"no sender", [](MailEntry& e) { e.from = "  "; }, email::kNoFromAddress, MailField::From},
        {"no recipient", [](MailEntry& e) { e.to = ""; }, email::kNoToAddress, MailField::To},
        {"no user name", [](MailEntry& e) { e.userName = " "; }, email::kNoUserName, MailField::UserName},
        {"a kept recipient that is no address", [](MailEntry& e) { e.to = "ann at example"; }, notAnAddress,
         MailField::To},
        {"a kept recipient without a domain", [](MailEntry& e) { e.to = "ann@example"; }, notAnAddress, MailField::To},
        {"a kept recipient with a display name", [](MailEntry& e) { e.to = "Ann Lee <ann@example.com>"; },
         notAnAddress, MailField::To},
        {"two kept recipients", [](MailEntry& e) { e.to = "ann@example.com, bob@example.com"; }, notAnAddress,
         MailField::To},
        {"a kept recipient with blanks around it", [](MailEntry& e) { e.to = "  ann@example.com "; }, {},
         MailField::To},
        {"a bad recipient before a missing user name: the recipient first",
         [](MailEntry& e) {
             e.to = "ann";
             e.userName.clear();
         },
         notAnAddress, MailField::To},
        {"recipients as typed where nothing is kept",
         [](MailEntry& e) {
             e.toIsKept = false;
             e.to = "Ann Lee <ann@example.com>; bob@example.com";
         },
         {}, MailField::To},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MailEntry entry = good;
        c.change(entry);
        bt::expectRefusal(email::checkMailEntry(entry), c.message, std::optional(c.focus));
    }
}
