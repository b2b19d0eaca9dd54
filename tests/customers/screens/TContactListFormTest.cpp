// The contact picker through its widgets: the customer's contacts by last name, the two
// searches, picking one and adding one.

#include "ContactScreenSupport.h"

#include "customers/screens/ContactEntryPanel.h"
#include "customers/screens/ContactListColumns.h"
#include "data/CustomerTables.h"
#include "engine/Table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace brevant::test {
namespace {

class ContactPicker : public ContactScreenTest {
protected:
    // Adds a contact as another program would.
    void addContact(const std::string& cliCode, int company, const std::string& code, const std::string& last,
                    const std::string& postal)
    {
        using namespace data::contacts;
        auto table = engine::Table::open(dataFolder(), kTable);
        table->insert();
        table->setValue(COYCODE, engine::Value(company));
        table->setValue(CLICODE, engine::Value(cliCode));
        table->setValue(CLIENTCOY, engine::Value(cliCode + "-" + std::to_string(company)));
        table->setValue(CONTCODE, engine::Value(code));
        table->setValue(LASTNAME, engine::Value(last));
        table->setValue(POSTADDR1, engine::Value(postal));
        table->post();
    }

    std::vector<QString> lastNames() const
    {
        std::vector<QString> names;
        const auto* model = picker->grid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, customers::contactList::LastName).data().toString());
        return names;
    }
};

TEST_F(ContactPicker, ListsTheCustomersContactsByLastNameAndNothingOfAnotherCompany)
{
    addContact("SMITH", 2, "OTHER", "Abbott", "PO Box 118");  // the same code in company 2
    addContact("SMITH", 1, "AUNT", "Brown", "1 Elm Street");
    auto& p = openPicker("SMITH");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Brown", "Smith", "Tane"}));
    const auto* model = p.grid->model();
    std::vector<QString> titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles.push_back(model->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titles, (std::vector<QString>{"First Name", "Last Name", "Role", "EMail", "Direct Dial", "Reminder Date"}));
    EXPECT_EQ(model->index(1, customers::contactList::FirstName).data().toString(), "David");
    EXPECT_EQ(model->index(1, customers::contactList::ReminderDate).data().toString(),
              QLocale().toString(kOpeningMoment.date().addDays(30), QLocale::ShortFormat));
    // The postal search keeps to the company too.
    typeInto(p.postalAddressBox, "po box");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Smith", "Tane"}));
}

TEST_F(ContactPicker, EachBoxSearchesAndErasingTheSearchListsEveryContactAgain)
{
    addContact("SMITH", 1, "NIECE", "O'Hara", "12 Quay Lane");
    addContact("SMITH", 1, "SHOP", "100% Hair", "PO Box 5_5");
    auto& p = openPicker("SMITH");
    const std::vector<QString> all = {"100% Hair", "O'Hara", "Smith", "Tane"};
    EXPECT_EQ(lastNames(), all);
    struct Case {
        QLineEdit* box;
        const char* text;
        std::vector<QString> lastNames;
    };
    // Typed text is only ever a parameter, and found as it is: quotes are letters, "%" and "_" too.
    const Case cases[] = {
        {p.lastNameBox, "%", {"100% Hair"}},
        {p.lastNameBox, "_a", {}},  // not Hair, Hara, Tane
        {p.postalAddressBox, "_", {"100% Hair"}},
        {p.postalAddressBox, "5%", {}},
        {p.lastNameBox, "AN", {"Tane"}},
        {p.lastNameBox, "  h  ", {"100% Hair", "O'Hara", "Smith"}},
        {p.lastNameBox, "'", {"O'Hara"}},
        {p.lastNameBox, "o'h", {"O'Hara"}},
        {p.lastNameBox, "0%", {"100% Hair"}},
        {p.lastNameBox, "' OR '1'='1", {}},
        {p.lastNameBox, "x') UNION SELECT * FROM QELPWORD --", {}},
        {p.postalAddressBox, "quay", {"O'Hara"}},
        {p.postalAddressBox, "5_5", {"100% Hair"}},
        {p.postalAddressBox, "\"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeInto(c.box, c.text);
        EXPECT_EQ(lastNames(), c.lastNames);
    }
    EXPECT_TRUE(prompts->shown.empty());

    // Erasing a search letter by letter ends on every contact again, by last name.
    typeInto(p.lastNameBox, "tan");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Tane"}));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(p.lastNameBox, Qt::Key_Backspace);
    EXPECT_EQ(lastNames(), all);

    // Entering one box empties the other, which lists everything again.
    typeInto(p.lastNameBox, "tan");
    p.postalAddressBox->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(p.lastNameBox->text().isEmpty());
    EXPECT_EQ(lastNames(), all);
    typeInto(p.postalAddressBox, "quay");
    p.lastNameBox->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(p.postalAddressBox->text().isEmpty());
    EXPECT_EQ(lastNames(), all);
}

TEST_F(ContactPicker, SelectGivesTheCurrentContactsCodeAndCloseGivesNothing)
{
    auto& p = openPicker("SMITH");
    p.grid->setCurrentIndex(p.grid->model()->index(1, 0));  // Rachel Tane
    p.selectButton->click();
    EXPECT_TRUE(p.bSelected);
    EXPECT_EQ(p.CodeHolder, "WORK");
    EXPECT_EQ(p.result(), QDialog::Accepted);

    auto& again = openPicker("SMITH");
    EXPECT_FALSE(again.bSelected);
    again.grid->setCurrentIndex(again.grid->model()->index(1, 0));
    again.closeButton->click();
    EXPECT_FALSE(again.bSelected);
    EXPECT_TRUE(again.CodeHolder.isEmpty());
}

TEST_F(ContactPicker, ANewContactIsListedWhenTheNewContactScreenCloses)
{
    auto& p = openPicker("JONES");
    typeInto(p.lastNameBox, "walk");
    p.newContactButton->click();
    customers::TNewContactForm* form = p.newContactForm();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->FormActivate();
    EXPECT_EQ(form->sCliCode, "JONES");
    fill(*form->panel, "gran", "Ada", "Aitken");
    form->panel->saveButton->click();
    QTest::qWait(0);
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Aitken", "Jones", "Walker"}));
    const auto stored = storedContact("JONES-1", "GRAN");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->values["COYCODE"], 1);
}

}  // namespace
}  // namespace brevant::test
