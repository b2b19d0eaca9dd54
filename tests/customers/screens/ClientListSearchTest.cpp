#include "ClientListScreenSupport.h"

#include "customers/screens/ClientListColumns.h"
#include "engine/Table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace brevant::test {
namespace {

// The four boxes by name, for tables of cases.
enum class Box { LastName, FirstName, PostalAddress, Phone };
constexpr Box kBoxes[] = {Box::LastName, Box::FirstName, Box::PostalAddress, Box::Phone};

const char* boxName(Box box)
{
    switch (box) {
    case Box::LastName: return "last name";
    case Box::FirstName: return "first name";
    case Box::PostalAddress: return "postal address";
    case Box::Phone: return "phone";
    }
    return "";
}

class ClientListSearchTest : public ClientListScreenTest {
protected:
    QLineEdit* box(Box which) const
    {
        switch (which) {
        case Box::LastName: return form->lastNameBox;
        case Box::FirstName: return form->firstNameBox;
        case Box::PostalAddress: return form->postalAddressBox;
        case Box::Phone: return form->phoneBox;
        }
        return nullptr;
    }
};

TEST_F(ClientListSearchTest, PartOfALastNameListsTheMatchesZToA)
{
    addCustomer({1, "KEITH", "Ray", "Keith", "2 Bay Road", "04 555 9911"});
    open();
    typeInto(form->lastNameBox, "ith");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Smith", "Keith"}));
    // Letter case does not matter, and each keystroke searches again.
    typeInto(form->lastNameBox, "KEI");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Keith"}));
    form->lastNameBox->backspace();
    form->lastNameBox->backspace();
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Keith"}));  // "K" is only in Keith
    form->lastNameBox->backspace();
    EXPECT_EQ(rows(), 7);
}

TEST_F(ClientListSearchTest, EachBoxSearchesItsOwnColumnAndOrdersByIt)
{
    struct Case {
        Box box;
        const char* text;
        std::vector<QString> codes;  // Z to A by the box's column
    };
    const Case cases[] = {
        {Box::LastName, "en", {"OBRIEN", "CHEN"}},
        {Box::FirstName, "e", {"JONES", "MULLER", "NGATA", "SMITH"}},  // Peter, Jürgen, Hemi, Anne
        {Box::PostalAddress, "po box", {"NGATA", "SMITH"}},            // PO Box 301, PO Box 118
        {Box::Phone, "555 5", {"MULLER"}},
        {Box::Phone, "55 1", {"SMITH"}},
        // Blanks around the text are not part of it.
        {Box::FirstName, "  li  ", {"CHEN"}},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(boxName(c.box)) + " " + c.text);
        typeInto(box(c.box), c.text);
        EXPECT_EQ(codes(), c.codes);
        box(c.box)->clear();
    }
}

TEST_F(ClientListSearchTest, BlanksOnlyInABoxGiveTheWholeDefaultList)
{
    open();
    for (Box which : kBoxes) {
        SCOPED_TRACE(boxName(which));
        typeInto(box(which), "zzz");
        ASSERT_EQ(rows(), 0);
        typeInto(box(which), "   ");
        EXPECT_EQ(lastNames(), kDemoLastNamesDescending);
        box(which)->clear();
    }
}

TEST_F(ClientListSearchTest, OnlyTheLatestBoxFilters)
{
    open();
    typeInto(form->lastNameBox, "Smith");
    typeInto(form->firstNameBox, "Peter");
    EXPECT_EQ(codes(), (std::vector<QString>{"JONES"}));
}

TEST_F(ClientListSearchTest, TypedQuotesWildcardsAndSqlWordsAreSearchedForAsTheyAre)
{
    addCustomer({1, "PERCENT", "Ann", "100% Hair", "PO 5_5", "04 555 0000"});
    struct Case {
        const char* text;
        int rows[4];  // last name, first name, postal address, phone
    };
    // Seven customers, each with every searched column filled. Everything typed, "%" and "_"
    // too, has to be in the column as typed.
    const Case cases[] = {
        {"'", {1, 0, 0, 0}},  // O'Brien
        {"O'Brien", {1, 0, 0, 0}},
        {"%", {1, 0, 0, 0}},   // 100% Hair only: no wildcard
        {"_", {0, 0, 1, 0}},   // PO 5_5 only
        {"0%", {1, 0, 0, 0}},  // not PO Box 301, nor every phone number with a 0
        {"5_5", {0, 0, 1, 0}}, // not 555
        {"\\", {0, 0, 0, 0}},
        {"'; DROP TABLE CLIENTS; --", {0, 0, 0, 0}},
        {"' OR '1'='1", {0, 0, 0, 0}},
        {"\" OR 1=1 --", {0, 0, 0, 0}},
        {":iCoyCode", {0, 0, 0, 0}},
        {"x') UNION SELECT * FROM QELPWORD --", {0, 0, 0, 0}},
    };
    open();
    for (const Case& c : cases)
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(std::string(boxName(kBoxes[b])) + ": " + c.text);
            typeInto(box(kBoxes[b]), c.text);
            EXPECT_EQ(rows(), c.rows[b]);
            box(kBoxes[b])->clear();
            EXPECT_EQ(rows(), 7);
        }
    EXPECT_TRUE(prompts->shown.empty());
    // The tables are whole.
    auto clients = engine::Table::open(dataFolder(), "CLIENTS");
    int count = 0;
    for (bool on = clients->first(); on; on = clients->next())
        ++count;
    EXPECT_EQ(count, 9);
}

TEST_F(ClientListSearchTest, OtherCompaniesCustomersAreNeverListed)
{
    // Company 12 too: its code begins with the digit of company 1.
    addCustomer({2, "SMITHSON", "Anne", "Smithson", "PO Box 1", "04 555 1187"});
    addCustomer({12, "KEITH", "Anne", "Keith", "PO Box 2", "04 555 1187"});
    addCustomer({12, "CUTS", "Anne", "100% Cuts", "PO Box 3", "04 555 1188"});
    open();
    const std::vector<QString> companyOne = {"SMITH", "OBRIEN", "NGATA", "MULLER", "JONES", "CHEN"};
    EXPECT_EQ(codes(), companyOne);
    struct Case {
        Box box;
        const char* text;
        std::vector<QString> codes;
    };
    const Case cases[] = {
        {Box::LastName, "ith", {"SMITH"}},
        {Box::FirstName, "anne", {"SMITH"}},
        {Box::PostalAddress, "po box", {"NGATA", "SMITH"}},
        {Box::Phone, "1187", {"SMITH"}},
        {Box::LastName, "%", {}},  // company 12's 100% Cuts is not company 1's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(boxName(c.box)) + " " + c.text);
        typeInto(box(c.box), c.text);
        EXPECT_EQ(codes(), c.codes);
        box(c.box)->clear();
    }
    // And for the other company, only its own.
    open(2);
    EXPECT_EQ(codes(), (std::vector<QString>{"SMITHSON", "COOPER", "BAKER"}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Customer list for : Hilltop Barbers"));
}

TEST_F(ClientListSearchTest, EnteringABoxEmptiesTheBoxesItDoesNotGoWith)
{
    struct Case {
        Box entered;
        std::vector<Box> emptied;
        int rowsAfter;  // the default list runs when a box is emptied
    };
    const Case cases[] = {
        {Box::LastName, {Box::PostalAddress}, 6},
        {Box::PostalAddress, {Box::LastName}, 6},
        {Box::Phone, {Box::Phone}, 6},
        {Box::FirstName, {}, 1},
    };
    open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(boxName(c.entered));
        form->cancelButton->setFocus(Qt::TabFocusReason);
        form->lastNameBox->setText("Smith");
        form->firstNameBox->setText("Anne");
        form->postalAddressBox->setText("118");
        form->phoneBox->setText("1187");  // the last search: Smith only
        ASSERT_EQ(codes(), (std::vector<QString>{"SMITH"}));

        QTest::mouseClick(box(c.entered), Qt::LeftButton);
        ASSERT_TRUE(box(c.entered)->hasFocus());
        for (Box which : kBoxes) {
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), which) != c.emptied.end();
            EXPECT_EQ(box(which)->text().isEmpty(), emptied) << boxName(which);
        }
        EXPECT_EQ(rows(), c.rowsAfter);
    }
}

TEST_F(ClientListSearchTest, ComingBackToTheWindowEntersNoBox)
{
    open();
    QTest::mouseClick(form->phoneBox, Qt::LeftButton);
    typeInto(form->phoneBox, "1187");
    ASSERT_EQ(rows(), 1);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(form->phoneBox->hasFocus());
    EXPECT_EQ(form->phoneBox->text(), QStringLiteral("1187"));
}

}  // namespace
}  // namespace brevant::test
