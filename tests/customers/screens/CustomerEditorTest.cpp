// The two customer editors driven through their widgets on the demo folder (SMITH is a customer
// of company 1, BAKER of company 2): the code check while typing and on leaving the box, the
// automatic numbers, the refusals of "Save", viewing, and where the twins differ.

#include "customers/screens/TNewClientForm.h"
#include "customers/screens/TViewClients.h"

#include "core/Clock.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/PromptRecorder.h"
#include "support/ReadmePictures.h"
#include "support/TempFolder.h"
#include "ui/common/LimitedTextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevant;
using customers::CustomerEditor;
namespace bt = brevant::test;

namespace {

const QDate kToday(2026, 12, 16);

class CustomerEditorTest : public ::testing::Test {
protected:
    CustomerEditorTest()
    {
        core::setNow(QDateTime(kToday, QTime(10, 0)));
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
    }
    ~CustomerEditorTest() override { core::setNow(QDateTime()); }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString folderText() const { return QString::fromStdString(dataFolder().string()); }

    // Opens an editor of the given kind in a mode for company 1.
    template <typename Editor>
    std::unique_ptr<Editor> open(ui::EditMode::Mode mode, const std::function<void(Editor&)>& before = {})
    {
        auto editor = std::make_unique<Editor>(folderText());
        editor->mode.set(mode);
        editor->iCoyCode = data::demo::kCompany;
        if (before)
            before(*editor);
        editor->show();
        editor->FormActivate();
        return editor;
    }

    void numberAutomatically(int last)
    {
        auto control = engine::Table::open(dataFolder(), data::qmcntrl::kTable);
        control->setOrder("");
        ASSERT_TRUE(control->first());
        control->edit();
        control->postChange([&] {
            control->setValue(data::qmcntrl::USETABLE2, engine::Value(1));
            control->setValue(data::qmcntrl::SCHEDTABNO, engine::Value(last));
        });
    }
    int lastNumber() const
    {
        auto control = engine::Table::open(dataFolder(), data::qmcntrl::kTable);
        control->setOrder("");
        control->first();
        return int(control->value(data::qmcntrl::SCHEDTABNO).asInt());
    }
    // The customer's CANBILL, or -1 when there is no such customer.
    int canBill(const QString& key) const
    {
        auto clients = engine::Table::open(dataFolder(), data::clients::kTable);
        return customers::findCustomer(*clients, key) ? int(clients->value(data::clients::CANBILL).asInt()) : -1;
    }

    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
    }
    static void leave(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }

    // The messages shown so far, and the beeps.
    std::vector<std::string> said()
    {
        std::vector<std::string> texts;
        for (const auto& p : prompts->shown)
            if (p.kind != "beep")
                texts.push_back(p.text);
        return texts;
    }
    int beeps()
    {
        int count = 0;
        for (const auto& p : prompts->shown)
            count += p.kind == "beep";
        return count;
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
};

}  // namespace

TEST_F(CustomerEditorTest, ACodeIsCheckedAsTypedAndAgainRaisedWhenTheBoxIsLeft)
{
    // ABC exists; abc typed is not it until leaving the box raises it.
    {
        auto add = open<customers::TViewClients>(ui::EditMode::Mode::Add);
        type(add->codeBox, "ABC");
        type(add->lastNameBox, "Existing");
        add->SaveClient();
        ASSERT_TRUE(add->bSaved);
    }
    auto editor = open<customers::TViewClients>(ui::EditMode::Mode::Add);
    EXPECT_EQ(editor->windowTitle(), "Adding new customer.");
    EXPECT_FALSE(editor->saveButton->isEnabled());
    type(editor->codeBox, "abc");
    EXPECT_EQ(editor->codeStatus->text(), "Unique code - okay");
    EXPECT_TRUE(editor->saveButton->isEnabled());
    leave(editor->codeBox);
    EXPECT_EQ(editor->codeBox->text(), "ABC");
    EXPECT_EQ(editor->codeStatus->text(), "Duplicate - not acceptable.");
    type(editor->lastNameBox, "Lee");
    prompts->shown.clear();
    editor->SaveClient();
    EXPECT_EQ(said(), std::vector<std::string>{"Duplicate Client Code!"});
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(editor->bSaved);
    EXPECT_TRUE(editor->isVisible());

    // Blanks alone cannot be saved.
    type(editor->codeBox, "   ");
    EXPECT_EQ(editor->codeStatus->text(), "Cannot be blank");
    EXPECT_FALSE(editor->saveButton->isEnabled());
}

TEST_F(CustomerEditorTest, SaveRefusesInOrderAndWritesTheCustomer)
{
    auto editor = open<customers::TViewClients>(ui::EditMode::Mode::Add);
    editor->SaveClient();
    EXPECT_EQ(said(), std::vector<std::string>{"Client code required!"});
    EXPECT_EQ(beeps(), 0);

    type(editor->codeBox, "lee1");
    leave(editor->codeBox);
    type(editor->firstNameBox, "Ann");
    editor->SaveClient();
    EXPECT_EQ(said(), (std::vector<std::string>{"Client code required!", "Please enter a company or last name."}))
        << "even with a first name";
    EXPECT_EQ(beeps(), 1);

    type(editor->lastNameBox, "Lee");
    type(editor->phoneBox, "09 555 0101");
    editor->notesBox->setPlainText("Two lines\nof notes");
    editor->SaveClient();
    EXPECT_TRUE(editor->bSaved);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(canBill("LEE1-1"), 1) << "a new customer is open";
    engine::SqlDatabase database(dataFolder());
    const auto row = database.query("SELECT C.FULLNAME, W.PHONENUM, W.NOTES FROM CLIENTS C, CLIWIP W "
                                    "WHERE C.CLIENTCOY = 'LEE1-1' AND W.CLIENTCOY = C.CLIENTCOY");
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row.rows[0][0].asString(), "Ann  Lee");
    EXPECT_EQ(row.rows[0][1].asString(), "09 555 0101");
    EXPECT_EQ(row.rows[0][2].asString(), "Two lines\nof notes");
}

TEST_F(CustomerEditorTest, AutomaticNumbersAreTakenAtOnceAndSpentByACancel)
{
    numberAutomatically(41);
    {
        auto editor = open<customers::TNewClientForm>(ui::EditMode::Mode::Add);
        EXPECT_EQ(editor->codeBox->text(), "42");
        EXPECT_FALSE(editor->codeBox->isVisible());
        EXPECT_EQ(lastNumber(), 42) << "stored before anything is saved";
        EXPECT_FALSE(editor->saveButton->isEnabled());
        leave(editor->firstNameBox);
        EXPECT_TRUE(editor->saveButton->isEnabled());
        editor->cancelButton->click();
        EXPECT_FALSE(editor->bSaved);
    }
    auto editor = open<customers::TNewClientForm>(ui::EditMode::Mode::Add);
    EXPECT_EQ(editor->codeBox->text(), "43");
    type(editor->lastNameBox, "Numbered");
    leave(editor->firstNameBox);
    editor->SaveClient();
    EXPECT_TRUE(editor->bSaved);
    EXPECT_EQ(editor->sCliCode, "43");
    EXPECT_EQ(canBill("43-1"), 1);
}

TEST_F(CustomerEditorTest, TheTwinsDifferInWhereDuplicatesAreLookedForAndInTheirTickBox)
{
    // BAKER belongs to company 2: refused where every company counts, accepted in company 1.
    for (const bool everyCompany : {true, false}) {
        SCOPED_TRACE(everyCompany ? "new-customer screen" : "customer screen's editor");
        std::unique_ptr<CustomerEditor> editor;
        if (everyCompany)
            editor = open<customers::TNewClientForm>(ui::EditMode::Mode::Add);
        else
            editor = open<customers::TViewClients>(ui::EditMode::Mode::Add);
        prompts->shown.clear();
        type(editor->codeBox, "BAKER");
        leave(editor->codeBox);
        type(editor->lastNameBox, "Baker");
        editor->SaveClient();
        EXPECT_EQ(editor->bSaved, !everyCompany);
        if (everyCompany) {
            EXPECT_EQ(said(), std::vector<std::string>{"Duplicate Client Code!"});
        }
    }
    EXPECT_EQ(canBill("BAKER-1"), 1);

    // Closing a customer: "Open" unticked in the one, "Closed" ticked in the other.
    {
        auto edit = open<customers::TViewClients>(ui::EditMode::Mode::Edit,
                                                  [](customers::TViewClients& e) { e.sClientCoy = "SMITH-1"; });
        EXPECT_EQ(edit->windowTitle(), "Maintaining customer");
        EXPECT_FALSE(edit->codeBox->isVisible()) << "the code is not changed, nor shown";
        EXPECT_EQ(edit->stateBox->text(), "Open");
        EXPECT_TRUE(edit->stateBox->isChecked());
        edit->stateBox->setChecked(false);
        edit->SaveClient();
        EXPECT_TRUE(edit->bSaved);
    }
    EXPECT_EQ(canBill("SMITH-1"), 0);
    {
        auto edit = open<customers::TNewClientForm>(ui::EditMode::Mode::Edit,
                                                    [](customers::TNewClientForm& e) { e.sCliCode = "JONES"; });
        EXPECT_TRUE(edit->codeBox->isVisible());
        EXPECT_FALSE(edit->codeBox->isEnabled());
        EXPECT_EQ(edit->codeBox->text(), "JONES");
        EXPECT_EQ(edit->stateBox->text(), "Closed");
        EXPECT_FALSE(edit->stateBox->isChecked());
        edit->stateBox->setChecked(true);
        edit->SaveClient();
        EXPECT_TRUE(edit->bSaved);
    }
    EXPECT_EQ(canBill("JONES-1"), 0);
}

TEST_F(CustomerEditorTest, ViewingShowsTheCustomerReadOnlyWithOnlyClose)
{
    auto view = open<customers::TViewClients>(ui::EditMode::Mode::Browse,
                                              [](customers::TViewClients& e) { e.sClientCoy = "SMITH-1"; });
    EXPECT_EQ(view->windowTitle(), "Viewing customer record.");
    EXPECT_FALSE(view->lastNameBox->text().isEmpty());
    EXPECT_FALSE(view->lastNameBox->isEnabled());
    EXPECT_TRUE(view->notesBox->isReadOnly());
    EXPECT_FALSE(view->saveButton->isVisible());
    EXPECT_FALSE(view->cancelButton->isVisible());
    EXPECT_TRUE(view->closeButton->isVisible());
    view->closeButton->click();
    EXPECT_FALSE(view->bSaved);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(CustomerEditorTest, ACustomerThatIsNoLongerThereIsReportedAndTheEditorCloses)
{
    auto edit = open<customers::TViewClients>(ui::EditMode::Mode::Edit,
                                              [](customers::TViewClients& e) { e.sClientCoy = "GONE-1"; });
    QTest::qWait(20);
    ASSERT_EQ(said().size(), 1u);
    EXPECT_EQ(prompts->shown.back().kind, "error");
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(edit->bSaved);
}

TEST_F(CustomerEditorTest, APictureOfTheEditorEditingACustomerIsTakenForTheReadme)
{
    auto edit = open<customers::TViewClients>(ui::EditMode::Mode::Edit,
                                              [](customers::TViewClients& e) { e.sClientCoy = "NGATA-1"; });
    ASSERT_EQ(edit->lastNameBox->text(), "Ngata");
    bt::keepReadmePicture(edit->grab().toImage(), QStringLiteral("customer-editor.png"));
    EXPECT_TRUE(prompts->shown.empty());
}
