// The loyalty screen, the card list and the group-discount screen through their widgets on the
// demo folder (company 1: SMITH holds Gold card 1000 with 250 points, JONES Gold 1001, CHEN has
// no arrangement; Gold runs from 1000 to 1999 at 0.02 a point), with every prompt recorded and
// what they write read back with python3-dbf.

#include "core/Clock.h"
#include "customers/screens/TClientLoyaltyForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TLoyaltyListForm.h"
#include "customers/screens/TVRDiscountsForm.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "support/PromptRecorder.h"
#include "support/ReadmePictures.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"
#include "ui/common/QueryListModel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace brevant::test {
namespace {

using Strings = std::vector<std::string>;
const QDate kToday(2026, 12, 16);

class LoyaltyScreens : public ::testing::Test {
protected:
    LoyaltyScreens()
    {
        core::setNow(QDateTime(kToday, QTime(10, 0)));
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    }
    ~LoyaltyScreens() override
    {
        if (loyalty)
            loyalty->reject();
        if (discounts)
            discounts->reject();
        core::setNow(QDateTime());
    }

    QString dataFolder() const { return QString::fromStdString((folder / "data").string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    template <class Screen>
    void showAndActivate(Screen& screen)
    {
        screen.show();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        screen.FormActivate();
    }
    customers::TClientLoyaltyForm& openLoyalty(const QString& code, int company = 1)
    {
        loyalty = std::make_unique<customers::TClientLoyaltyForm>(dataFolder(), settingsFile());
        loyalty->iCoyCode = company;
        loyalty->sCliCode = code;
        showAndActivate(*loyalty);
        return *loyalty;
    }
    customers::TVRDiscountsForm& openDiscounts(const QString& code)
    {
        discounts = std::make_unique<customers::TVRDiscountsForm>(dataFolder(), settingsFile());
        discounts->iCoyCode = 1;
        discounts->sCliCode = code;
        showAndActivate(*discounts);
        return *discounts;
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    void chooseType(customers::TClientLoyaltyForm& f, const QString& name)
    {
        const auto items = f.typeList->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        const QRect place = f.typeList->visualItemRect(items[0]);
        QTest::mouseClick(f.typeList->viewport(), Qt::LeftButton, {}, place.center());
    }
    std::vector<StoredRow> rowsOf(const char* file, const QString& code)
    {
        std::vector<StoredRow> rows;
        for (auto& row : storedRows(folder / "data" / file))
            if (!row.deleted && row.values["CLICODE"].toString() == code)
                rows.push_back(row);
        return rows;
    }
    Strings shown()
    {
        Strings texts = prompts->texts();
        prompts->shown.clear();
        return texts;
    }

    TempFolder folder;
    ScopedPromptRecorder prompts;
    std::unique_ptr<customers::TClientLoyaltyForm> loyalty;
    std::unique_ptr<customers::TVRDiscountsForm> discounts;
};

TEST_F(LoyaltyScreens, SalesLoyaltyOpensTheSelectedCustomersArrangementReadOnlyUntilEdit)
{
    customers::TCustomerForm customers(dataFolder(), settingsFile());
    customers.iCoyCode = 1;
    customers.show();
    customers.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&customers));
    customers.FormActivate();
    ASSERT_GE(customers.currentRow(), 0);
    const int row = customers.currentRow();
    const QString code = customers.grid->model()->index(row, 0).data().toString().trimmed();
    const QString name = customers.grid->model()->index(row, 1).data().toString().trimmed();
    customers.salesLoyaltyButton->click();
    auto* opened = dynamic_cast<customers::TClientLoyaltyForm*>(customers.openedScreen());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->windowTitle(), "Regular customer arrangements for :  " + name);
    EXPECT_EQ(opened->sCliCode, code);
    EXPECT_EQ(opened->iCoyCode, 1);
    opened->reject();
    customers.reject();

    auto& f = openLoyalty("SMITH");
    EXPECT_EQ(f.discountBox->text(), "10.00");
    EXPECT_TRUE(f.cashButton->isChecked());
    EXPECT_TRUE(f.cardActiveBox->isChecked());
    EXPECT_EQ(f.typeBox->text(), "Gold");
    EXPECT_EQ(f.cardNumberBox->text(), "1000");
    EXPECT_EQ(f.startPicker->date(), kToday.addDays(-100));
    EXPECT_EQ(f.stopPicker->date(), kToday.addDays(265));
    EXPECT_EQ(f.pointsLabel->text(), "Accumulated points : 250.00");
    EXPECT_EQ(f.dollarValueLabel->text(), "Accumulated dollar value :5.00");
    EXPECT_EQ(f.typeList->count(), 2);  // Gold and Silver; Regulars is company 2's
    EXPECT_TRUE(f.cardNumberBox->isVisible());
    EXPECT_FALSE(f.panel->isEnabled());
    EXPECT_TRUE(f.editButton->isEnabled());
    EXPECT_TRUE(f.discountsButton->isVisible());

    // "Edit" opens the panel; re-saving the own number is accepted and changes the discount.
    f.editButton->click();
    EXPECT_TRUE(f.panel->isEnabled());
    EXPECT_FALSE(f.editButton->isEnabled());
    typeInto(f.discountBox, "12.50");
    f.saveButton->click();
    EXPECT_EQ(shown(), Strings{});
    EXPECT_FALSE(f.isVisible());
    const auto rows = rowsOf(data::qmloyalty::kFile, "SMITH");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].values["DISCOUNT"].toDouble(), 12.5);
    EXPECT_EQ(rows[0].values["CARDNUM"].toInt(), 1000);
    EXPECT_DOUBLE_EQ(rows[0].values["POINTS"].toDouble(), 250.0);
}

TEST_F(LoyaltyScreens, ANewArrangementProposesCardNumbersAndRefusesTakenOnesOrThoseOutOfRange)
{
    auto& f = openLoyalty("CHEN");
    EXPECT_EQ(f.discountBox->text(), "10.00");
    EXPECT_FALSE(f.cashButton->isChecked());
    EXPECT_FALSE(f.invoiceButton->isChecked());
    EXPECT_FALSE(f.cardActiveBox->isChecked());
    EXPECT_FALSE(f.cardNumberBox->isVisible());
    EXPECT_TRUE(f.panel->isEnabled());
    EXPECT_FALSE(f.editButton->isEnabled());

    f.cardActiveBox->click();
    EXPECT_TRUE(f.cardNumberBox->isVisible());
    EXPECT_EQ(f.startPicker->date(), kToday);
    EXPECT_EQ(f.stopPicker->date(), kToday.addDays(365));
    chooseType(f, "Gold");
    EXPECT_EQ(f.typeBox->text(), "Gold");
    EXPECT_EQ(f.redemptionLabel->text(), "Minimum points required for redemption : 500.00");
    EXPECT_EQ(f.cardNumberBox->text(), "1002");  // after JONES's 1001

    struct Case {
        const char* number;
        Strings said;
    };
    const char* refused = "Duplicate loyalty card number. Or not in the specified range!";
    for (const Case& c : {
             Case{"1001", {"beep", refused}},  // JONES's
             Case{"2000", {"beep", refused}},  // past Gold's range
             Case{"0", {"beep", refused}},
             Case{"12a", {"beep", "Card Number must be a whole number."}},
             Case{" ", {"beep", "Card Number must be a whole number."}},
         }) {
        SCOPED_TRACE(c.number);
        typeInto(f.cardNumberBox, c.number);
        f.saveButton->click();
        EXPECT_EQ(shown(), c.said);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(rowsOf(data::qmloyalty::kFile, "CHEN").empty());
    }

    // A type that is not there.
    f.typeBox->setText("Bronze");
    EXPECT_EQ(shown(), (Strings{"beep", "Could not find that loyalty card type. If you deleted it change client's card."}));
    EXPECT_EQ(f.redemptionLabel->text(), "");
    chooseType(f, "Gold");
    typeInto(f.cardNumberBox, "1500");
    f.cashButton->click();
    f.saveButton->click();
    EXPECT_EQ(shown(), Strings{});
    EXPECT_FALSE(f.isVisible());
    const auto rows = rowsOf(data::qmloyalty::kFile, "CHEN");
    ASSERT_EQ(rows.size(), 1u);
    const QJsonObject& row = rows[0].values;
    EXPECT_EQ(row["CARDNUM"].toInt(), 1500);
    EXPECT_EQ(row["HOLDNAME"].toString(), "Gold");
    EXPECT_EQ(row["LOYACTIVE"].toInt(), 1);
    EXPECT_EQ(row["CUSTTYPE"].toString(), "CASH");
    EXPECT_EQ(row["CLIENTCOY"].toString(), "CHEN-1");
    EXPECT_EQ(row["STARTDATE"].toString(), "2026-12-16");
    EXPECT_EQ(row["STOPDATE"].toString(), "2027-12-16");
}

TEST_F(LoyaltyScreens, ACompanyWithoutCardTypesGivesNoCardAndACustomerWithoutOneSavesAsInvoice)
{
    auto& f = openLoyalty("NEWONE", 3);
    EXPECT_EQ(f.typeList->count(), 0);
    f.cardActiveBox->click();
    EXPECT_EQ(shown(), (Strings{"beep", "Please create a loyalty card first."}));
    EXPECT_FALSE(f.cardNumberBox->isVisible());
    EXPECT_FALSE(f.cardActiveBox->isChecked());
    f.saveButton->click();
    EXPECT_FALSE(f.isVisible());
    const auto rows = rowsOf(data::qmloyalty::kFile, "NEWONE");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values["COYCODE"].toInt(), 3);
    EXPECT_DOUBLE_EQ(rows[0].values["DISCOUNT"].toDouble(), 10.0);
    EXPECT_EQ(rows[0].values["LOYACTIVE"].toInt(), 0);
    EXPECT_EQ(rows[0].values["CARDNUM"].toInt(), 0);
    EXPECT_DOUBLE_EQ(rows[0].values["POINTS"].toDouble(), 0.0);
    EXPECT_EQ(rows[0].values["CUSTTYPE"].toString(), "INV");
}

TEST_F(LoyaltyScreens, DeleteAsksFirstAndTheCardListShowsEveryCardOfTheCompany)
{
    auto& f = openLoyalty("SMITH");
    // The card list is offered while the arrangement is edited, and only then.
    EXPECT_FALSE(f.listCardsButton->isEnabled()) << "browsing";
    f.editButton->click();
    ASSERT_TRUE(f.listCardsButton->isVisible());
    ASSERT_TRUE(f.listCardsButton->isEnabled());
    f.listCardsButton->click();
    auto* list = dynamic_cast<customers::TLoyaltyListForm*>(f.openedScreen());
    ASSERT_NE(list, nullptr);
    list->FormActivate();
    EXPECT_EQ(list->windowTitle(), "Loyalty cards list.  All current cards.");
    Strings cards;
    for (int row = 0; row < list->list().size(); ++row) {
        const auto cell = [&](int column) { return list->grid->model()->index(row, column).data().toString().toStdString(); };
        cards.push_back(cell(0) + "|" + cell(1) + "|" + cell(2) + "|" + cell(3));
    }
    // By customer code; NGATA holds no card, BAKER is company 2's.
    EXPECT_EQ(cards, (Strings{"Peter  Jones|Gold|1001|40.00", "Jürgen  Müller|Silver|5000|120.00",
                              "Anne M Smith|Gold|1000|250.00"}));
    EXPECT_EQ(list->grid->model()->index(0, 4).data().toString(), QLocale().toString(kToday.addDays(-100), "d MMMM yyyy"));
    list->reject();
    f.cancelButton->click();

    auto& d = openLoyalty("SMITH");
    prompts->answers = {false, true};
    shown();
    ASSERT_TRUE(d.deleteButton->isEnabled());
    d.deleteButton->click();
    EXPECT_EQ(shown(), Strings{"Deletion removes all customer's points. Proceed?"});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(rowsOf(data::qmloyalty::kFile, "SMITH").size(), 1u);
    d.deleteButton->click();
    EXPECT_EQ(shown(), Strings{"Deletion removes all customer's points. Proceed?"});
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(rowsOf(data::qmloyalty::kFile, "SMITH").empty());

    // Without a row there is nothing to delete.
    auto& none = openLoyalty("CHEN");
    none.deleteButton->click();
    EXPECT_EQ(shown(), Strings{});
    EXPECT_TRUE(none.isVisible());
}

TEST_F(LoyaltyScreens, TheDiscountScreenChecksTheGroupAndTheDiscountBeforeWriting)
{
    auto& f = openDiscounts("SMITH");
    ASSERT_EQ(f.list().size(), 2);
    EXPECT_EQ(f.grid->model()->index(0, 0).data().toString(), "SHAMPOO");
    EXPECT_FALSE(f.grid->model()->index(0, 1).data().toString().isEmpty());
    EXPECT_EQ(f.groupEdit->text(), "SHAMPOO");
    EXPECT_EQ(f.discountEdit->text(), "15.00");
    EXPECT_FALSE(f.entryBox->isEnabled());
    EXPECT_FALSE(f.saveButton->isEnabled());

    f.newButton->click();
    EXPECT_TRUE(f.entryBox->isEnabled());
    EXPECT_FALSE(f.grid->isEnabled());
    EXPECT_FALSE(f.exitButton->isEnabled());
    EXPECT_EQ(f.groupEdit->text(), "");
    EXPECT_EQ(f.discountEdit->text(), "0.00");
    struct Case {
        const char* group;
        const char* discount;
        Strings said;
    };
    for (const Case& c : {
             Case{"NOPE", "5", {"beep", "Please select a valid stock group to apply the discount to!"}},
             Case{"POLISH", "0", {"beep", "Please enter a value greater than zero in the discount field!"}},
             Case{"POLISH", "-2", {"beep", "Please enter a value greater than zero in the discount field!"}},
             Case{"POLISH", "", {}},
         }) {
        SCOPED_TRACE(std::string(c.group) + " " + c.discount);
        typeInto(f.groupEdit, c.group);
        typeInto(f.discountEdit, c.discount);
        f.saveButton->click();
        EXPECT_EQ(shown(), c.said);
        EXPECT_TRUE(f.mode.adding());
    }
    typeInto(f.groupEdit, "NOPE");
    EXPECT_EQ(f.groupDescription->text(), "No matching group.");
    typeInto(f.groupEdit, "POLISH");
    typeInto(f.discountEdit, "7.5");
    f.saveButton->click();
    EXPECT_TRUE(f.mode.browsing());
    EXPECT_EQ(f.list().size(), 3);
    EXPECT_EQ(f.groupEdit->text(), "POLISH");
    const auto rows = rowsOf(data::qmcustdisc::kFile, "SMITH");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].values["STKGRP"].toString(), "POLISH");
    EXPECT_DOUBLE_EQ(rows[2].values["DISCOUNT"].toDouble(), 7.5);
    EXPECT_EQ(rows[2].values["CLIENTCOY"].toString(), "SMITH-1");

    // Editing needs a new valid group before "Save"; "Delete" takes the current row at once.
    f.EditClick();
    typeInto(f.discountEdit, "9");
    f.saveButton->click();
    EXPECT_EQ(shown(), (Strings{"beep", "Please select a valid stock group to apply the discount to!"}));
    f.cancelButton->click();
    EXPECT_TRUE(f.mode.browsing());
    // The row chosen in the grid goes, whichever it is; the others stay.
    const auto groupsShown = [&f] {
        std::multiset<std::string> groups;
        for (int row = 0; row < f.grid->model()->rowCount(); ++row)
            groups.insert(f.grid->model()->index(row, 0).data().toString().trimmed().toStdString());
        return groups;
    };
    const auto groupsStored = [this] {
        std::multiset<std::string> groups;
        for (const auto& row : rowsOf(data::qmcustdisc::kFile, "SMITH"))
            groups.insert(row.values["STKGRP"].toString().trimmed().toStdString());
        return groups;
    };
    std::multiset<std::string> left = groupsShown();
    ASSERT_EQ(left.size(), 3u);
    for (const int row : {1, 0}) {
        f.grid->setCurrentIndex(f.grid->model()->index(row, 0));
        const std::string chosen = f.grid->model()->index(row, 0).data().toString().trimmed().toStdString();
        f.deleteButton->click();
        left.erase(left.find(chosen));
        ASSERT_EQ(groupsShown(), left) << "deleting " << chosen;
        ASSERT_EQ(groupsStored(), left) << "deleting " << chosen;
    }

    auto& empty = openDiscounts("CHEN");
    empty.editButton->click();
    empty.deleteButton->click();
    EXPECT_EQ(shown(), (Strings{"beep", "No discounts to edit. Click 'New' instead.", "beep", "No discounts to delete."}));
}

TEST_F(LoyaltyScreens, APictureOfTheScreenShowingAGoldCardIsTakenForTheReadme)
{
    auto& f = openLoyalty("SMITH");
    ASSERT_EQ(f.typeBox->text(), "Gold");
    keepReadmePicture(f.grab().toImage(), QStringLiteral("loyalty-screen.png"));
}

}  // namespace
}  // namespace brevant::test
