// The customer screen driven through its widgets on the demo folder. Company 1's customers by
// code: CHEN (closed), JONES, MULLER, NGATA, OBRIEN, SMITH (Anne Smith); company 2's BAKER and
// COOPER. SMITH, JONES, OBRIEN and NGATA have ledger entries, MULLER and CHEN none; every
// customer of company 1 has two contacts.

#include "customers/screens/TCustomerForm.h"

#include "customers/screens/ContactListColumns.h"
#include "customers/screens/CustomerScreenList.h"
#include "customers/screens/TClientContactForm.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TCustomerImageForm.h"
#include "customers/screens/TViewClients.h"
#include "core/Clock.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "jobs/model/JobScreenRequest.h"
#include "support/Doors.h"
#include "support/LockHolder.h"
#include "support/PictureFiles.h"
#include "support/PromptRecorder.h"
#include "support/ReadmePictures.h"
#include "support/StoredRows.h"
#include "support/TempFolder.h"
#include "ui/common/PictureCache.h"


#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <map>
#include <gtest/gtest.h>

using namespace brevant;
using customers::TCustomerForm;
namespace bt = brevant::test;
namespace cs = customers::customerScreen;

namespace {

const std::vector<QString> kCodesDescending = {"SMITH", "OBRIEN", "NGATA", "MULLER", "JONES", "CHEN"};

class CustomerScreenTest : public ::testing::Test {
protected:
    CustomerScreenTest()
    {
        core::setNow(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        freshFolder();
    }
    ~CustomerScreenTest() override
    {
        if (form)
            form->reject();
        form.reset();
        core::setNow(QDateTime());
    }

    std::filesystem::path dataFolder() const { return folder / ("data" + std::to_string(folders_)); }
    // A demo folder of its own for the next case.
    void freshFolder()
    {
        ++folders_;
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
    }
    QString folderText() const { return QString::fromStdString(dataFolder().string()); }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    TCustomerForm& open(int company = 1, bool fromList = false)
    {
        form = std::make_unique<TCustomerForm>(folderText(), settingsFile());
        form->iCoyCode = company;
        form->bFromClList = fromList;
        form->show();
        form->FormActivate();
        return *form;
    }

    void removeFiles(const std::string& stem) { test::removeFilesOfStem(dataFolder(), stem); }

    void setPhotoLoc(const QString& clientCoy, const QString& path)
    {
        auto clients = engine::Table::open(dataFolder(), data::clients::kTable);
        ASSERT_TRUE(clients->locate(data::clients::CLIENTCOY, engine::Value(clientCoy.toStdString())));
        clients->edit();
        clients->postChange([&] { clients->setValue(data::clients::PHOTOLOC, engine::Value(path.toStdString())); });
    }

    std::vector<QString> column(QTableView* grid, int c) const
    {
        std::vector<QString> texts;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            texts.push_back(grid->model()->index(row, c).data().toString().trimmed());
        return texts;
    }
    std::vector<QString> codes() const { return column(form->grid, cs::Code); }
    QString currentCode() const
    {
        return form->currentRow() < 0 ? QString()
                                      : form->grid->model()->index(form->currentRow(), cs::Code).data().toString().trimmed();
    }
    std::vector<QString> contactFirstNames() const
    {
        return column(form->contactGrid, customers::customerContacts::FirstName);
    }
    void selectCustomer(const QString& code)
    {
        const auto all = codes();
        const auto found = std::find(all.begin(), all.end(), code);
        ASSERT_NE(found, all.end()) << code.toStdString();
        form->grid->setCurrentIndex(form->grid->model()->index(int(found - all.begin()), 0));
    }
    void clickTitle(int c)
    {
        QHeaderView* titles = form->grid->horizontalHeader();
        const QPoint middle(titles->sectionViewportPosition(c) + titles->sectionSize(c) / 2, titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, middle);
    }
    // The screen the customer screen has open, activated as the window system would.
    template <class Screen>
    Screen& opened()
    {
        auto* screen = dynamic_cast<Screen*>(form->openedScreen());
        EXPECT_TRUE(screen && screen->isVisible());
        screen->FormActivate();
        return *screen;
    }
    static void closeAndSettle(QDialog& screen)
    {
        screen.reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            texts.push_back(p.kind == "beep" ? "beep" : p.text);
        return texts;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<TCustomerForm> form;

private:
    int folders_ = 0;
};

TEST_F(CustomerScreenTest, OpensOnTheCompanysCustomersByCodeDescendingWithTheFirstOnesContacts)
{
    auto& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Customer maintenance."));
    EXPECT_TRUE(f.bTablesOpen);
    EXPECT_EQ(f.sSortOrder(), QStringLiteral("DESC"));
    EXPECT_EQ(codes(), kCodesDescending);
    EXPECT_EQ(currentCode(), QStringLiteral("SMITH"));
    EXPECT_EQ(column(f.grid, cs::Name)[0], QStringLiteral("Anne M Smith"));
    EXPECT_EQ(column(f.grid, cs::Phone)[0], QStringLiteral("04 555 1187"));
    EXPECT_EQ(column(f.grid, cs::Email)[0], QStringLiteral("anne.smith@mail.example"));
    EXPECT_EQ(contactFirstNames(), (std::vector<QString>{"David", "Rachel"}));

    std::vector<QString> titles;
    for (int c = 0; c < f.contactGrid->model()->columnCount(); ++c)
        titles.push_back(f.contactGrid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    EXPECT_EQ(titles, (std::vector<QString>{"First Name", "Last Name", "Direct dial", "Email address", "Role",
                                            "Postal address", "Suburb", "City"}));

    // Another company's customers only, the same codes allowed in both.
    f.reject();
    open(2);
    EXPECT_EQ(codes(), (std::vector<QString>{"COOPER", "BAKER"}));
}

TEST_F(CustomerScreenTest, ButtonsFollowTheFolderAndTheOpener)
{
    // The customer screen alone: the job side has not opened its door.
    const bt::ShutDoor<jobs::JobScreenRequest> noJobSide;
    struct Case {
        const char* what;
        std::vector<std::string> removed;
        bool fromList;
        bool jobs, loyalty, customerList;
    };
    const std::vector<Case> cases = {
        {"every file there", {}, false, true, true, true},
        {"no TimCode.dbf", {"TimCode"}, false, false, true, true},
        {"no QMLoyalty.dbf", {"QMLoyalty"}, false, true, false, true},
        {"opened from the customer list", {}, true, true, true, false},
    };
    for (const auto& c : cases) {
        freshFolder();
        for (const auto& stem : c.removed)
            removeFiles(stem);
        auto& f = open(1, c.fromList);
        EXPECT_EQ(f.jobsButton->isVisible(), c.jobs) << c.what;
        EXPECT_EQ(f.bHasJobs, c.jobs) << c.what;
        EXPECT_EQ(f.salesLoyaltyButton->isVisible(), c.loyalty) << c.what;
        EXPECT_EQ(f.customerListButton->isEnabled(), c.customerList) << c.what;
        // The jobs come with the job side's offer. SMITH, the first
        // customer, has ledger entries: without the job side they are not looked at.
        EXPECT_EQ(f.deleteButton->isEnabled(), !c.jobs) << c.what;
        EXPECT_FALSE(f.jobsButton->isEnabled()) << c.what;
        EXPECT_TRUE(f.salesLoyaltyButton->isEnabled()) << c.what;
        f.reject();
    }
}

TEST_F(CustomerScreenTest, DeleteIsOutOfSightForCustomersWithLedgerEntriesWhileTheJobSideIsThere)
{
    auto& f = open();
    const std::vector<std::pair<QString, bool>> cases = {
        {"SMITH", true}, {"NGATA", true}, {"MULLER", false}, {"CHEN", false}, {"JONES", true}};
    for (const auto& [code, hidden] : cases) {
        selectCustomer(code);
        EXPECT_EQ(f.bThere_are_other_systems, hidden) << code.toStdString();
        EXPECT_EQ(f.deleteButton->isVisible(), !hidden) << code.toStdString();
    }

    // Without the job side the ledgers are not looked at.
    f.reject();
    removeFiles("TimCode");
    open();
    selectCustomer("SMITH");
    EXPECT_FALSE(form->bThere_are_other_systems);
    EXPECT_TRUE(form->deleteButton->isVisible());
}

TEST_F(CustomerScreenTest, DeleteF6AsksThenDeletesTheCustomerAndListsAgainInTheCurrentDirection)
{
    struct Case {
        const char* code;
        const char* name;
        bool byKey;  // SMITH's button is out of sight: F6 still deletes
    };
    for (const Case& c : {Case{"SMITH", "Anne M Smith", true}, Case{"MULLER", "J\u00fcrgen  M\u00fcller", false}}) {
        freshFolder();
        auto& f = open();
        clickTitle(cs::Code);  // by code ascending
        selectCustomer(c.code);
        prompts->shown.clear();
        prompts->answers = {true};
        if (c.byKey)
            QTest::keyClick(f.grid, Qt::Key_F6);
        else
            f.deleteButton->click();
        ASSERT_EQ(prompts->shown.size(), 2u) << c.code;
        EXPECT_EQ(prompts->shown[0].kind, "question");
        EXPECT_EQ(prompts->shown[0].text, std::string("Confirm deletion of client ") + c.name);
        EXPECT_EQ(prompts->shown[1].kind, "information");
        EXPECT_EQ(prompts->shown[1].text, "Customer deleted.");

        std::vector<QString> remaining(kCodesDescending.rbegin(), kCodesDescending.rend());
        std::erase(remaining, QString::fromLatin1(c.code));
        EXPECT_EQ(codes(), remaining) << c.code;
        EXPECT_EQ(currentCode(), remaining.front());
        EXPECT_EQ(f.sSortOrder(), QStringLiteral("ASC"));
        // The screen's own look at the ledgers keeps none of them open: they are packed.
        for (const char* ledger : {data::tsledger::kFile, data::tranjou::kFile})
            for (const auto& row : bt::storedRows(dataFolder() / ledger))
                EXPECT_FALSE(row.deleted || row.values["CLIENTCOY"].toString() == QString::fromLatin1(c.code) + "-1")
                    << ledger << " row " << row.recno;
        f.reject();
    }
}

TEST_F(CustomerScreenTest, ABlockedCustomerOrAnswerNoChangesNothing)
{
    struct Case {
        const char* code;
        std::vector<std::string> shown;
    };
    const std::string blocked = "Cannot delete the customer. They have invoices, or deposited payments.";
    const std::vector<Case> cases = {
        {"JONES", {"beep", blocked}},   // unbilled time
        {"NGATA", {"beep", blocked}},   // unbilled material
        {"OBRIEN", {"beep", blocked}},  // a banked payment
        {"CHEN", {"Confirm deletion of client Li  Chen"}},  // the name as stored, without an initial
    };
    auto& f = open();
    std::map<std::string, std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        before[entry.path().filename().string()] = bt::fileBytes(entry.path());
    for (const auto& c : cases) {
        selectCustomer(c.code);
        prompts->shown.clear();
        prompts->answers = {false};
        QTest::keyClick(f.grid, Qt::Key_F6);
        EXPECT_EQ(shown(), c.shown) << c.code;
        EXPECT_EQ(codes(), kCodesDescending) << c.code;
    }
    for (const auto& [file, bytes] : before)
        EXPECT_TRUE(bt::fileBytes(dataFolder() / file) == bytes) << file;
}

TEST_F(CustomerScreenTest, ADeletionThatFailsMidwaySaysSoAndKeepsTheCustomer)
{
    auto& f = open();
    selectCustomer("SMITH");
    uint32_t firstLine = 0;
    for (const auto& row : bt::storedRows(dataFolder() / data::invdetail::kFile))
        if (firstLine == 0 && row.values["CLIENTCOY"].toString() == "SMITH-1")
            firstLine = uint32_t(row.recno);
    prompts->shown.clear();
    prompts->answers = {true};
    {
        bt::LockHolder held(dataFolder(), data::invdetail::kFile,
                            bt::LockHolder::recordLock(dataFolder(), data::invdetail::kTable, firstLine));
        QTest::keyClick(f.grid, Qt::Key_F6);
    }
    ASSERT_EQ(prompts->shown.size(), 2u);
    // The one way every screen shows a failed write: the screen's sentence, the engine's words
    // under it.
    EXPECT_EQ(prompts->shown[1].kind, "information");
    EXPECT_EQ(prompts->shown[1].text, "Could not delete all customer records!");
    EXPECT_EQ(prompts->shown[1].cause, "Another workstation is using InvDetail.DBF at the moment.  Try again in a moment.");
    EXPECT_EQ(codes(), kCodesDescending);
    // Nothing is packed: the jobs deleted before the failure are still in their file.
    int deletedJobs = 0;
    for (const auto& row : bt::storedRows(dataFolder() / data::clijobs::kFile))
        deletedJobs += row.deleted ? 1 : 0;
    EXPECT_EQ(deletedJobs, 2);
}

TEST_F(CustomerScreenTest, TitleClicksFlipTheDirectionEvenOnTitlesThatDoNotSort)
{
    struct Case {
        const char* what;
        std::vector<int> clicks;
        std::vector<QString> codes;
    };
    const std::vector<QString> ascending(kCodesDescending.rbegin(), kCodesDescending.rend());
    // By name ascending: Anne M Smith, Hemi T Ngata, Jürgen Müller, Li Chen, Peter Jones, Siobhan O'Brien.
    const std::vector<QString> byNameAscending = {"SMITH", "NGATA", "MULLER", "CHEN", "JONES", "OBRIEN"};
    const std::vector<QString> byNameDescending(byNameAscending.rbegin(), byNameAscending.rend());
    const std::vector<Case> cases = {
        {"Code once", {cs::Code}, ascending},
        {"Code twice", {cs::Code, cs::Code}, kCodesDescending},
        {"Name once", {cs::Name}, byNameAscending},
        {"Name twice", {cs::Name, cs::Name}, byNameDescending},
        {"Phone # then Code", {cs::Phone, cs::Code}, kCodesDescending},
        {"Email then Phone # then Name", {cs::Email, cs::Phone, cs::Name}, byNameAscending},
        {"Phone # alone", {cs::Phone}, kCodesDescending},
    };
    for (const auto& c : cases) {
        open();
        for (int title : c.clicks)
            clickTitle(title);
        EXPECT_EQ(codes(), c.codes) << c.what;
        EXPECT_EQ(currentCode(), c.codes.front()) << c.what << ": a list run afresh stands on its first row";
        form->reject();
    }
}

TEST_F(CustomerScreenTest, QuickSearchesMoveTheListToTheFirstCustomerFound)
{
    auto& f = open();
    struct Case {
        const char* what;
        QLineEdit* box;
        QString typed;
        QString current;  // the customer the list is on afterwards
    };
    const std::vector<Case> cases = {
        {"part of a last name", f.nameSearch, "sm", "SMITH"},
        {"a first name", f.nameSearch, "hemi", "NGATA"},
        {"a name with an apostrophe", f.nameSearch, "o'b", "OBRIEN"},
        {"a name beyond ASCII", f.nameSearch, QStringLiteral("M\u00fcl"), "MULLER"},
        {"part of a code", f.codeSearch, "ch", "CHEN"},
        {"a % is a character like any other: no code holds one", f.codeSearch, "%", "SMITH"},
        {"so is a _: JONES's ON is no _N", f.codeSearch, "_n", "SMITH"},
        {"no match leaves the list where it was", f.codeSearch, "zzz", "SMITH"},
        {"another company's customer is not found", f.codeSearch, "BAKER", "SMITH"},
    };
    for (const auto& c : cases) {
        selectCustomer("SMITH");
        c.box->clear();
        c.box->setFocus();
        // Each keystroke searches; the cases are put in at once (a pasted text), but for the first.
        if (&c == &cases.front())
            QTest::keyClicks(c.box, c.typed);
        else
            c.box->insert(c.typed);
        EXPECT_EQ(currentCode(), c.current) << c.what;
        EXPECT_EQ(codes(), kCodesDescending) << c.what << ": the list itself is not filtered";
    }
    // Emptying a box does nothing.
    selectCustomer("JONES");
    f.nameSearch->clear();
    EXPECT_EQ(currentCode(), QStringLiteral("JONES"));
    EXPECT_EQ(contactFirstNames(), (std::vector<QString>{"Matthew", "Mere"})) << "the contacts follow the move";
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(CustomerScreenTest, AnEmptyListAnswersEachActionAsItShould)
{
    auto& f = open(7);  // a company without customers
    EXPECT_EQ(f.currentRow(), -1);
    f.viewDetailsButton->click();
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    f.photoButton->click();
    f.addContactButton->click();
    QTest::keyClick(f.grid, Qt::Key_F6);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "No customer to view.", "beep",
                                                 "Please add a customer before attempting to edit any."}));
    EXPECT_EQ(f.openedScreen(), nullptr);
}

TEST_F(CustomerScreenTest, AddingListsTheNewCustomerAndStandsOnIt)
{
    auto rowsOf = [this](const char* clientCoy) {
        std::vector<bt::StoredRow> rows;
        for (const char* file : {data::clients::kFile, data::cliwip::kFile, data::cliledg::kFile})
            for (const auto& row : bt::storedRows(dataFolder() / file))
                if (row.values["CLIENTCOY"].toString() == clientCoy)
                    rows.push_back(row);
        return rows;
    };
    const auto otherCompanysBaker = rowsOf("BAKER-2");
    for (const bool byKey : {false, true}) {
        auto& f = open();
        if (byKey)
            QTest::keyClick(f.codeSearch, Qt::Key_F2);
        else
            f.addButton->click();
        auto& editor = opened<customers::TViewClients>();
        EXPECT_TRUE(editor.bAdding);
        // Company 2's code BAKER is free in company 1.
        const QString code = byKey ? QStringLiteral("BAKER") : QStringLiteral("ZULU");
        editor.codeBox->setText(code);
        editor.lastNameBox->setText(byKey ? "Baker" : "Zulu");
        editor.SaveClient();
        ASSERT_TRUE(editor.bSaved) << byKey;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.bTablesOpen);
        EXPECT_EQ(codes().size(), kCodesDescending.size() + (byKey ? 2 : 1));
        EXPECT_EQ(currentCode(), code) << (byKey ? "F2" : "Add F2");
        EXPECT_TRUE(contactFirstNames().empty());
        f.reject();
    }
    EXPECT_EQ(rowsOf("BAKER-1").size(), 3u) << "a CLIENTS, CLIWIP and CLILEDG row";
    const auto after = rowsOf("BAKER-2");
    ASSERT_EQ(after.size(), otherCompanysBaker.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].bytes, otherCompanysBaker[i].bytes) << "company 2's BAKER is untouched";
    open(2);
    EXPECT_EQ(codes(), (std::vector<QString>{"COOPER", "BAKER"}));
}

TEST_F(CustomerScreenTest, EditingRunsTheListAgainAndStaysOnTheCustomer)
{
    auto& f = open();
    clickTitle(cs::Name);  // by name ascending; an edit lists by code in that direction
    selectCustomer("JONES");
    QTest::mouseDClick(f.grid->viewport(), Qt::LeftButton, {},
                       f.grid->visualRect(f.grid->currentIndex()).center());
    auto& editor = opened<customers::TViewClients>();
    EXPECT_TRUE(editor.bEditing);
    editor.lastNameBox->setText("Jones-Hart");
    editor.SaveClient();
    ASSERT_TRUE(editor.bSaved);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<QString> ascending(kCodesDescending.rbegin(), kCodesDescending.rend());
    EXPECT_EQ(codes(), ascending);
    EXPECT_EQ(currentCode(), QStringLiteral("JONES"));
    EXPECT_EQ(column(f.grid, cs::Name)[size_t(f.currentRow())], QStringLiteral("Peter  Jones-Hart"));

    // Viewing writes nothing and leaves the list as it is.
    f.viewDetailsButton->click();
    auto& viewer = opened<customers::TViewClients>();
    EXPECT_TRUE(viewer.bBrowsing);
    EXPECT_EQ(viewer.lastNameBox->text(), QStringLiteral("Jones-Hart"));
    closeAndSettle(viewer);
    EXPECT_EQ(currentCode(), QStringLiteral("JONES"));
}

TEST_F(CustomerScreenTest, ContactsAreAddedEditedAndDeletedForTheSelectedCustomer)
{
    auto& f = open();
    selectCustomer("NGATA");
    EXPECT_EQ(contactFirstNames(), (std::vector<QString>{"Aroha", "Kiri"}));

    QTest::keyClick(f.grid, Qt::Key_F10);
    auto& adding = opened<customers::TClientContactForm>();
    EXPECT_TRUE(adding.bAppending);
    EXPECT_EQ(adding.sCliCode, QStringLiteral("NGATA"));
    closeAndSettle(adding);

    f.contactGrid->setCurrentIndex(f.contactGrid->model()->index(1, 0));
    QTest::mouseDClick(f.contactGrid->viewport(), Qt::LeftButton, {},
                       f.contactGrid->visualRect(f.contactGrid->currentIndex()).center());
    auto& editing = opened<customers::TClientContactForm>();
    EXPECT_TRUE(editing.bEditing);
    closeAndSettle(editing);

    // Deleting takes the selected contact at once; F12 beeps before saying there is none left.
    f.contactGrid->setCurrentIndex(f.contactGrid->model()->index(1, 0));
    f.deleteContactButton->click();
    EXPECT_EQ(contactFirstNames(), std::vector<QString>{"Aroha"});
    QTest::keyClick(f.grid, Qt::Key_F12);
    EXPECT_TRUE(contactFirstNames().empty());
    f.deleteContactButton->click();
    QTest::keyClick(f.grid, Qt::Key_F12);
    QTest::mouseDClick(f.contactGrid->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(shown(), (std::vector<std::string>{"No contact to delete.", "beep", "No contact to delete.", "beep", "beep",
                                                 "No contacts to edit.  Click Add."}));

    // The two rows are deleted in the file; every other contact is untouched.
    int deleted = 0, live = 0;
    for (const auto& row : bt::storedRows(dataFolder() / data::contacts::kFile)) {
        if (row.values["CLIENTCOY"].toString() == "NGATA-1") {
            EXPECT_TRUE(row.deleted) << row.recno;
        }
        (row.deleted ? deleted : live)++;
    }
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(live, 14);
}

TEST_F(CustomerScreenTest, ThePictureShowsWhenItsFileIsFoundAndQuietlyHidesOtherwise)
{
    const auto images = dataFolder() / "images";
    std::filesystem::create_directories(images);
    bt::writePicture(images / "Anne.jpg", 120, 90);
    bt::writePicture(images / "Hemi.png", 40, 40);
    std::filesystem::path broken = images / "Broken.jpg";
    { std::ofstream(broken) << "not a picture"; }
    setPhotoLoc("SMITH-1", bt::qPath(images / "Anne.jpg"));
    setPhotoLoc("NGATA-1", QStringLiteral("C:\\Shop\\Data\\images\\hemi.PNG"));  // a Windows workstation's path
    setPhotoLoc("JONES-1", bt::qPath(images / "Gone.jpg"));
    setPhotoLoc("MULLER-1", bt::qPath(broken));

    auto& f = open();
    const std::vector<std::pair<QString, bool>> cases = {
        {"SMITH", true}, {"JONES", false}, {"NGATA", true}, {"MULLER", false}, {"CHEN", false}, {"SMITH", true}};
    for (const auto& [code, pictured] : cases) {
        selectCustomer(code);
        EXPECT_EQ(f.picture->isVisible(), pictured) << code.toStdString();
        EXPECT_EQ(!f.picture->pixmap().isNull(), pictured) << code.toStdString();
    }
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(CustomerScreenTest, APictureTooLargeToShowSaysSoInItsBoxAndAKeptPictureIsNotDecodedAgain)
{
    const auto images = dataFolder() / "images";
    std::filesystem::create_directories(images);
    bt::writePicture(images / "Anne.jpg", 120, 90);
    // 4,200 x 4,200 pixels take 70 megabytes decoded; the file itself is small.
    QImage huge(4200, 4200, QImage::Format_Mono);
    huge.fill(0);
    ASSERT_TRUE(huge.save(bt::qPath(images / "Huge.png"), "PNG"));
    setPhotoLoc("SMITH-1", bt::qPath(images / "Anne.jpg"));
    setPhotoLoc("JONES-1", bt::qPath(images / "Huge.png"));

    auto& f = open();
    selectCustomer("JONES");
    EXPECT_TRUE(f.picture->isVisible());
    EXPECT_TRUE(f.picture->text().contains(QStringLiteral("too large"))) << f.picture->text().toStdString();
    EXPECT_TRUE(f.picture->text().contains(QStringLiteral("Huge.png")));
    selectCustomer("SMITH");
    EXPECT_FALSE(f.picture->pixmap().isNull());
    // Moving back and forth decodes neither picture again.
    const size_t decodes = ui::pictureDecodeCount();
    for (int move = 0; move < 3; ++move) {
        selectCustomer("JONES");
        selectCustomer("SMITH");
    }
    EXPECT_EQ(ui::pictureDecodeCount(), decodes);
    EXPECT_FALSE(f.picture->pixmap().isNull());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(CustomerScreenTest, APictureChosenOnThePictureScreenIsStoredWithTheCustomer)
{
    const auto images = dataFolder() / "images";
    std::filesystem::create_directories(images);
    const QString file = bt::writePicture(images / "Peter.bmp", 60, 60);
    auto& f = open();
    selectCustomer("JONES");
    f.photoButton->click();
    auto& pictureScreen = opened<customers::TCustomerImageForm>();
    EXPECT_EQ(pictureScreen.sCliCodeCoy, QStringLiteral("JONES-1"));
    EXPECT_EQ(pictureScreen.sDataPath, bt::qPath(images));
    // As "Load" leaves it after copying the chosen file.
    pictureScreen.bImageAlloc = true;
    pictureScreen.sImageLoc = file;
    closeAndSettle(pictureScreen);

    EXPECT_EQ(currentCode(), QStringLiteral("JONES"));
    EXPECT_TRUE(f.picture->isVisible());
    bool found = false;
    for (const auto& row : bt::storedRows(dataFolder() / data::clients::kFile))
        if (row.values["CLIENTCOY"].toString() == "JONES-1") {
            EXPECT_EQ(row.values["PHOTOLOC"].toString(), file);
            found = true;
        }
    EXPECT_TRUE(found);
}

TEST_F(CustomerScreenTest, TheCustomerListPicksACustomerToGoTo)
{
    auto& f = open();
    f.customerListButton->click();
    auto& list = opened<customers::TClientListForm>();
    EXPECT_FALSE(list.maintainClientsButton->isEnabled());
    EXPECT_TRUE(list.selectButton->isVisible());
    list.lastNameBox->setText("Ngata");
    list.SelectButtonClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(currentCode(), QStringLiteral("NGATA"));
    EXPECT_EQ(contactFirstNames(), (std::vector<QString>{"Aroha", "Kiri"}));
}

TEST_F(CustomerScreenTest, TheCustomerListOpensTheScreenAndListsAfreshWhenItCloses)
{
    customers::TClientListForm list(folderText(), settingsFile());
    list.iCoyCode = 1;
    list.show();
    list.FormActivate();
    list.lastNameBox->setText("Ngata");
    ASSERT_EQ(list.grid->model()->rowCount(), 1);
    list.maintainClientsButton->click();
    auto* screen = dynamic_cast<TCustomerForm*>(list.customerScreen());
    ASSERT_TRUE(screen && screen->isVisible());
    screen->FormActivate();
    EXPECT_TRUE(screen->bFromClList);
    EXPECT_FALSE(screen->customerListButton->isEnabled());
    screen->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(list.grid->model()->rowCount(), 6) << "the default list again";
    EXPECT_EQ(list.lastNameBox->text(), QStringLiteral("Ngata")) << "the box keeps its text";
    list.reject();
}

TEST_F(CustomerScreenTest, APictureOfTheScreenWithACustomersContactsIsTakenForTheReadme)
{
    auto& f = open();
    selectCustomer("MULLER");
    QCoreApplication::processEvents();
    ASSERT_EQ(contactFirstNames().size(), 2u);
    bt::keepReadmePicture(f.grab().toImage(), QStringLiteral("customer-screen.png"));
}

}  // namespace
