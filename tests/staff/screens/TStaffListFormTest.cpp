// The staff list driven through its real widgets on a demo data folder: the users it lists and
// their personnel values (with and without the personnel table), the last-name search, the
// navigator, the panels' colours, and what "Select" and "Cancel" hand back to the opener.

#include "staff/screens/StaffListColumns.h"
#include "ui/common/QueryListModel.h"
#include "staff/screens/StaffPanel.h"
#include "staff/screens/TStaffListForm.h"

#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"
#include "core/Clock.h"
#include "core/IniFile.h"
#include "ui/common/ScreenColours.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevant;
using staff::StaffMember;

namespace {

const QDate kToday(2026, 12, 16);

class StaffListTest : public ::testing::Test {
protected:
    StaffListTest()
    {
        core::setNow(QDateTime(kToday, QTime(10, 30, 0)));
        data::createDemoFolder(dataFolder(), engine::Date{kToday.year(), kToday.month(), kToday.day()});
    }
    ~StaffListTest() override
    {
        form.reset();
        core::setNow(QDateTime());
    }

    std::filesystem::path dataFolder() const { return folder / "data"; }
    QString settingsFile() const { return QString::fromStdString((folder / "ZRNCash.ini").string()); }

    staff::TStaffListForm& open()
    {
        form = std::make_unique<staff::TStaffListForm>(QString::fromStdString(dataFolder().string()), settingsFile());
        form->show();
        form->FormActivate();
        return *form;
    }

    void addUser(const char* id, const char* first, const char* last)
    {
        auto users = engine::Table::open(dataFolder(), "QELPWORD");
        users->insert();
        users->setValue("USERNO", id);
        users->setValue("FNAME", first);
        users->setValue("LNAME", last);
        users->post();
    }
    void addDetails(const char* id, const char* position)
    {
        auto details = engine::Table::open(dataFolder(), "VRSTAFF");
        details->insert();
        details->setValue("STAFFID", id);
        details->setValue("POSITION", position);
        details->post();
    }
    void removeUser(const char* id)
    {
        auto users = engine::Table::open(dataFolder(), "QELPWORD");
        ASSERT_TRUE(users->locate("USERNO", engine::Value(id)));
        users->remove();
    }

    std::vector<StaffMember> listed() const
    {
        std::vector<StaffMember> members;
        for (int row = 0; row < form->staffList().rowCount(); ++row)
            members.push_back(staff::staffMemberAt(form->staffList(), row));
        return members;
    }
    std::vector<QString> listedIds() const
    {
        std::vector<QString> ids;
        for (const StaffMember& m : listed())
            ids.push_back(m.userNo);
        return ids;
    }
    QString currentId() const
    {
        const int row = form->currentRow();
        return row < 0 ? QString() : listed()[size_t(row)].userNo;
    }
    // Types the text key by key: the list follows each change.
    void search(const QString& text)
    {
        form->searchField->clear();
        QTest::keyClicks(form->searchField, text);
    }
    // Pastes the text in one piece: one change.
    void paste(const QString& text)
    {
        form->searchField->clear();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form->searchField, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(form->searchField->text(), text);
    }
    QColor panelColour(int row) const
    {
        const QImage image = form->panelList->viewport()->grab().toImage();
        const QRect panel = form->panelList->visualRect(form->staffList().index(row, 0));
        return image.pixelColor(panel.topLeft() + QPoint(2, 2));
    }

    test::TempFolder folder;
    test::ScopedPromptRecorder prompts;
    std::unique_ptr<staff::TStaffListForm> form;
};

struct Shown {
    const char* id;
    const char* first;
    const char* last;
    const char* position;
    const char* onFrom;
    const char* onTo;
    const char* daysOn;
};

void expectListed(const std::vector<StaffMember>& listed, const std::vector<Shown>& expected)
{
    ASSERT_EQ(listed.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        const StaffMember& m = listed[i];
        EXPECT_EQ(m.userNo, expected[i].id);
        EXPECT_EQ(m.firstName, expected[i].first);
        EXPECT_EQ(m.lastName, expected[i].last);
        EXPECT_EQ(m.position, expected[i].position);
        EXPECT_EQ(m.onFrom, expected[i].onFrom);
        EXPECT_EQ(m.onTo, expected[i].onTo);
        EXPECT_EQ(m.daysOn, expected[i].daysOn);
    }
}

// --- What is listed -------------------------------------------------------------------------

TEST_F(StaffListTest, ListsEveryUserOnceInFileOrderWithTheirPersonnelValues)
{
    // A second personnel row for 101 must not list 101 twice; a deleted user is not listed.
    addDetails("101", "Second row of 101");
    addUser("099", "Eve", "Zane");
    removeUser("099");
    open();

    expectListed(listed(), {
                               {"100", "Aroha", "Wiremu", "Salon manager", "0830", "1700", "Monday to Friday"},
                               {"101", "Ben", "Tarrant", "Senior stylist", "0900", "1730", "Tuesday to Saturday"},
                               {"102", "Carla", "Esposito", "Nail technician", "1000", "1500",
                                "Monday, Wednesday and Friday"},
                               {"103", "Dev", "Raman", "", "", "", ""},  // the bare row: only STAFFID
                           });
    EXPECT_EQ(currentId(), "100");
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(StaffListTest, WithoutThePersonnelTableEveryUserIsListedWithBlankValues)
{
    std::filesystem::remove(dataFolder() / "VRStaff.dbf");
    std::filesystem::remove(dataFolder() / "VRStaff.cdx");
    open();

    expectListed(listed(), {
                               {"100", "Aroha", "Wiremu", "", "", "", ""},
                               {"101", "Ben", "Tarrant", "", "", "", ""},
                               {"102", "Carla", "Esposito", "", "", "", ""},
                               {"103", "Dev", "Raman", "", "", "", ""},
                           });
    EXPECT_TRUE(prompts->shown.empty());
    form->selectButton->click();
    EXPECT_EQ(form->CodeHolder, "100");
}

TEST_F(StaffListTest, AUserWithoutAPersonnelRowShowsBlankValues)
{
    // "10" is a prefix of "100", whose row must not be taken for it.
    addUser("10", "Fay", "Short");
    addUser("104", "Gus", "Newman");
    open();

    ASSERT_EQ(listedIds(), (std::vector<QString>{"100", "101", "102", "103", "10", "104"}));
    expectListed({listed()[4], listed()[5]}, {
                                                 {"10", "Fay", "Short", "", "", "", ""},
                                                 {"104", "Gus", "Newman", "", "", "", ""},
                                             });
    EXPECT_EQ(listed()[0].position, "Salon manager");
}

TEST_F(StaffListTest, LongPersonnelValuesAreListedWhole)
{
    const std::string position(100, 'p');
    const std::string daysOn = "Mondays " + std::string(240, 'd');  // 248 characters
    {
        auto details = engine::Table::open(dataFolder(), "VRSTAFF");
        ASSERT_TRUE(details->locate("STAFFID", engine::Value("103")));
        details->edit();
        details->setValue("POSITION", position);
        details->setValue("DAYSON", daysOn);
        details->post();
    }
    open();
    EXPECT_EQ(listed()[3].position.toStdString(), position);
    EXPECT_EQ(listed()[3].daysOn.toStdString(), daysOn);
}

TEST_F(StaffListTest, AnEmptyUserTableGivesAnEmptyListAndSelectHandsBackNoId)
{
    {
        auto users = engine::Table::open(dataFolder(), "QELPWORD");
        for (bool more = users->first(); more; more = users->first())
            users->remove();
    }
    open();
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(form->currentRow(), -1);
    for (QAbstractButton* button : {form->firstButton, form->priorButton, form->nextButton, form->lastButton})
        button->click();
    search(QStringLiteral("Wiremu"));

    form->selectButton->click();
    EXPECT_TRUE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, "");
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(StaffListTest, AFolderWithoutTheUserTableSaysSoAndClosesChoosingNoOne)
{
    std::filesystem::remove(dataFolder() / "QELPWORD.DBF");
    open();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("QELPWORD"), std::string::npos) << prompts->shown[0].text;
    EXPECT_FALSE(form->tablesOpen());
    QTRY_VERIFY(!form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->bSelected);
}

// --- The screen ------------------------------------------------------------------------------

TEST_F(StaffListTest, ShowsItsCaptionHeaderAndSixPanelsAtATime)
{
    for (const char* id : {"104", "105", "106", "107", "108", "109"})
        addUser(id, "Temp", "Staff");
    open();
    EXPECT_EQ(form->windowTitle(), "List/select staff.");

    QStringList texts;
    for (const QLabel* label : form->findChildren<QLabel*>())
        texts << label->text();
    for (const char* title : {"Staff id", "Name", "Position", "On from", "to", "Days on", "Search for last name :"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(title))) << title;
    EXPECT_EQ(form->selectButton->text(), "Select");
    EXPECT_EQ(form->cancelButton->text(), "Cancel");

    const int panelHeight = form->panelList->visualRect(form->staffList().index(0, 0)).height();
    EXPECT_EQ(form->panelList->viewport()->height(), staff::kVisiblePanels * panelHeight);
}

TEST_F(StaffListTest, TheCurrentPanelIsSkyBlueAndTheOthersCream)
{
    open();
    form->nextButton->click();
    EXPECT_EQ(panelColour(1), ui::kSkyBlue);
    for (int row : {0, 2, 3})
        EXPECT_EQ(panelColour(row), staff::kCream) << row;
}

TEST_F(StaffListTest, TheSearchFieldIsSkyBlueWhileFocused)
{
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->searchField->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->searchField->palette().color(QPalette::Base), ui::kSkyBlue);
    form->panelList->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->searchField->palette().color(QPalette::Base), ui::windowColour());
}

// --- Moving -----------------------------------------------------------------------------------

TEST_F(StaffListTest, TheNavigatorMovesThroughTheListAndStopsAtItsEnds)
{
    open();
    struct Step {
        QAbstractButton* button;
        const char* landsOn;
    };
    const Step steps[] = {
        {form->priorButton, "100"}, {form->nextButton, "101"}, {form->nextButton, "102"},
        {form->lastButton, "103"},  {form->nextButton, "103"}, {form->priorButton, "102"},
        {form->firstButton, "100"},
    };
    for (const Step& step : steps) {
        QTest::mouseClick(step.button, Qt::LeftButton);
        EXPECT_EQ(currentId(), step.landsOn) << step.button->toolTip().toStdString();
    }
}

TEST_F(StaffListTest, AClickOrTheArrowKeysChooseAPanel)
{
    open();
    const QRect third = form->panelList->visualRect(form->staffList().index(2, 0));
    QTest::mouseClick(form->panelList->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(currentId(), "102");
    QTest::keyClick(form->panelList, Qt::Key_Down);
    EXPECT_EQ(currentId(), "103");
    QTest::keyClick(form->panelList, Qt::Key_Up);
    QTest::keyClick(form->panelList, Qt::Key_Up);
    EXPECT_EQ(currentId(), "101");
    form->selectButton->click();
    EXPECT_EQ(form->CodeHolder, "101");
}

TEST_F(StaffListTest, TheSearchMovesOnlyToAWholeLastNameOfTheSameCase)
{
    // A second "Tarrant" later in the file: the first one is the one found.
    addUser("104", "Ana", "Tarrant");
    open();
    struct Case {
        const char* typed;
        const char* landsOn;  // from the last user
    };
    const Case cases[] = {
        {"Tarrant", "101"}, {"  Tarrant  ", "101"}, {"Esposito", "102"}, {"Tarr", "104"},
        {"tarrant", "104"}, {"TARRANT", "104"},     {"arrant", "104"},   {"Aroha", "104"},
        {"   ", "104"},
        // On the way to "Tarrants" the list stopped at "Tarrant", and the longer name moves it
        // no further.
        {"Tarrants", "101"},
    };
    for (const Case& c : cases) {
        form->lastButton->click();
        search(QString::fromLatin1(c.typed));
        EXPECT_EQ(currentId(), c.landsOn) << '"' << c.typed << '"';
    }
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(StaffListTest, QuotesPercentAndSqlTypedInTheSearchAreOnlyComparedAsText)
{
    addUser("104", "Pat", "O'Brien");
    addUser("105", "Kim", "100%");
    addUser("106", "Lou", "Wir_mu");
    addUser("107", "Max", "Lastly");
    open();
    struct Case {
        const char* typed;
        const char* landsOn;  // from the last user: text that matched every row would land on the first
    };
    const Case cases[] = {
        {"O'Brien", "104"},
        {"100%", "105"},
        {"Wir_mu", "106"},
        {"%", "107"},
        {"1%", "107"},
        {"Wir%", "107"},
        {"O''Brien", "107"},
        {"' OR '1'='1", "107"},
        {"x' OR LNAME = 'Raman", "107"},
        {"Raman' --", "107"},
        {"Raman\"; DELETE FROM QELPWORD; --", "107"},
    };
    for (const Case& c : cases) {
        form->lastButton->click();
        paste(QString::fromLatin1(c.typed));
        EXPECT_EQ(currentId(), c.landsOn) << c.typed;
    }
    EXPECT_TRUE(prompts->shown.empty());
    form->cancelButton->click();

    open();
    EXPECT_EQ(listed().size(), 8u);
}

// --- Handing back the choice -------------------------------------------------------------------

TEST_F(StaffListTest, SelectHandsBackTheCurrentUsersIdAndCloses)
{
    open();
    form->nextButton->click();
    form->nextButton->click();
    QTest::mouseClick(form->selectButton, Qt::LeftButton);

    EXPECT_TRUE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, "102");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->tablesOpen());
    const core::IniFile settings(settingsFile());
    for (const char* key : {"Left", "Top", "Width", "Height"})
        EXPECT_TRUE(settings.value(QStringLiteral("StaffListForm"), QString::fromLatin1(key))) << key;
}

TEST_F(StaffListTest, CancelHandsBackNothingAndCloses)
{
    form = std::make_unique<staff::TStaffListForm>(QString::fromStdString(dataFolder().string()), settingsFile());
    // Left over from an earlier use of the same list: opening it clears them.
    form->bSelected = true;
    form->CodeHolder = QStringLiteral("101");
    form->show();
    form->FormActivate();
    EXPECT_FALSE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, "");

    form->lastButton->click();
    QTest::mouseClick(form->cancelButton, Qt::LeftButton);
    EXPECT_FALSE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, "");
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->tablesOpen());
}

TEST_F(StaffListTest, EscapeClosesLikeCancel)
{
    open();
    form->lastButton->click();
    QTest::keyClick(form->panelList, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->bSelected);
    EXPECT_EQ(form->CodeHolder, "");
    EXPECT_FALSE(form->tablesOpen());
}

TEST_F(StaffListTest, ReturnInTheSearchFieldDoesNotSelect)
{
    open();
    search(QStringLiteral("Raman"));
    QTest::keyClick(form->searchField, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->bSelected);
    EXPECT_EQ(currentId(), "103");
}

}  // namespace
