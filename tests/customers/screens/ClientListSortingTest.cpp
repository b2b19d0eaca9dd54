#include "ClientListScreenSupport.h"

#include "customers/screens/ClientListColumns.h"

#include <QLineEdit>
#include <QTableView>
#include <algorithm>

namespace brevant::test {
namespace {

namespace clientList = customers::clientList;

std::vector<QString> reversed(std::vector<QString> codes)
{
    std::reverse(codes.begin(), codes.end());
    return codes;
}

// Company 1's codes from A to Z by each column.
const std::vector<QString> kByCode = {"CHEN", "JONES", "MULLER", "NGATA", "OBRIEN", "SMITH"};
const std::vector<QString> kByFullName = {"SMITH", "NGATA", "MULLER", "CHEN", "JONES", "OBRIEN"};
const std::vector<QString> kByLastName = {"CHEN", "JONES", "MULLER", "NGATA", "OBRIEN", "SMITH"};
const std::vector<QString> kByPostalAddress = {"OBRIEN", "CHEN", "JONES", "MULLER", "SMITH", "NGATA"};
const std::vector<QString> kByPhone = {"SMITH", "JONES", "NGATA", "OBRIEN", "MULLER", "CHEN"};

TEST_F(ClientListScreenTest, TitleClicksSortByTheColumnFlippingTheDirection)
{
    struct Case {
        const char* name;
        std::vector<int> clicks;
        const char* sortOrder;
        std::vector<QString> codes;
    };
    const Case cases[] = {
        {"Code once", {clientList::Code}, "ASC", kByCode},
        {"Code twice", {clientList::Code, clientList::Code}, "DESC", reversed(kByCode)},
        {"Full Name once", {clientList::FullName}, "ASC", kByFullName},
        {"Full Name twice", {clientList::FullName, clientList::FullName}, "DESC", reversed(kByFullName)},
        {"Last name once", {clientList::LastName}, "ASC", kByLastName},
        {"Last name twice", {clientList::LastName, clientList::LastName}, "DESC", reversed(kByLastName)},
        {"Postal Address once", {clientList::PostalAddress}, "ASC", kByPostalAddress},
        {"Postal Address twice", {clientList::PostalAddress, clientList::PostalAddress}, "DESC",
         reversed(kByPostalAddress)},
        {"Phone once", {clientList::Phone}, "ASC", kByPhone},
        {"Phone twice", {clientList::Phone, clientList::Phone}, "DESC", reversed(kByPhone)},
        // One direction for the whole list: a second column continues the flipping.
        {"Code then Phone", {clientList::Code, clientList::Phone}, "DESC", reversed(kByPhone)},
        {"three clicks", {clientList::Code, clientList::Code, clientList::FullName}, "ASC",
         kByFullName},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        for (int title : c.clicks)
            clickTitle(title);
        EXPECT_EQ(form->sSortOrder(), QString(c.sortOrder));
        EXPECT_EQ(codes(), c.codes);
        EXPECT_EQ(form->grid->currentIndex().row(), 0);
    }
}

TEST_F(ClientListScreenTest, ATitleClickListsEveryCustomerWhateverTheBoxesHold)
{
    open();
    typeInto(form->lastNameBox, "ith");
    ASSERT_EQ(codes(), (std::vector<QString>{"SMITH"}));
    clickTitle(clientList::Code);
    EXPECT_EQ(codes(), kByCode);
    EXPECT_EQ(form->lastNameBox->text(), QStringLiteral("ith"));
}

TEST_F(ClientListScreenTest, SearchesFollowTheDirectionOfTheLastTitleClick)
{
    addCustomer({1, "KEITH", "Ray", "Keith", "2 Bay Road", "04 555 9911"});
    open();
    clickTitle(clientList::Phone);
    typeInto(form->lastNameBox, "ith");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Keith", "Smith"}));
    clickTitle(clientList::Phone);
    typeInto(form->lastNameBox, "ith");
    EXPECT_EQ(lastNames(), (std::vector<QString>{"Smith", "Keith"}));
}

}  // namespace
}  // namespace brevant::test
