// The job screen driven through its widgets on the demo folder. Company 1 (fixed prices on) has
// SMITH (jobs SMITH-1 and SMITH-2, the second linked to the contact HOME, David Smith), JONES
// (JONES-1), NGATA (NGATA-1), OBRIEN (OBRIEN-1), MULLER and CHEN (closed) without jobs; company 2
// (fixed prices off) has BAKER (BAKER-1). Employees 100 Aroha Wiremu, 101 Ben Tarrant and 102
// Carla Esposito work in company 1.

#include "jobs/screens/TQELJobsForm.h"

#include "core/Clock.h"
#include "customers/model/CustomerScreenRequests.h"
#include "customers/screens/ContactEntryPanel.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TNewClientForm.h"
#include "jobs/screens/TEmpListForm.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TListJobsForm.h"
#include "jobs/screens/TWorkTypeForm.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "customers/screens/TNewContactForm.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "data/JobTables.h"
#include "engine/Table.h"
#include "services/model/ServiceScreenRequests.h"
#include "support/Doors.h"
#include "support/PromptRecorder.h"
#include "support/ReadmePictures.h"
#include "support/ReadOnlyFile.h"
#include "support/ScreenDriving.h"
#include "support/StoredRows.h"
#include "support/TableHolder.h"
#include "support/TempFolder.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/TableNavigator.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace brevant;
using jobs::TQELJobsForm;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);

class JobScreenTest : public ::testing::Test {
protected:
    JobScreenTest()
    {
        core::setNow(QDateTime(kToday, QTime(9, 0)));
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
    }
    ~JobScreenTest() override
    {
        if (form) {
            form->mode.set(ui::EditMode::Mode::Browse);
            form->reject();
        }
        form.reset();
        core::setNow(QDateTime());
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString folderText() const { return QString::fromStdString(dataFolder().string()); }

    TQELJobsForm& open(const QString& cliCode = {}, int company = 1)
    {
        form = std::make_unique<TQELJobsForm>(folderText(), QString::fromStdString((folder / "x.ini").string()));
        form->iCoyCode = company;
        form->sCliCode = cliCode;
        form->show();
        form->FormActivate();
        return *form;
    }

    // The stored rows of a table whose column has the value.
    std::vector<bt::StoredRow> rowsWhere(const char* file, const char* column, const QString& value)
    {
        std::vector<bt::StoredRow> rows;
        for (const auto& row : bt::storedRows(dataFolder() / file))
            if (!row.deleted && row.values[column].toString() == value)
                rows.push_back(row);
        return rows;
    }
    QString lastJobNo(const QString& clientCoy)
    {
        const auto rows = rowsWhere(data::clients::kFile, "CLIENTCOY", clientCoy);
        return rows.empty() ? QString() : rows[0].values["LASTJOBNO"].toString();
    }
    // Makes the grid row whose first column starts with `text` current.
    static void chooseRow(QTableView* grid, const QString& text)
    {
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            if (grid->model()->index(row, 0).data().toString().trimmed().startsWith(text)) {
                grid->setCurrentIndex(grid->model()->index(row, 0));
                return;
            }
        ADD_FAILURE() << "no row " << text.toStdString();
    }
    // The screen the job screen has open, activated as the window system would.
    template <class Screen>
    Screen& opened()
    {
        auto* screen = dynamic_cast<Screen*>(form->openedScreen());
        EXPECT_TRUE(screen && screen->isVisible());
        screen->FormActivate();
        return *screen;
    }
    // Opens a picker with its button, chooses the row of `code` and presses its select button.
    template <class Screen>
    void pick(QToolButton* button, const QString& code)
    {
        button->click();
        auto& list = opened<Screen>();
        ASSERT_TRUE(list.selectButton->isEnabled()) << code.toStdString();
        chooseRow(list.grid, code);
        list.selectButton->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // What was shown: "beep", or a box's text with its cause, if any, on the next line.
    std::vector<std::string> shown()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            texts.push_back(p.kind == "beep" ? "beep" : p.cause.empty() ? p.text : p.text + "\n" + p.cause);
        return texts;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<TQELJobsForm> form;
};

TEST_F(JobScreenTest, OpensOnTheGivenCustomerOrTheCompanysFirstWithItsFirstJob)
{
    auto& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Maintaining customer job cards for :  Harbourside Hair & Beauty"));
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_TRUE(f.bHasBudgets);
    EXPECT_EQ(f.customerCode->text(), QStringLiteral("SMITH"));
    EXPECT_EQ(f.customerName->text(), QStringLiteral("Anne M Smith"));
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("SMITH-1"));
    EXPECT_EQ(f.barCode->text().size(), 13);
    EXPECT_EQ(f.jobTypeDescription->text(), QStringLiteral("Wedding and party styling"));
    EXPECT_TRUE(f.jobClosed->isChecked());
    EXPECT_TRUE(f.priority[2]->isChecked());
    EXPECT_TRUE(f.fixedPrice->isVisibleTo(&f));
    EXPECT_EQ(f.fixedPrice->text(), QStringLiteral("0.00"));

    f.jobNavigator->buttons.next->click();
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("SMITH-2"));
    EXPECT_EQ(f.contact->text(), QStringLiteral("David Smith"));
    EXPECT_FALSE(f.jobNavigator->buttons.next->isEnabled()) << "the customer's last job";

    f.reject();
    auto& other = open("BAKER", 2);
    EXPECT_EQ(other.customerName->text(), QStringLiteral("Tom  Baker"));
    EXPECT_EQ(other.jobCode->text(), QStringLiteral("BAKER-1"));
    EXPECT_FALSE(other.fixedPrice->isVisibleTo(&other)) << "company 2 has no fixed prices";
}

TEST_F(JobScreenTest, TheCustomerCodeFieldLooksUpTheExactCodeOfTheCompany)
{
    auto& f = open("JONES");
    struct Case {
        QString typed;
        QString name;
        QString job;  // what the job side shows afterwards
    };
    const std::vector<Case> cases = {
        {"NGATA", "Hemi T Ngata", "NGATA-1"},
        {"CHEN", "Li  Chen is closed.", ""},
        {"BAKER", "Cannot find this client.", ""},  // company 2's
        {"ngata", "Cannot find this client.", ""},  // not the exact code
        {"MULLER", QStringLiteral("J\u00fcrgen  M\u00fcller"), ""},
    };
    for (const auto& c : cases) {
        f.customerCode->setText(c.typed);
        EXPECT_EQ(f.customerName->text(), c.name) << c.typed.toStdString();
        EXPECT_EQ(f.jobCode->text(), c.job) << c.typed.toStdString();
    }
    f.customerNavigator->buttons.first->click();
    EXPECT_EQ(f.customerCode->text(), QStringLiteral("SMITH"));

    // Opened on a code that is no customer: no job of anybody's is shown or reachable.
    f.reject();
    auto& nobody = open("NOBODY");
    EXPECT_EQ(nobody.customerName->text(), QStringLiteral("Cannot find this client."));
    EXPECT_EQ(nobody.jobCode->text(), QString());
    EXPECT_FALSE(nobody.jobNavigator->buttons.next->isEnabled());
    EXPECT_FALSE(nobody.jobNavigator->buttons.last->isEnabled());
}

TEST_F(JobScreenTest, NewIsRefusedForAClosedCustomerAndACompanyWithoutCustomers)
{
    auto& f = open("CHEN");
    f.newButton->click();
    EXPECT_TRUE(f.bBrowsing);
    f.reject();
    open({}, 7);
    form->newButton->click();
    EXPECT_TRUE(form->bBrowsing);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep", "Cannot create new jobs for a closed customer.", "beep",
                                                 "beep",
                                                 "Cannot create a job card.  Click 'New' to create a customer."}));
}

TEST_F(JobScreenTest, ANewJobIsWrittenWithItsCodeBarCodeTotalsAndContactAndAdvancesTheLastJobNumber)
{
    auto& f = open("NGATA");
    f.newButton->click();
    ASSERT_TRUE(f.bAdding);
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("NGATA-2"));
    EXPECT_TRUE(f.jobCode->isEnabled());
    EXPECT_EQ(f.delivery[0]->text(), QStringLiteral("PO Box 301")) << "no physical address: the postal one";
    EXPECT_EQ(f.plannedStart->date(), kToday);
    EXPECT_EQ(f.plannedFinish->date(), kToday.addDays(30));
    EXPECT_TRUE(f.priority[0]->isChecked());
    EXPECT_TRUE(f.generateBarCodeButton->isVisibleTo(&f));
    EXPECT_FALSE(f.exitButton->isEnabled());
    EXPECT_FALSE(f.customerGroup->isEnabled());

    f.GenerateBarCodeClick();
    const QString barCode = f.barCode->text();
    EXPECT_EQ(barCode.size(), 13);
    f.description->setText("Gel nails, two hands");
    f.priority[1]->setChecked(true);
    f.registration->setText("abc123");
    f.workBay->setValue(4);
    f.fixedPrice->setText("85.50");
    f.notes->setPlainText("Allergic to acetone.");

    // The pickers, each used as the counter does: a row chosen, then Select.
    pick<services::TListPOSServicesForm>(f.servicePicker, "NAILS");
    for (const auto& [picker, code] : {std::pair{f.staffPicker, "101"}, {f.checkerPicker, "102"}, {f.testerPicker, "100"}})
        pick<jobs::TEmpListForm>(picker, code);
    pick<jobs::TWorkTypeForm>(f.jobTypePicker, "TRAINING");
    EXPECT_EQ(f.service->text(), QStringLiteral("NAILS"));
    EXPECT_EQ(f.staffName->text(), QStringLiteral("Ben Tarrant"));
    EXPECT_EQ(f.jobTypeDescription->text(), QStringLiteral("Workshop or training session"));

    // The contact picker, with a new contact added from it and then chosen.
    f.contactPicker->click();
    auto& contacts = opened<customers::TContactListForm>();
    EXPECT_EQ(contacts.windowTitle(), QStringLiteral("Contacts of : Hemi T Ngata"));
    EXPECT_TRUE(contacts.selectButton->isEnabled());
    contacts.NewContactClick();
    customers::TNewContactForm* newContact = contacts.newContactForm();
    ASSERT_TRUE(newContact);
    newContact->FormActivate();
    newContact->panel->codeBox->setText("uncle");
    QTest::keyClick(newContact->panel->codeBox, Qt::Key_Return);
    newContact->panel->firstNameBox->setText("Rawiri");
    newContact->panel->lastNameBox->setText("Ngata");
    newContact->SaveClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chooseRow(contacts.grid, "Rawiri");
    contacts.SelectClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.contact->text(), QStringLiteral("Rawiri Ngata"));

    f.saveButton->click();
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("NGATA-2"));
    EXPECT_EQ(f.contact->text(), QStringLiteral("Rawiri Ngata"));
    // The navigator walks the customer's jobs with the new one among them.
    f.jobNavigator->buttons.first->click();
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("NGATA-1"));
    f.jobNavigator->buttons.next->click();
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("NGATA-2"));
    EXPECT_FALSE(f.jobNavigator->buttons.next->isEnabled());

    const auto rows = rowsWhere(data::clijobs::kFile, "JOBNO", "NGATA-2");
    ASSERT_EQ(rows.size(), 1u);
    const QJsonObject& job = rows[0].values;
    const std::map<std::string, QJsonValue> expected = {
        {"CLICODE", "NGATA"},       {"CLIJOBLINK", "NGATA-2-1-0"}, {"CLIJOBNO", barCode},   {"COYCODE", "1"},
        {"LINKCODE", "1-0"},        {"CLIENTCOY", "NGATA-1"},      {"EMPCODE", "101"},      {"CONTACT", "Rawiri Ngata"},
        {"WORKTYPE", "TRAINING"},   {"DESC", "Gel nails, two hands"}, {"LOCATION1", "PO Box 301"},
        {"BUDGET", 85.5},           {"ENABLED", 1},                {"INVOICED", 0},         {"PRIORITY", 1},
        {"BAYNO", 4},               {"JOBOPEN", 1},                {"REGIOID", "ABC123"},   {"REASON", "NAILS"},
        {"JOBNOTES", "Allergic to acetone."}, {"TESTBY", "100"},   {"CHECKBY", "102"},      {"STARTDATE", "2026-12-16"},
        {"ENDDATE", "2027-01-15"},
    };
    for (const auto& [column, value] : expected)
        EXPECT_EQ(job[QString::fromStdString(column)], value) << column;
    for (const char* total : data::clijobs::kZeroWhenCreated)
        EXPECT_EQ(job[total], QJsonValue(0)) << total;
    for (const char* untouched : {"UNCHMAT", "C_MATCHARG", "YTDMATCOST", "LYPLTCOST"})
        EXPECT_TRUE(job[untouched].isNull()) << untouched << " keeps the table's blank";
    EXPECT_EQ(lastJobNo("NGATA-1"), QStringLiteral("2"));

    const auto links = rowsWhere(data::qminvcon::kFile, "INVNUM", "NGATA-2");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].values["CONCODE"], "UNCLE");
    EXPECT_EQ(links[0].values["INVCLIENT"], "NGATA-2-NGATA");
    EXPECT_EQ(links[0].values["CLIENTCOY"], "NGATA-1");
    EXPECT_EQ(links[0].values["COYCODE"], 1);
}

TEST_F(JobScreenTest, EditingWritesTheShownColumnsAndLeavesTheRestAndTheLastJobNumberAlone)
{
    auto& f = open("JONES");
    const auto before = rowsWhere(data::clijobs::kFile, "JOBNO", "JONES-1");
    ASSERT_EQ(before.size(), 1u);
    f.editButton->click();
    ASSERT_TRUE(f.bEditing);
    EXPECT_FALSE(f.jobCode->isEnabled());
    f.description->setText("Perm repair, second course");
    f.jobClosed->setChecked(true);
    f.saveButton->click();
    EXPECT_TRUE(f.bBrowsing);
    const auto after = rowsWhere(data::clijobs::kFile, "JOBNO", "JONES-1");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].values["DESC"], "Perm repair, second course");
    EXPECT_EQ(after[0].values["JOBOPEN"], 0);
    for (const QString& column : before[0].bytes.keys())
        if (column != "DESC" && column != "JOBOPEN") {
            EXPECT_EQ(after[0].bytes[column], before[0].bytes[column]) << column.toStdString();
        }
    EXPECT_EQ(lastJobNo("JONES-1"), QStringLiteral("1"));
}

TEST_F(JobScreenTest, TheScreenDoesNotCloseWhileAddingOrEditingAndClosesOnceBackToBrowsing)
{
    auto& f = open("JONES");
    for (QPushButton* entry : {f.newButton, f.editButton}) {
        entry->click();
        ASSERT_FALSE(f.bBrowsing) << entry->text().toStdString();
        f.reject();
        f.close();  // the window's close button
        QTest::keyClick(&f, Qt::Key_Escape);
        ASSERT_TRUE(f.isVisible()) << entry->text().toStdString();
        EXPECT_FALSE(f.bBrowsing) << "the entry in progress is kept";
        f.cancelButton->click();
        ASSERT_TRUE(f.bBrowsing);
    }
    f.exitButton->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(JobScreenTest, FieldsTakeNoMoreThanTheirColumnsAndUnstorableCharactersAreRefusedByName)
{
    auto& f = open("JONES");
    f.editButton->click();
    f.registration->clear();
    QTest::keyClicks(f.registration, QStringLiteral("ABC123456789012345678901234567"));  // 30
    EXPECT_EQ(f.registration->text(), QStringLiteral("ABC1234567890123456789012")) << "the column holds 25";
    f.delivery[0]->setText(QString());
    QTest::keyClicks(f.delivery[0], QString(45, QLatin1Char('d')));
    EXPECT_EQ(f.delivery[0]->text().size(), 40);
    f.description->clear();
    bt::typeCharacters(f.description, QStringLiteral("Łódź 王"));
    EXPECT_EQ(f.description->text(), QStringLiteral("ód "));
    const auto texts = shown();
    ASSERT_FALSE(texts.empty());
    for (const char* refused : {"Ł", "ź", "王"}) {
        bool named = false;
        for (const auto& text : texts)
            named = named || text.find(refused) != std::string::npos;
        EXPECT_TRUE(named) << refused << " is not named";
    }
    f.saveButton->click();
    const auto rows = rowsWhere(data::clijobs::kFile, "JOBNO", "JONES-1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values["REGIOID"].toString(), "ABC1234567890123456789012");
    EXPECT_EQ(rows[0].values["LOCATION1"].toString(), QString(40, QLatin1Char('d')));
    EXPECT_EQ(rows[0].values["DESC"].toString().trimmed(), "ód");
}

TEST_F(JobScreenTest, SaveRefusesLongCodesAndDuplicatesOfTheCustomersJobsOnly)
{
    auto& f = open("SMITH");
    const QString smithsBarCode = f.barCode->text();
    struct Case {
        const char* what;
        QString customer;
        QString code;
        QString barCode;
        std::vector<std::string> said;  // empty: saved
    };
    // One box: the duplicate, the save failure under it.
    const std::string dup = "You have duplicated either a job number or bar code.  Please correct and try again.\n"
                            "Save did not succeed. Try again.";
    const std::vector<Case> cases = {
        {"a code over 20 characters", "SMITH", "SMITH-123456789012345", "",
         {"beep", "Job code is longer than 20 characters.  Delete client and give them a shorter code."}},
        {"an empty code", "SMITH", "", "", {"beep", dup}},
        {"the code of another job", "SMITH", "SMITH-1", "", {"beep", dup}},
        {"the bar code of another job", "SMITH", "SMITH-9", smithsBarCode, {"beep", dup}},
        {"that bar code under another customer", "JONES", "JONES-2", smithsBarCode, {}},
        {"two jobs without bar codes", "JONES", "JONES-3", "", {}},
    };
    for (const auto& c : cases) {
        prompts->shown.clear();
        f.customerCode->setText(c.customer);
        f.newButton->click();
        f.jobCode->setText(c.code);
        f.barCode->setText(c.barCode);
        f.saveButton->click();
        EXPECT_EQ(shown(), c.said) << c.what;
        EXPECT_EQ(f.bBrowsing, c.said.empty()) << c.what << ": a refused save stays adding";
        if (!f.bBrowsing)
            f.cancelButton->click();
    }
    EXPECT_EQ(rowsWhere(data::clijobs::kFile, "CLIENTCOY", "SMITH-1").size(), 2u) << "nothing written for SMITH";
}

TEST_F(JobScreenTest, AFixedPriceThatIsNotANumberIsRefusedByNameAndACompanyWithoutThemStoresZero)
{
    auto& f = open("MULLER");
    f.newButton->click();
    f.fixedPrice->setText("ten dollars");
    f.saveButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "Fixed price must be a number."}));
    EXPECT_EQ(f.focusWidget(), f.fixedPrice);
    EXPECT_TRUE(f.bAdding);
    EXPECT_TRUE(rowsWhere(data::clijobs::kFile, "CLIENTCOY", "MULLER-1").empty());
    EXPECT_EQ(lastJobNo("MULLER-1"), QStringLiteral("0")) << "not advanced by a failed save";
    f.cancelButton->click();

    f.reject();
    auto& other = open("COOPER", 2);
    other.newButton->click();
    other.saveButton->click();
    const auto rows = rowsWhere(data::clijobs::kFile, "JOBNO", "COOPER-1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].values["BUDGET"], 0);
}

TEST_F(JobScreenTest, APlannedFinishBeforeThePlannedStartIsRefusedByNameWhenAddingAndEditing)
{
    const std::string refused = "Planned finish must not be before Planned start.";
    auto& f = open("NGATA");
    f.newButton->click();
    f.plannedFinish->setDate(f.plannedStart->date().addDays(-1));
    f.saveButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", refused}));
    EXPECT_EQ(f.focusWidget(), f.plannedFinish);
    EXPECT_TRUE(f.bAdding);
    EXPECT_TRUE(rowsWhere(data::clijobs::kFile, "JOBNO", "NGATA-2").empty());
    EXPECT_EQ(lastJobNo("NGATA-1"), QStringLiteral("1"));
    f.cancelButton->click();

    const auto before = rowsWhere(data::clijobs::kFile, "JOBNO", "NGATA-1");
    prompts->shown.clear();
    f.editButton->click();
    f.plannedStart->setDate(f.plannedFinish->date().addDays(1));
    f.saveButton->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", refused}));
    EXPECT_TRUE(f.bEditing);
    EXPECT_EQ(rowsWhere(data::clijobs::kFile, "JOBNO", "NGATA-1")[0].bytes, before[0].bytes);

    // A job planned to finish on the day it starts is saved.
    prompts->shown.clear();
    f.plannedFinish->setDate(f.plannedStart->date());
    f.saveButton->click();
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(f.bBrowsing);
}

TEST_F(JobScreenTest, TheEnginesWordsReachTheMessageWhenASaveADeletionOrALinkFails)
{
    auto words = [this](const char* file) {
        return QStringLiteral("%1: cannot open: Permission denied (the system could not read or write the file)")
            .arg(file)
            .toStdString();
    };
    auto& f = open("NGATA");
    {
        bt::ReadOnlyFile jobs(dataFolder() / data::clijobs::kFile);
        f.newButton->click();
        f.saveButton->click();
        EXPECT_EQ(shown(),
                  (std::vector<std::string>{"beep", "Save did not succeed. Try again.\n" + words(data::clijobs::kFile)}));
        EXPECT_TRUE(f.bAdding);
        f.cancelButton->click();
    }

    prompts->shown.clear();
    {
        bt::TableHolder timesheets(dataFolder(), data::tsledger::kTable, bt::TableHolder::Use::Exclusive);
        f.deleteButton->click();
    }
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(prompts->shown[0].text,
              "Another workstation is using " + std::string(data::tsledger::kFile) + " at the moment.  Try again in a moment.");
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("NGATA-1")) << "not deleted";

    f.customerCode->setText("SMITH");
    f.jobNavigator->buttons.next->click();
    ASSERT_EQ(f.contact->text(), QStringLiteral("David Smith"));
    f.editButton->click();
    prompts->shown.clear();
    {
        bt::ReadOnlyFile links(dataFolder() / data::qminvcon::kFile);
        f.contact->selectAll();
        f.contact->setFocus();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(f.contact, &del);
    }
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_EQ(prompts->shown[0].text, words(data::qminvcon::kFile));
    EXPECT_EQ(rowsWhere(data::qminvcon::kFile, "INVNUM", "SMITH-2").size(), 1u) << "the link stays";
    f.cancelButton->click();
}

TEST_F(JobScreenTest, DescriptionsBesideCodesSayWhenACodeIsNotFound)
{
    auto& f = open("JONES");
    f.editButton->click();
    struct Case {
        QLineEdit* field;
        QLabel* label;
        QString code;
        QString text;
    };
    const std::vector<Case> cases = {
        {f.jobType, f.jobTypeDescription, "REPAIR", "Repair treatment course"},
        {f.jobType, f.jobTypeDescription, "GROOM", "Cannot find this work type."},  // company 2's
        {f.staff, f.staffName, "100", "Aroha Wiremu"},
        {f.staff, f.staffName, "103", "Cannot find this employee code."},
        {f.checkedBy, f.checkerName, "999", "Cannot find this employee code."},
        {f.testedBy, f.testerName, "102", "Carla Esposito"},
        {f.service, f.serviceDescription, "NOSUCH", "Could not find that service."},
        {f.staff, f.staffName, "", ""},
        {f.service, f.serviceDescription, "", ""},
    };
    for (const auto& c : cases) {
        c.field->setText(c.code);
        EXPECT_EQ(c.label->text(), c.text) << c.code.toStdString();
    }
    f.cancelButton->click();
}

TEST_F(JobScreenTest, ALinkToAContactThatIsGoneIsRemovedWhenTheJobIsShown)
{
    {
        auto contacts = engine::Table::open(dataFolder(), data::contacts::kTable);
        contacts->setOrder("");
        for (bool more = contacts->first(); more; more = contacts->next())
            if (contacts->value(data::contacts::CLIENTCOY).asString() == "JONES-1" &&
                contacts->value(data::contacts::CONTCODE).asString() == "SON")
                contacts->remove();
    }
    ASSERT_EQ(rowsWhere(data::qminvcon::kFile, "INVNUM", "JONES-1").size(), 1u);
    auto& f = open("JONES");
    EXPECT_EQ(f.contact->text(), QString());
    EXPECT_TRUE(rowsWhere(data::qminvcon::kFile, "INVNUM", "JONES-1").empty());
}

TEST_F(JobScreenTest, EmptyingTheContactRemovesTheLinkAtOnce)
{
    auto& f = open("SMITH");
    f.jobNavigator->buttons.next->click();
    ASSERT_EQ(f.contact->text(), QStringLiteral("David Smith"));
    f.editButton->click();
    f.contact->selectAll();
    f.contact->setFocus();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(f.contact, &del);
    EXPECT_TRUE(rowsWhere(data::qminvcon::kFile, "INVNUM", "SMITH-2").empty());
    f.saveButton->click();
    EXPECT_EQ(rowsWhere(data::clijobs::kFile, "JOBNO", "SMITH-2")[0].values["CONTACT"], "");
}

}  // namespace

namespace {

TEST_F(JobScreenTest, JobLabelOpensTheLabelScreenWithTheCompanyAndTheJobCodeFieldInEveryMode)
{
    auto& f = open("SMITH");
    ASSERT_EQ(f.jobCode->text(), QStringLiteral("SMITH-1"));
    f.jobLabelButton->click();
    auto& browsing = opened<jobs::TJobChangePrinterForm>();
    EXPECT_EQ(browsing.iCoyCode, 1);
    EXPECT_EQ(browsing.sJobNo, QStringLiteral("SMITH-1"));
    EXPECT_EQ(browsing.windowModality(), Qt::WindowModal);
    browsing.exitButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.openedScreen(), nullptr);

    // Adding: the code the new job will get, as the field holds it.
    f.newButton->click();
    ASSERT_TRUE(f.jobLabelButton->isEnabled());
    ASSERT_FALSE(f.jobCode->text().isEmpty());
    f.jobLabelButton->click();
    EXPECT_EQ(opened<jobs::TJobChangePrinterForm>().sJobNo, f.jobCode->text());
    f.openedScreen()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.cancelButton->click();
}

TEST_F(JobScreenTest, SearchJobsGoesToTheChosenJobOnlyWhileBrowsing)
{
    auto& f = open("SMITH");
    f.searchJobsButton->click();
    auto& list = opened<jobs::TListJobsForm>();
    EXPECT_EQ(list.sClientCoy, QStringLiteral("SMITH-1"));
    EXPECT_FALSE(list.newJobButton->isEnabled());
    list.grid->setCurrentIndex(list.grid->model()->index(1, 0));
    ASSERT_TRUE(list.selectButton->isEnabled());
    list.selectButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.jobCode->text(), QStringLiteral("SMITH-2"));

    // Browsing: the job card and its pickers are out of use.
    for (QToolButton* picker : {f.staffPicker, f.jobTypePicker, f.contactPicker, f.servicePicker})
        EXPECT_FALSE(picker->isEnabled());
    // Adding: the job list may still be looked at, but nothing chosen from it.
    f.newButton->click();
    f.searchJobsButton->click();
    EXPECT_FALSE(opened<jobs::TListJobsForm>().selectButton->isEnabled());
    f.openedScreen()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.cancelButton->click();
}

TEST_F(JobScreenTest, APictureOfTheScreenShowingAJobIsTakenForTheReadme)
{
    auto& f = open();
    f.jobNavigator->buttons.next->click();
    ASSERT_EQ(f.jobCode->text(), QStringLiteral("SMITH-2"));
    bt::keepReadmePicture(f.grab().toImage(), QStringLiteral("job-screen.png"));
}

}  // namespace

TEST_F(JobScreenTest, TheCustomerPickerAndNewPutTheCustomerOnTheScreen)
{
    auto& f = open("JONES");
    pick<customers::TClientListForm>(f.customerPicker, "NGATA");
    EXPECT_EQ(f.customerCode->text(), QStringLiteral("NGATA"));
    EXPECT_EQ(f.customerName->text(), QStringLiteral("Hemi T Ngata"));

    // Cancel leaves the customer as it was.
    f.customerPicker->click();
    opened<customers::TClientListForm>().cancelButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.customerCode->text(), QStringLiteral("NGATA"));

    // A new customer, looked up in the tables read again.
    f.newCustomerButton->click();
    auto& screen = opened<customers::TNewClientForm>();
    EXPECT_TRUE(screen.bAdding);
    EXPECT_EQ(screen.iCoyCode, 1);
    bt::typeInto(screen.codeBox, "walkin1");
    QTest::keyClick(screen.codeBox, Qt::Key_Return);
    bt::typeInto(screen.firstNameBox, "Wally");
    bt::typeInto(screen.lastNameBox, "Walker");
    screen.SaveClient();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.customerCode->text(), QStringLiteral("WALKIN1"));
    EXPECT_EQ(f.customerName->text(), QStringLiteral("Wally  Walker"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(JobScreenTest, TheCustomersAndServicesButtonsAreOffWhileTheirDoorsAreShutWhateverTheModesEnable)
{
    struct Case {
        const char* door;
        bt::DoorShut (*shut)();
        QAbstractButton* (*button)(TQELJobsForm&);
        bool usedWhileAdding;
    };
    const std::vector<Case> cases = {
        {"customers::CustomerPick", bt::shutDoor<customers::CustomerPick>,
         [](TQELJobsForm& f) -> QAbstractButton* { return f.customerPicker; }, false},
        {"customers::NewCustomerScreenRequest", bt::shutDoor<customers::NewCustomerScreenRequest>,
         [](TQELJobsForm& f) -> QAbstractButton* { return f.newCustomerButton; }, false},
        {"customers::ContactPick", bt::shutDoor<customers::ContactPick>,
         [](TQELJobsForm& f) -> QAbstractButton* { return f.contactPicker; }, true},
        {"services::ServicePick", bt::shutDoor<services::ServicePick>,
         [](TQELJobsForm& f) -> QAbstractButton* { return f.servicePicker; }, true},
    };
    // On in the mode it is used in, off in the other, as the screen's modes enable it.
    auto expectEnabled = [](TQELJobsForm& f, const Case& c, bool enabled) {
        QAbstractButton* button = c.button(f);
        EXPECT_EQ(button->isEnabled(), enabled && !c.usedWhileAdding) << c.door << " while browsing";
        f.newButton->click();
        EXPECT_EQ(button->isEnabled(), enabled && c.usedWhileAdding) << c.door << " while adding";
        f.cancelButton->click();
        EXPECT_EQ(button->isEnabled(), enabled && !c.usedWhileAdding) << c.door << " browsing again";
    };
    for (const auto& c : cases) {
        {
            const bt::DoorShut shut = c.shut();
            auto& f = open("NGATA");
            expectEnabled(f, c, false);
            if (c.usedWhileAdding)
                f.newButton->click();
            c.button(f)->click();
            EXPECT_EQ(f.findChild<QDialog*>(), nullptr) << c.door << ": a click reaches nothing";
            if (c.usedWhileAdding)
                f.cancelButton->click();
            f.reject();
        }
        auto& f = open("NGATA");
        expectEnabled(f, c, true);
        f.reject();
    }
}
