// The engine's own words reach the message box on every screen of the customers, through their
// real widgets on the demo folder: a write another workstation's lock holds off, under the
// screen's own sentence where it has one; a table that cannot be opened, as the screen opens and
// then closes. The contact editors are silent about a refused write, as the other programs of
// the series are: theirs is shown only when their table cannot be opened.

#include "core/Clock.h"
#include "customers/screens/TClientContactForm.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TClientLoyaltyForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TCustomerImageForm.h"
#include "customers/screens/TLoyaltyListForm.h"
#include "customers/screens/TNewClientForm.h"
#include "customers/screens/TNewContactForm.h"
#include "customers/screens/TVRDiscountsForm.h"
#include "customers/screens/TViewClients.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/PromptRecorder.h"
#include "support/ReadOnlyFile.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

const QDate kToday(2026, 12, 16);

std::string heldWords(const char* file)
{
    return std::string("Another workstation is using ") + file + " at the moment.  Try again in a moment.";
}
std::string readOnlyWords(const char* file)
{
    return std::string(file) + ": cannot open: Permission denied (the system could not read or write the file)";
}

class CustomerScreensEnginesWords : public ::testing::Test {
protected:
    CustomerScreensEnginesWords()
    {
        core::setNow(QDateTime(kToday, QTime(10, 0)));
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
    }
    ~CustomerScreensEnginesWords() override { core::setNow(QDateTime()); }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString folderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }
    std::filesystem::path file(const char* name) const
    {
        return engine::findFileIgnoringCase(dataFolder(), name).value_or(dataFolder() / name);
    }
    uint32_t recordOf(const char* table, const char* column, const QString& value) const
    {
        for (const StoredRow& row : storedRows(file(table)))
            if (!row.deleted && row.values[column].toString().trimmed() == value)
                return uint32_t(row.recno);
        ADD_FAILURE() << "no row " << value.toStdString();
        return 0;
    }

    template <class Screen>
    std::unique_ptr<Screen> opened(std::unique_ptr<Screen> screen)
    {
        screen->iCoyCode = 1;
        screen->show();
        screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
        screen->FormActivate();
        return screen;
    }
    // The message shown last, after any beeps.
    const PromptRecorder::Shown& lastMessage()
    {
        static const PromptRecorder::Shown none{"none", ""};
        for (auto it = prompts->shown.rbegin(); it != prompts->shown.rend(); ++it)
            if (it->kind != "beep")
                return *it;
        return none;
    }
    // A screen that cannot open its table says why in the engine's words and closes.
    void expectOpeningFailsInTheEnginesWords(QDialog& screen, const std::string& words)
    {
        QTest::qWait(20);
        EXPECT_FALSE(screen.isVisible());
        EXPECT_EQ(lastMessage().kind, "error");
        EXPECT_EQ(lastMessage().text, words);
    }

    TempFolder folder;
    ScopedPromptRecorder prompts;
};

TEST_F(CustomerScreensEnginesWords, TheCustomerScreenShowsWhyAContactWasNotDeleted)
{
    auto f = opened(std::make_unique<customers::TCustomerForm>(folderText(), settingsFile()));
    ASSERT_EQ(f->grid->model()->index(f->currentRow(), 0).data().toString().trimmed(), "SMITH");
    ASSERT_GT(f->contactGrid->model()->rowCount(), 0);
    const uint32_t contact = recordOf(data::contacts::kFile, "CLIENTCOY", "SMITH-1");
    {
        LockHolder held(dataFolder(), data::contacts::kFile,
                        LockHolder::recordLock(dataFolder(), data::contacts::kTable, contact));
        f->deleteContactButton->click();
    }
    EXPECT_EQ(lastMessage().text, "The contact was not deleted.");
    EXPECT_EQ(lastMessage().cause, heldWords(data::contacts::kFile));
    EXPECT_FALSE(storedRows(file(data::contacts::kFile)).at(contact - 1).deleted);
}

TEST_F(CustomerScreensEnginesWords, BothCustomerEditorsShowWhyTheCustomerWasNotSaved)
{
    auto view = std::make_unique<customers::TViewClients>(folderText());
    view->mode.set(ui::EditMode::Mode::Add);
    auto added = std::make_unique<customers::TNewClientForm>(folderText());
    added->mode.set(ui::EditMode::Mode::Add);
    for (customers::CustomerEditor* editor : {static_cast<customers::CustomerEditor*>(view.get()),
                                              static_cast<customers::CustomerEditor*>(added.get())}) {
        SCOPED_TRACE(editor->windowTitle().toStdString());
        prompts->shown.clear();
        editor->iCoyCode = 1;
        editor->show();
        editor->FormActivate();
        editor->codeBox->setText("LEE");
        editor->lastNameBox->setText("Lee");
        {
            LockHolder held(dataFolder(), data::clients::kFile, LockHolder::headerLock());
            editor->SaveClient();
        }
        EXPECT_EQ(lastMessage().kind, "error");
        EXPECT_EQ(lastMessage().text, heldWords(data::clients::kFile));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_FALSE(editor->bSaved);
        editor->reject();
    }
}

TEST_F(CustomerScreensEnginesWords, AnAutomaticNumberThatCannotBeTakenSaysWhy)
{
    {
        auto control = engine::Table::open(dataFolder(), data::qmcntrl::kTable);
        control->setOrder("");
        ASSERT_TRUE(control->first());
        control->edit();
        control->setValue(data::qmcntrl::USETABLE2, engine::Value(1));
        control->post();
    }
    const uint32_t first = 1;
    LockHolder held(dataFolder(), data::qmcntrl::kFile, LockHolder::recordLock(dataFolder(), data::qmcntrl::kTable, first));
    auto editor = std::make_unique<customers::TNewClientForm>(folderText());
    editor->mode.set(ui::EditMode::Mode::Add);
    editor = opened(std::move(editor));
    EXPECT_EQ(lastMessage().text, "Could not update company control's last client code! Cancel and try again.");
    EXPECT_EQ(lastMessage().cause, heldWords(data::qmcntrl::kFile));
    EXPECT_TRUE(editor->isVisible()) << "the screen stays usable";
    EXPECT_TRUE(editor->codeBox->text().isEmpty());
    editor->reject();
}

TEST_F(CustomerScreensEnginesWords, TheContactEditorsShowWhyTheirTableCannotBeOpened)
{
    const ReadOnlyFile readOnly(file(data::contacts::kFile));
    auto editor = std::make_unique<customers::TClientContactForm>(folderText(), settingsFile());
    editor->sCliCode = "SMITH";
    editor = opened(std::move(editor));
    expectOpeningFailsInTheEnginesWords(*editor, readOnlyWords(data::contacts::kFile));

    prompts->shown.clear();
    auto newContact = std::make_unique<customers::TNewContactForm>(folderText(), settingsFile());
    newContact->sCliCode = "SMITH";
    newContact = opened(std::move(newContact));
    expectOpeningFailsInTheEnginesWords(*newContact, readOnlyWords(data::contacts::kFile));
}

TEST_F(CustomerScreensEnginesWords, ThePickListsShowWhyTheirRowsCannotBeRead)
{
    {
        const TableHolder held(dataFolder(), data::clients::kTable, TableHolder::Use::Exclusive);
        auto list = opened(std::make_unique<customers::TClientListForm>(folderText(), settingsFile()));
        QTest::qWait(20);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(lastMessage().kind, "error");
        EXPECT_NE(lastMessage().text.find(data::clients::kFile), std::string::npos) << lastMessage().text;
    }
    {
        prompts->shown.clear();
        const TableHolder held(dataFolder(), data::contacts::kTable, TableHolder::Use::Exclusive);
        auto picker = std::make_unique<customers::TContactListForm>(folderText(), settingsFile());
        picker->sCliCode = "SMITH";
        picker->sClientCoy = "SMITH-1";
        picker = opened(std::move(picker));
        QTest::qWait(20);
        EXPECT_FALSE(picker->isVisible());
        EXPECT_NE(lastMessage().text.find(data::contacts::kFile), std::string::npos) << lastMessage().text;
    }
    {
        prompts->shown.clear();
        const TableHolder held(dataFolder(), data::qmloyalty::kTable, TableHolder::Use::Exclusive);
        auto cards = opened(std::make_unique<customers::TLoyaltyListForm>(folderText(), settingsFile()));
        QTest::qWait(20);
        EXPECT_FALSE(cards->isVisible());
        EXPECT_NE(lastMessage().text.find(data::qmloyalty::kFile), std::string::npos) << lastMessage().text;
    }
}

TEST_F(CustomerScreensEnginesWords, TheLoyaltyScreenShowsWhyTheArrangementWasNotSavedOrDeleted)
{
    auto f = std::make_unique<customers::TClientLoyaltyForm>(folderText(), settingsFile());
    f->sCliCode = "CHEN";
    f = opened(std::move(f));
    {
        LockHolder held(dataFolder(), data::qmloyalty::kFile, LockHolder::headerLock());
        f->saveButton->click();
    }
    EXPECT_EQ(lastMessage().text, "Save failed. Try again.");
    EXPECT_EQ(lastMessage().cause, heldWords(data::qmloyalty::kFile));
    EXPECT_TRUE(f->isVisible());
    f->reject();

    prompts->shown.clear();
    prompts->answers = {true};
    auto smith = std::make_unique<customers::TClientLoyaltyForm>(folderText(), settingsFile());
    smith->sCliCode = "SMITH";
    smith = opened(std::move(smith));
    {
        LockHolder held(dataFolder(), data::qmloyalty::kFile,
                        LockHolder::recordLock(dataFolder(), data::qmloyalty::kTable,
                                               recordOf(data::qmloyalty::kFile, "CLICODE", "SMITH")));
        smith->deleteButton->click();
    }
    EXPECT_EQ(lastMessage().text, "The arrangement was not deleted.");
    EXPECT_EQ(lastMessage().cause, heldWords(data::qmloyalty::kFile));
    EXPECT_TRUE(smith->isVisible());
    smith->reject();
}

TEST_F(CustomerScreensEnginesWords, TheDiscountScreenShowsWhyADiscountWasNotDeleted)
{
    auto f = std::make_unique<customers::TVRDiscountsForm>(folderText(), settingsFile());
    f->sCliCode = "SMITH";
    f = opened(std::move(f));
    ASSERT_GT(f->grid->model()->rowCount(), 0);
    const uint32_t first = recordOf(data::qmcustdisc::kFile, "CLICODE", "SMITH");
    {
        LockHolder held(dataFolder(), data::qmcustdisc::kFile,
                        LockHolder::recordLock(dataFolder(), data::qmcustdisc::kTable, first));
        f->deleteButton->click();
    }
    EXPECT_EQ(lastMessage().text, "The discount was not deleted.");
    EXPECT_EQ(lastMessage().cause, heldWords(data::qmcustdisc::kFile));
    EXPECT_FALSE(storedRows(file(data::qmcustdisc::kFile)).at(first - 1).deleted);
    f->reject();
}

TEST_F(CustomerScreensEnginesWords, ThePictureScreenShowsWhyItCannotReadTheCustomer)
{
    const ReadOnlyFile readOnly(file(data::clients::kFile));
    auto f = std::make_unique<customers::TCustomerImageForm>(folderText(), settingsFile());
    f->sCliCodeCoy = "SMITH-1";
    f = opened(std::move(f));
    expectOpeningFailsInTheEnginesWords(*f, readOnlyWords(data::clients::kFile));
}

}  // namespace
}  // namespace brevant::test
