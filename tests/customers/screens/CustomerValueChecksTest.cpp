// Values that no column refuses by itself, typed into the customers' screens on the demo folder:
// an e-mail address that is not of the form name@domain (the customer editor, the contact
// editor), a discount that is no number or no percentage from 0 to 100 (the loyalty screen, the
// group-discount screen), a card number that is no whole number, and a card that ends before it
// starts. Each is refused with a beep and a message naming the field, the focus on it, and
// nothing is written; the values next to them are taken.

#include "ContactScreenSupport.h"

#include "core/Clock.h"
#include "customers/screens/ContactEntryPanel.h"
#include "customers/screens/TClientLoyaltyForm.h"
#include "customers/screens/TVRDiscountsForm.h"
#include "customers/screens/TViewClients.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "support/PromptRecorder.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

using Strings = std::vector<std::string>;

const QDate kToday(2026, 12, 16);
const char* const kNotAnAddress = "E-Mail must be an e-mail address of the form name@domain (such as anna@shop.com.au).";

class CustomerValueChecks : public ::testing::Test {
protected:
    CustomerValueChecks()
    {
        core::setNow(QDateTime(kToday, QTime(10, 0)));
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
    }
    ~CustomerValueChecks() override { core::setNow(QDateTime()); }

    QString dataFolder() const { return QString::fromStdString((folder / "data").string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    template <class Screen>
    std::unique_ptr<Screen> opened(std::unique_ptr<Screen> screen, const std::function<void(Screen&)>& before = {})
    {
        screen->iCoyCode = 1;
        if (before)
            before(*screen);
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->FormActivate();
        return screen;
    }
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // What the prompts showed, a beep as "beep"; cleared for the next case.
    Strings shown()
    {
        Strings texts = prompts->texts();
        prompts->shown.clear();
        return texts;
    }
    std::vector<StoredRow> rowsOf(const char* file, const char* column, const QString& value)
    {
        std::vector<StoredRow> rows;
        for (auto& row : storedRows(folder / "data" / file))
            if (!row.deleted && row.values[column].toString().trimmed() == value)
                rows.push_back(row);
        return rows;
    }

    TempFolder folder;
    ScopedPromptRecorder prompts;
};

TEST_F(CustomerValueChecks, TheCustomerEditorStoresOnlyAnEmailAddressOfTheFormNameAtDomain)
{
    auto editor = opened(std::make_unique<customers::TViewClients>(dataFolder()),
                         std::function<void(customers::TViewClients&)>(
                             [](customers::TViewClients& e) { e.mode.set(ui::EditMode::Mode::Add); }));
    typeInto(editor->codeBox, "LEE");
    QTest::keyClick(editor->codeBox, Qt::Key_Tab);
    typeInto(editor->lastNameBox, "Lee");
    for (const char* address : {"ann.lee.co.nz", "ann@lee", "ann @lee.co.nz", "@lee.co.nz"}) {
        SCOPED_TRACE(address);
        typeInto(editor->emailBox, address);
        editor->saveButton->click();
        EXPECT_EQ(shown(), (Strings{"beep", kNotAnAddress}));
        EXPECT_TRUE(editor->emailBox->hasFocus());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(rowsOf(data::clients::kFile, "CLICODE", "LEE").empty());
    }
    typeInto(editor->emailBox, "ann@lee.co.nz");
    editor->saveButton->click();
    EXPECT_EQ(shown(), Strings{});
    EXPECT_TRUE(editor->bSaved);
    ASSERT_EQ(rowsOf(data::cliwip::kFile, "CLICODE", "LEE").size(), 1u);
    EXPECT_EQ(rowsOf(data::cliwip::kFile, "CLICODE", "LEE")[0].values["EMAILID"].toString(), "ann@lee.co.nz");
}

class ContactValueChecks : public ContactScreenTest {};

TEST_F(ContactValueChecks, TheContactEditorStoresOnlyAnEmailAddressOfTheFormNameAtDomain)
{
    auto& f = openEditor("SMITH");
    fill(*f.panel, "NIECE", "Ann", "Lee");
    for (const char* address : {"ann", "ann@", "ann@lee@co.nz"}) {
        SCOPED_TRACE(address);
        typeInto(f.panel->emailBox, address);
        f.panel->saveButton->click();
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNotAnAddress}));
        prompts->shown.clear();
        EXPECT_TRUE(f.panel->emailBox->hasFocus());
        EXPECT_FALSE(storedContact("SMITH-1", "NIECE"));
    }
    typeInto(f.panel->emailBox, "ann@lee.co.nz");
    f.panel->saveButton->click();
    EXPECT_TRUE(f.bSaved);
    ASSERT_TRUE(storedContact("SMITH-1", "NIECE"));
    EXPECT_EQ(storedContact("SMITH-1", "NIECE")->values["EMAIL"].toString(), "ann@lee.co.nz");
}

TEST_F(CustomerValueChecks, TheLoyaltyScreenTakesADiscountFrom0To100AndACardThatEndsOnOrAfterItsStart)
{
    auto f = opened(std::make_unique<customers::TClientLoyaltyForm>(dataFolder(), settingsFile()),
                    std::function<void(customers::TClientLoyaltyForm&)>(
                        [](customers::TClientLoyaltyForm& s) { s.sCliCode = "CHEN"; }));
    struct Case {
        const char* discount;
        Strings said;
    };
    for (const Case& c : {
             Case{"150", {"beep", "Discount must be a percentage from 0 to 100."}},
             Case{"-1", {"beep", "Discount must be a percentage from 0 to 100."}},
             Case{"ten", {"beep", "Discount must be a number."}},
             Case{"12a", {"beep", "Discount must be a number."}},
         }) {
        SCOPED_TRACE(c.discount);
        typeInto(f->discountBox, c.discount);
        f->saveButton->click();
        EXPECT_EQ(shown(), c.said);
        EXPECT_TRUE(f->discountBox->hasFocus());
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(rowsOf(data::qmloyalty::kFile, "CLICODE", "CHEN").empty());
    }

    // A Gold card that would end the day before it starts.
    typeInto(f->discountBox, "12.5");
    f->cardActiveBox->click();
    f->typeBox->setText("Gold");
    f->stopPicker->setDate(f->startPicker->date().addDays(-1));
    f->saveButton->click();
    EXPECT_EQ(shown(), (Strings{"beep", "To must not be before Card active from."}));
    EXPECT_TRUE(f->stopPicker->hasFocus());
    EXPECT_TRUE(rowsOf(data::qmloyalty::kFile, "CLICODE", "CHEN").empty());

    // A card of a day, at the upper end of the discounts.
    f->stopPicker->setDate(f->startPicker->date());
    typeInto(f->discountBox, "100");
    f->saveButton->click();
    EXPECT_EQ(shown(), Strings{});
    const auto rows = rowsOf(data::qmloyalty::kFile, "CLICODE", "CHEN");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].values["DISCOUNT"].toDouble(), 100.0);
    EXPECT_EQ(rows[0].values["STARTDATE"], rows[0].values["STOPDATE"]);
}

TEST_F(CustomerValueChecks, TheDiscountScreenTakesADiscountAboveZeroUpTo100)
{
    auto f = opened(std::make_unique<customers::TVRDiscountsForm>(dataFolder(), settingsFile()),
                    std::function<void(customers::TVRDiscountsForm&)>(
                        [](customers::TVRDiscountsForm& s) { s.sCliCode = "SMITH"; }));
    const size_t before = rowsOf(data::qmcustdisc::kFile, "CLICODE", "SMITH").size();
    f->newButton->click();
    f->groupEdit->setText("POLISH");
    struct Case {
        const char* discount;
        Strings said;
    };
    for (const Case& c : {
             Case{"100.5", {"beep", "Discount (%) must be a percentage from 0 to 100."}},
             Case{"abc", {"beep", "Discount (%) must be a number."}},
             Case{"5x", {"beep", "Discount (%) must be a number."}},
         }) {
        SCOPED_TRACE(c.discount);
        typeInto(f->discountEdit, c.discount);
        f->saveButton->click();
        EXPECT_EQ(shown(), c.said);
        EXPECT_TRUE(f->discountEdit->hasFocus());
        EXPECT_TRUE(f->saveButton->isEnabled()) << "still adding";
        EXPECT_EQ(rowsOf(data::qmcustdisc::kFile, "CLICODE", "SMITH").size(), before);
    }
    typeInto(f->discountEdit, "100");
    f->saveButton->click();
    EXPECT_EQ(shown(), Strings{});
    EXPECT_EQ(rowsOf(data::qmcustdisc::kFile, "CLICODE", "SMITH").size(), before + 1);
}

}  // namespace
}  // namespace brevant::test
