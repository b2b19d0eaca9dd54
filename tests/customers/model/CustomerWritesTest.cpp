// Every save and delete of the customers' model on a demo folder, through the one result of
// every write: the refusals of the rules with the field each puts the focus on, a record another
// program deleted or changed meanwhile, and the engine's own words when the table refuses
// (another workstation using it exclusively or holding a lock, a file the system will not let
// this program write). The table written is left as it was on every refusal and failure.

#include "customers/model/ContactEntry.h"
#include "customers/model/CustomerDeletion.h"
#include "customers/model/CustomerPhotoColumn.h"
#include "customers/model/CustomerSave.h"
#include "customers/model/GroupDiscount.h"
#include "customers/model/LoyaltyArrangement.h"

#include "core/TextValue.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;
using Kind = engine::EngineError::Kind;

namespace {

class CustomerWritesTest : public ::testing::Test {
public:
    CustomerWritesTest() { makeFolder(); }

    void makeFolder()
    {
        std::filesystem::remove_all(data());
        data::createDemoFolder(data(), engine::Date{2026, 12, 16});
    }

    std::filesystem::path data() const { return folder / "data"; }
    std::filesystem::path file(const char* name) const
    {
        return engine::findFileIgnoringCase(data(), name).value_or(data() / name);
    }
    // The record number of the first row of `table` whose columns hold the values.
    uint32_t recordOf(const char* table, std::vector<std::pair<std::string, QString>> values) const
    {
        auto opened = engine::Table::open(data(), table);
        for (bool more = opened->first(); more; more = opened->next()) {
            bool all = true;
            for (const auto& [column, value] : values)
                all = all && core::trimmedText(*opened, column.c_str()) == value;
            if (all)
                return opened->recno();
        }
        ADD_FAILURE() << "no such row of " << table;
        return 0;
    }
    data::ListedRecord smithsHome() const
    {
        return {recordOf(data::contacts::kTable, {{"CLIENTCOY", "SMITH-1"}, {"CONTCODE", "HOME"}}),
                {{"CLIENTCOY", engine::Value("SMITH-1")}, {"CONTCODE", engine::Value("HOME")}}};
    }
    data::ListedRecord smithsArrangement() const
    {
        return {recordOf(data::qmloyalty::kTable, {{"CLICODE", "SMITH"}}),
                {{"COYCODE", engine::Value(1)}, {"CLICODE", engine::Value("SMITH")}}};
    }
    data::ListedRecord smithsShampoo() const
    {
        return {recordOf(data::qmcustdisc::kTable, {{"CLICODE", "SMITH"}, {"STKGRP", "SHAMPOO"}}),
                {{"COYCODE", engine::Value(1)}, {"CLICODE", engine::Value("SMITH")}, {"STKGRP", engine::Value("SHAMPOO")}}};
    }
    // Another program changes one column of a row, or deletes it.
    void change(const char* table, uint32_t recno, const char* column, const char* value) const
    {
        auto opened = engine::Table::open(data(), table);
        opened->go(recno);
        opened->edit();
        opened->setValue(column, engine::Value(value));
        opened->post();
    }
    void remove(const char* table, uint32_t recno) const
    {
        auto opened = engine::Table::open(data(), table);
        opened->go(recno);
        opened->remove();
    }

    bt::TempFolder folder;
};

QString heldWords(const std::string& file)
{
    return QString::fromStdString("Another workstation is using " + file + " at the moment.  Try again in a moment.");
}
QString readOnlyWords(const std::string& file)
{
    return QString::fromStdString(file + ": cannot open: Permission denied (the system could not read or write the file)");
}

customers::CustomerEntry newCustomer(const char* code)
{
    customers::CustomerEntry entry;
    entry.code = code;
    entry.firstName = "Ann";
    entry.lastName = "Lee";
    entry.email = "ann@lee.co.nz";
    return entry;
}

customers::ContactEntry newContact(const char* code)
{
    customers::ContactEntry entry;
    entry.code = code;
    entry.lastName = "Lee";
    entry.email = "ann@lee.co.nz";
    return entry;
}

customers::LoyaltyEntry goldCard(const char* number)
{
    customers::LoyaltyEntry entry = customers::newArrangement();
    entry.cardActive = true;
    entry.cardType = "Gold";
    entry.cardNumber = number;
    entry.start = QDate(2026, 12, 16);
    entry.stop = QDate(2027, 12, 16);
    return entry;
}

// What a write answered, whatever its fields are named.
struct Answer {
    int outcome;  // as WriteResult::Outcome
    QString message;
    QString cause;
    std::optional<int> focus;
    std::optional<Kind> kind;

    template <class Field>
    static Answer of(const core::WriteResult<Field>& result)
    {
        Answer answer{int(result.outcome()), result.message(), result.cause(), std::nullopt, std::nullopt};
        if (result.focus())
            answer.focus = int(*result.focus());
        if (result.error())
            answer.kind = result.error()->kind();
        return answer;
    }
};

// The rows as the screens listed them before anything happened meanwhile.
struct Listed {
    data::ListedRecord home;         // SMITH's contact HOME
    data::ListedRecord arrangement;  // SMITH's loyalty arrangement
    data::ListedRecord shampoo;      // SMITH's discount on SHAMPOO
};

constexpr int kRefused = int(customers::CustomerWrite::Outcome::Refused);
constexpr int kFailed = int(customers::CustomerWrite::Outcome::Failed);

}  // namespace

TEST_F(CustomerWritesTest, EveryRefusalAndFailureSaysWhyAndWritesNothing)
{
    using Obstacle = std::function<std::shared_ptr<void>(CustomerWritesTest&)>;
    const Obstacle none = [](CustomerWritesTest&) { return std::shared_ptr<void>(); };
    const auto exclusive = [](const char* table) {
        return Obstacle([table](CustomerWritesTest& t) {
            return std::make_shared<bt::TableHolder>(t.data(), table, bt::TableHolder::Use::Exclusive);
        });
    };
    const auto appending = [](const char* file) {
        return Obstacle([file](CustomerWritesTest& t) {
            return std::make_shared<bt::LockHolder>(t.data(), t.file(file).filename().string(), bt::LockHolder::headerLock());
        });
    };
    const auto recordLocked = [](const char* table, const char* file, std::function<uint32_t(CustomerWritesTest&)> record) {
        return Obstacle([=](CustomerWritesTest& t) {
            return std::make_shared<bt::LockHolder>(t.data(), t.file(file).filename().string(),
                                                    bt::LockHolder::recordLock(t.data(), table, record(t)));
        });
    };
    const auto readOnly = [](const char* file) {
        return Obstacle([file](CustomerWritesTest& t) { return std::make_shared<bt::ReadOnlyFile>(t.file(file)); });
    };
    const auto then = [](std::function<void(CustomerWritesTest&)> meanwhile) {
        return Obstacle([meanwhile](CustomerWritesTest& t) {
            meanwhile(t);
            return std::shared_ptr<void>();
        });
    };
    const auto smithsClient = [](CustomerWritesTest& t) {
        return t.recordOf(data::clients::kTable, {{"CLIENTCOY", "SMITH-1"}});
    };
    const auto companyOnesControl = [](CustomerWritesTest& t) { return t.recordOf(data::qmcntrl::kTable, {{"COYCODE", "1"}}); };

    using Write = std::function<Answer(CustomerWritesTest&, const Listed&)>;
    const auto addCustomer = [](customers::CustomerEntry entry) {
        return Write([entry](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::saveCustomer(t.data(), entry,
                                                      {.iCoyCode = 1, .adding = true, .today = QDate(2026, 12, 16)}));
        });
    };
    const auto changeCustomer = [](const char* code) {
        return Write([code](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::saveCustomer(t.data(), newCustomer(code), {.iCoyCode = 1, .today = QDate(2026, 12, 16)}));
        });
    };
    const auto takeNumber = [](int company) {
        return Write([company](CustomerWritesTest& t, const Listed&) {
            int number = 0;
            return Answer::of(customers::UpdateClientCode(t.data(), customers::NumberingRow::OfTheCompany, company, number));
        });
    };
    const auto storePicture = [](const char* clientCoy) {
        return Write([clientCoy](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::storeCustomerPicture(t.data(), clientCoy, "/srv/images/ann.jpg"));
        });
    };
    const auto deleteCustomer = [](const char* code) {
        return Write([code](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::deleteCustomer({.folder = t.data(),
                                                         .iCoyCode = 1,
                                                         .cliCode = code,
                                                         .clientCoy = QString(code) + "-1",
                                                         .bHasJobs = true,
                                                         .bHasCash = false}));
        });
    };
    const auto addContact = [](customers::ContactEntry entry) {
        return Write([entry](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::saveContact(t.data(), entry, {.owner = {"SMITH", 1}, .checkSet = {"SMITH-1"}}));
        });
    };
    const Write changeContact = [](CustomerWritesTest& t, const Listed& l) {
        return Answer::of(customers::saveContact(t.data(), newContact("HOME"), {.owner = {"SMITH", 1}, .edited = l.home}));
    };
    const Write deleteContact = [](CustomerWritesTest& t, const Listed& l) {
        return Answer::of(customers::deleteContact(t.data(), l.home));
    };
    const Write deleteNoContact = [](CustomerWritesTest& t, const Listed&) {
        return Answer::of(customers::deleteContact(t.data(), std::nullopt));
    };
    const auto addArrangement = [](customers::LoyaltyEntry entry) {
        return Write([entry](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::SaveLoyalty(t.data(), entry, {1, "CHEN"}, std::nullopt));
        });
    };
    const Write changeArrangement = [](CustomerWritesTest& t, const Listed& l) {
        return Answer::of(customers::SaveLoyalty(t.data(), goldCard("1000"), {1, "SMITH"}, l.arrangement));
    };
    const Write deleteArrangement = [](CustomerWritesTest& t, const Listed& l) {
        return Answer::of(customers::deleteArrangement(t.data(), l.arrangement));
    };
    const auto addDiscount = [](customers::GroupDiscountEntry entry) {
        return Write([entry](CustomerWritesTest& t, const Listed&) {
            return Answer::of(customers::saveGroupDiscount(t.data(), 1, "SMITH", entry, std::nullopt));
        });
    };
    const customers::GroupDiscountEntry polish{.group = "POLISH", .groupValid = true, .discount = "5"};
    const Write changeDiscount = [polish](CustomerWritesTest& t, const Listed& l) {
        return Answer::of(customers::saveGroupDiscount(t.data(), 1, "SMITH", polish, l.shampoo));
    };
    const Write deleteDiscount = [](CustomerWritesTest& t, const Listed& l) {
        return Answer::of(customers::deleteGroupDiscount(t.data(), l.shampoo));
    };
    const Write deleteNoDiscount = [](CustomerWritesTest& t, const Listed&) {
        return Answer::of(customers::deleteGroupDiscount(t.data(), std::nullopt));
    };

    using namespace customers;
    const QString notAnAddress = "E-Mail must be an e-mail address of the form name@domain (such as anna@shop.com.au).";
    const char* const clients = data::clients::kFile;
    const char* const control = data::qmcntrl::kFile;
    const char* const contacts = data::contacts::kFile;
    const char* const loyalty = data::qmloyalty::kFile;
    const char* const discounts = data::qmcustdisc::kFile;
    customers::CustomerEntry noCode = newCustomer("");
    customers::CustomerEntry badAddress = newCustomer("NEWC");
    badAddress.email = "ann.lee.co.nz";
    customers::ContactEntry badContactAddress = newContact("NEWC");
    badContactAddress.email = "ann@";
    customers::LoyaltyEntry tooMuch = newArrangement();
    tooMuch.discount = "150";

    struct Case {
        const char* name;
        Obstacle obstacle;
        Write write;
        const char* unchanged;  // the file the write would change
        int outcome;
        QString message;
        QString cause;
        std::optional<int> focus;
        std::optional<Kind> kind;
    };
    const auto field = [](auto f) { return std::optional<int>(int(f)); };
    const Case cases[] = {
        // The customer editors' "Save".
        {"customer: no code", none, addCustomer(noCode), clients, kRefused, kClientCodeRequired, {},
         field(CustomerField::Code), {}},
        {"customer: a code taken", none, addCustomer(newCustomer("SMITH")), clients, kRefused, kDuplicateClientCode, {},
         field(CustomerField::Code), {}},
        {"customer: no e-mail address", none, addCustomer(badAddress), clients, kRefused, notAnAddress, {},
         field(CustomerField::Email), {}},
        {"customer: CLIENTS used by another workstation alone", exclusive(data::clients::kTable),
         addCustomer(newCustomer("NEWC")), clients, kFailed, {}, heldWords(clients), {}, Kind::Locked},
        {"customer: another workstation appending", appending(clients), addCustomer(newCustomer("NEWC")), clients,
         kFailed, {}, heldWords(clients), {}, Kind::Locked},
        {"customer: CLIENTS cannot be written", readOnly(clients), addCustomer(newCustomer("NEWC")), clients, kFailed, {},
         readOnlyWords(clients), {}, Kind::Io},
        {"customer: CLIWIP cannot be written: nothing is", readOnly(data::cliwip::kFile), addCustomer(newCustomer("NEWC")),
         clients, kFailed, {}, readOnlyWords(data::cliwip::kFile), {}, Kind::Io},
        {"customer: the record locked by another workstation", recordLocked(data::clients::kTable, clients, smithsClient),
         changeCustomer("SMITH"), clients, kFailed, {}, heldWords(clients), {}, Kind::Locked},
        {"customer: no longer there", none, changeCustomer("GONE"), clients, kRefused,
         "The customer GONE is no longer there.", {}, {}, {}},
        // The automatic customer number.
        {"number: the control record locked", recordLocked(data::qmcntrl::kTable, control, companyOnesControl),
         takeNumber(1), control, kFailed, kNumberNotTaken, heldWords(control), {}, Kind::Locked},
        {"number: the control table used alone", exclusive(data::qmcntrl::kTable), takeNumber(1), control, kFailed,
         kNumberNotTaken, heldWords(control), {}, Kind::Locked},
        {"number: the control table cannot be written", readOnly(control), takeNumber(1), control, kFailed,
         kNumberNotTaken, readOnlyWords(control), {}, Kind::Io},
        {"number: a company without a control record", none, takeNumber(9), control, kRefused, kNumberNotTaken,
         "The company has no control record.", {}, {}},
        // The picture of the customer screen.
        {"picture: the record locked", recordLocked(data::clients::kTable, clients, smithsClient), storePicture("SMITH-1"),
         clients, kFailed, kPictureNotStored, heldWords(clients), {}, Kind::Locked},
        {"picture: CLIENTS cannot be written", readOnly(clients), storePicture("SMITH-1"), clients, kFailed,
         kPictureNotStored, readOnlyWords(clients), {}, Kind::Io},
        {"picture: CLIENTS used alone", exclusive(data::clients::kTable), storePicture("SMITH-1"), clients, kFailed,
         kPictureNotStored, heldWords(clients), {}, Kind::Locked},
        {"picture: the customer deleted meanwhile", none, storePicture("GONE-1"), clients, kRefused, kPictureNotStored,
         kCustomerGone, {}, {}},
        // Deleting a customer: its jobs go first.
        {"deletion: a banked payment", none, deleteCustomer("OBRIEN"), clients, kRefused, kDeletionBlocked, {}, {}, {}},
        {"deletion: the time ledger used alone", exclusive(data::tsledger::kTable), deleteCustomer("MULLER"),
         data::clijobs::kFile, kFailed, kDeletionNotChecked, heldWords(data::tsledger::kFile), {}, Kind::Locked},
        {"deletion: the jobs used alone", exclusive(data::clijobs::kTable), deleteCustomer("MULLER"), clients, kFailed,
         kNotAllDeleted, heldWords(data::clijobs::kFile), {}, Kind::Locked},
        {"deletion: the jobs cannot be written", readOnly(data::clijobs::kFile), deleteCustomer("MULLER"), clients,
         kFailed, kNotAllDeleted, readOnlyWords(data::clijobs::kFile), {}, Kind::Io},
        // Contacts.
        {"contact: no code", none, addContact(newContact(" ")), contacts, kRefused, kContactCodeRequired, {},
         field(ContactField::Code), {}},
        {"contact: a code of the customer's", none, addContact(newContact("home")), contacts, kRefused,
         kDuplicateContactCode, {}, field(ContactField::Code), {}},
        {"contact: no e-mail address", none, addContact(badContactAddress), contacts, kRefused, notAnAddress, {},
         field(ContactField::Email), {}},
        {"contact: the table used alone", exclusive(data::contacts::kTable), addContact(newContact("NEWC")), contacts,
         kFailed, kContactNotSaved, heldWords(contacts), {}, Kind::Locked},
        {"contact: another workstation appending", appending(contacts), addContact(newContact("NEWC")), contacts,
         kFailed, kContactNotSaved, heldWords(contacts), {}, Kind::Locked},
        {"contact: the file cannot be written", readOnly(contacts), addContact(newContact("NEWC")), contacts, kFailed,
         kContactNotSaved, readOnlyWords(contacts), {}, Kind::Io},
        {"contact change: the record locked",
         recordLocked(data::contacts::kTable, contacts, [](CustomerWritesTest& t) { return t.smithsHome().recno; }),
         changeContact, contacts, kFailed, kContactNotSaved, heldWords(contacts), {}, Kind::Locked},
        {"contact change: renamed meanwhile",
         then([](CustomerWritesTest& t) { t.change(data::contacts::kTable, t.smithsHome().recno, "CONTCODE", "HOUSE"); }),
         changeContact,
         contacts, kRefused, kContactNotSaved, kContactChangedMeanwhile, {}, {}},
        {"contact delete: nothing listed", none, deleteNoContact, contacts, kRefused, kNoContactToDelete, {}, {}, {}},
        {"contact delete: the record locked",
         recordLocked(data::contacts::kTable, contacts, [](CustomerWritesTest& t) { return t.smithsHome().recno; }),
         deleteContact, contacts, kFailed, kContactNotDeleted, heldWords(contacts), {}, Kind::Locked},
        {"contact delete: the table used alone", exclusive(data::contacts::kTable), deleteContact, contacts, kFailed,
         kContactNotDeleted, heldWords(contacts), {}, Kind::Locked},
        {"contact delete: the file cannot be written", readOnly(contacts), deleteContact, contacts, kFailed,
         kContactNotDeleted, readOnlyWords(contacts), {}, Kind::Io},
        {"contact delete: deleted meanwhile",
         then([](CustomerWritesTest& t) { t.remove(data::contacts::kTable, t.smithsHome().recno); }),
         deleteContact,
         contacts, kRefused, kContactNotDeleted, kContactChangedMeanwhile, {}, {}},
        // Loyalty arrangements.
        {"arrangement: a discount above 100", none, addArrangement(tooMuch), loyalty, kRefused,
         "Discount must be a percentage from 0 to 100.", {}, field(LoyaltyField::Discount), {}},
        {"arrangement: JONES's card number", none, addArrangement(goldCard("1001")), loyalty, kRefused,
         kCardNumberRefused, {}, field(LoyaltyField::CardNumber), {}},
        {"arrangement: the table used alone", exclusive(data::qmloyalty::kTable), addArrangement(newArrangement()),
         loyalty, kFailed, kLoyaltyNotSaved, heldWords(loyalty), {}, Kind::Locked},
        {"arrangement: another workstation appending", appending(loyalty), addArrangement(goldCard("1500")), loyalty,
         kFailed, kLoyaltyNotSaved, heldWords(loyalty), {}, Kind::Locked},
        {"arrangement: the file cannot be written", readOnly(loyalty), addArrangement(newArrangement()), loyalty,
         kFailed, kLoyaltyNotSaved, readOnlyWords(loyalty), {}, Kind::Io},
        {"arrangement change: the record locked",
         recordLocked(data::qmloyalty::kTable, loyalty, [](CustomerWritesTest& t) { return t.smithsArrangement().recno; }),
         changeArrangement, loyalty, kFailed, kLoyaltyNotSaved, heldWords(loyalty), {}, Kind::Locked},
        {"arrangement change: deleted meanwhile",
         then([](CustomerWritesTest& t) { t.remove(data::qmloyalty::kTable, t.smithsArrangement().recno); }),
         changeArrangement,
         loyalty, kRefused, kLoyaltyNotSaved, kArrangementChangedMeanwhile, {}, {}},
        {"arrangement delete: the record locked",
         recordLocked(data::qmloyalty::kTable, loyalty, [](CustomerWritesTest& t) { return t.smithsArrangement().recno; }),
         deleteArrangement, loyalty, kFailed, kLoyaltyNotDeleted, heldWords(loyalty), {}, Kind::Locked},
        {"arrangement delete: the table used alone", exclusive(data::qmloyalty::kTable), deleteArrangement, loyalty,
         kFailed, kLoyaltyNotDeleted, heldWords(loyalty), {}, Kind::Locked},
        {"arrangement delete: the file cannot be written", readOnly(loyalty), deleteArrangement, loyalty, kFailed,
         kLoyaltyNotDeleted, readOnlyWords(loyalty), {}, Kind::Io},
        // Group discounts.
        {"discount: no valid group", none, addDiscount({.group = "NOPE", .groupValid = false, .discount = "5"}),
         discounts, kRefused, kInvalidGroup, {}, field(DiscountField::Group), {}},
        {"discount: an empty box, refused without a word", none,
         addDiscount({.group = "POLISH", .groupValid = true, .discount = ""}), discounts, kRefused, {}, {}, {}, {}},
        {"discount: the table used alone", exclusive(data::qmcustdisc::kTable), addDiscount(polish), discounts, kFailed,
         kDiscountNotSaved, heldWords(discounts), {}, Kind::Locked},
        {"discount: another workstation appending", appending(discounts), addDiscount(polish), discounts, kFailed,
         kDiscountNotSaved, heldWords(discounts), {}, Kind::Locked},
        {"discount: the file cannot be written", readOnly(discounts), addDiscount(polish), discounts, kFailed,
         kDiscountNotSaved, readOnlyWords(discounts), {}, Kind::Io},
        {"discount change: the record locked",
         recordLocked(data::qmcustdisc::kTable, discounts, [](CustomerWritesTest& t) { return t.smithsShampoo().recno; }),
         changeDiscount, discounts, kFailed, kDiscountNotSaved, heldWords(discounts), {}, Kind::Locked},
        {"discount change: its group changed meanwhile",
         then([](CustomerWritesTest& t) { t.change(data::qmcustdisc::kTable, t.smithsShampoo().recno, "STKGRP", "COLOUR"); }),
         changeDiscount,
         discounts, kRefused, kDiscountNotSaved, kDiscountChangedMeanwhile, {}, {}},
        {"discount delete: nothing listed", none, deleteNoDiscount, discounts, kRefused, kNoDiscountsToDelete, {}, {}, {}},
        {"discount delete: the record locked",
         recordLocked(data::qmcustdisc::kTable, discounts, [](CustomerWritesTest& t) { return t.smithsShampoo().recno; }),
         deleteDiscount, discounts, kFailed, kDiscountNotDeleted, heldWords(discounts), {}, Kind::Locked},
        {"discount delete: the file cannot be written", readOnly(discounts), deleteDiscount, discounts, kFailed,
         kDiscountNotDeleted, readOnlyWords(discounts), {}, Kind::Io},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeFolder();
        const Listed listed{smithsHome(), smithsArrangement(), smithsShampoo()};
        const std::shared_ptr<void> obstacle = c.obstacle(*this);
        const auto before = bt::storedRows(file(c.unchanged));
        const Answer answer = c.write(*this, listed);
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_EQ(answer.message, c.message) << answer.message.toStdString();
        EXPECT_EQ(answer.cause, c.cause) << answer.cause.toStdString();
        EXPECT_EQ(answer.focus, c.focus);
        EXPECT_EQ(answer.kind, c.kind);
        bt::expectRowsUnchanged(before, bt::storedRows(file(c.unchanged)));
    }
}
