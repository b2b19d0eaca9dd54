// The services screen driven through its real widgets on a demo data folder: the list of the
// company's "POS" services, the controls of each mode, adding with the duplicate check,
// editing, deleting, the refusals with their messages, the function keys, and closing.

#include "ServicesScreenSupport.h"

#include "support/LockHolder.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/GridRowPainting.h"
#include "core/HelpFile.h"
#include "core/IniFile.h"
#include "ui/common/ScreenColours.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace brevant;
namespace bt = brevant::test;

namespace {

using Screen = bt::ServicesScreenTest;

const QStringList kCompanyOneServices = {"CUT", "COLOUR", "WASH", "PERM", "NAILS"};
const std::string kDuplicate = "Duplicated reason code.  Please enter a unique code.";
const std::string kNoCode = "Please include a reason code.";
const std::string kNoDescription = "Please include a description for the reason.";
const std::string kNotSaved = "Something went wrong. The record was not saved.";
const std::string kHasMenu = "Can only edit here. Select 'Standard service' on bookings form to delete.";
const std::string kNotDeleted = "Deletion did not succeed.  Is someone else accessing this table?";

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

int rowOf(const QTableView* grid, const QString& code)
{
    return int(bt::ServicesScreenTest::codes(grid).indexOf(code));
}

// Another program holding a lock on VRService.dbf.
class LockHolder : public bt::LockHolder {
public:
    LockHolder(const std::filesystem::path& folder, uint64_t offset) : bt::LockHolder(folder, "VRService.dbf", offset) {}
    static uint64_t recordLock(const std::filesystem::path& folder, uint32_t recno)
    {
        return bt::LockHolder::recordLock(folder, "VRSERVICE", recno);
    }
};

// --- Opening and browsing ---------------------------------------------------------------------

TEST_F(Screen, OpensOnTheCompanysPosServicesWithTheBusinessNameInTheCaption)
{
    addService(1, "GIFT", "Gift voucher", "RETAIL");
    addService(2, "BEARD", "Beard trim");
    auto& f = openServices();
    EXPECT_EQ(f.windowTitle(), "Maintain booking reasons for : " + busName(1));
    EXPECT_FALSE(busName(1).isEmpty());
    // Another company's services and other kinds of service never show.
    EXPECT_EQ(codes(f.grid), kCompanyOneServices);
    EXPECT_EQ(f.grid->model()->headerData(0, Qt::Horizontal).toString(), "Service code");
    EXPECT_EQ(f.grid->model()->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_TRUE(f.bBrowsing && f.bTablesOpen);
    EXPECT_FALSE(f.bAdding || f.bEditing);
    EXPECT_EQ(f.currentRow(), 0);
    EXPECT_EQ(f.EdTableNo->text(), "CUT");
    EXPECT_EQ(f.EdDescr->text(), "Cut and style");
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(Screen, TheCheckBoxShowsTicksOnlyForAServiceWithAMenu)
{
    auto& f = openServices();
    struct Case {
        QString code;
        bool ticked;
    };
    for (const Case& c : {Case{"CUT", true}, Case{"WASH", false}, Case{"COLOUR", true}, Case{"NAILS", false}}) {
        chooseRow(f.grid, rowOf(f.grid, c.code));
        EXPECT_EQ(f.EdTableNo->text(), c.code);
        EXPECT_EQ(f.hasMenuBox->isChecked(), c.ticked) << c.code.toStdString();
        EXPECT_EQ(f.hasMenuBox->isVisibleTo(f.editPanel), c.ticked) << c.code.toStdString();
    }
}

TEST_F(Screen, TheNavigatorMovesThroughTheListAndFillsTheFields)
{
    auto& f = openServices();
    struct Step {
        QToolButton* button;
        QString code;
    };
    for (const Step& s : {Step{f.lastButton, "NAILS"}, Step{f.priorButton, "PERM"}, Step{f.firstButton, "CUT"},
                          Step{f.nextButton, "COLOUR"}, Step{f.priorButton, "CUT"}, Step{f.priorButton, "CUT"}}) {
        click(s.button);
        EXPECT_EQ(f.EdTableNo->text(), s.code);
    }
}

TEST_F(Screen, AnEmptyListShowsBlankFieldsAndDeleteDoesNothing)
{
    // Company 3 has no services and no control record.
    auto& f = openServices(3);
    EXPECT_EQ(f.windowTitle(), "Maintain booking reasons for : ");
    EXPECT_EQ(f.currentRow(), -1);
    EXPECT_TRUE(f.EdTableNo->text().isEmpty());
    EXPECT_TRUE(f.EdDescr->text().isEmpty());
    EXPECT_FALSE(f.hasMenuBox->isChecked());
    EXPECT_FALSE(f.hasMenuBox->isVisibleTo(f.editPanel));
    const auto before = storedServices();

    click(f.deleteButton);
    QTest::keyClick(f.grid, Qt::Key_F6);
    EXPECT_TRUE(prompts->shown.empty());

    // Edit on nothing, then Save: the code is missing.
    click(f.editButton);
    EXPECT_TRUE(f.saveButton->isEnabled());
    click(f.saveButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNoCode}));
    EXPECT_TRUE(f.bEditing);
    EXPECT_EQ(storedServices().size(), before.size());
}

TEST_F(Screen, AMissingServicesTableIsReportedAndTheScreenCloses)
{
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder()))
        if (entry.path().stem().string() == "VRService")
            std::filesystem::remove(entry.path());
    auto& f = openServices();
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "error");
    EXPECT_NE(prompts->shown[0].text.find("VRSERVICE"), std::string::npos) << prompts->shown[0].text;
    QTest::qWait(0);
    EXPECT_FALSE(f.isVisible());
}

// --- Modes ------------------------------------------------------------------------------------

TEST_F(Screen, EachModeEnablesItsControls)
{
    auto& f = openServices();
    struct Expected {
        const char* mode;
        bool panel, code, description, save, browseButtons, cancel, grid;
        QWidget* focus;
    };
    auto check = [&](const Expected& e) {
        SCOPED_TRACE(e.mode);
        EXPECT_EQ(f.editPanel->isVisible(), e.panel);
        EXPECT_EQ(f.editPanel->isEnabled(), e.panel);
        if (e.panel) {
            EXPECT_EQ(f.EdTableNo->isEnabled(), e.code);
            EXPECT_EQ(f.EdDescr->isEnabled(), e.description);
        }
        EXPECT_EQ(f.saveButton->isEnabled(), e.save);
        for (QWidget* w : std::initializer_list<QWidget*>{f.backButton, f.addButton, f.editButton, f.deleteButton})
            EXPECT_EQ(w->isEnabled(), e.browseButtons);
        EXPECT_EQ(f.cancelButton->isEnabled(), e.cancel);
        for (QWidget* w : std::initializer_list<QWidget*>{f.grid, f.navigator})
            EXPECT_EQ(w->isEnabled(), e.grid);
        if (e.focus) {
            EXPECT_EQ(f.focusWidget(), e.focus);
        }
    };
    check({"browsing", false, false, false, false, true, false, true, nullptr});
    click(f.addButton);
    EXPECT_TRUE(f.bAdding && !f.bBrowsing && !f.bEditing && !f.bTablesOpen);
    check({"adding", true, true, true, false, false, true, false, f.EdTableNo});
    click(f.cancelButton);
    EXPECT_TRUE(f.bBrowsing && f.bTablesOpen);
    check({"browsing after cancel", false, false, false, false, true, false, true, nullptr});
    click(f.editButton);
    EXPECT_TRUE(f.bEditing && !f.bBrowsing && !f.bAdding && !f.bTablesOpen);
    check({"editing", true, false, true, true, false, true, false, f.EdDescr});
}

TEST_F(Screen, CancelWritesNothingAndShowsTheCurrentRowAgain)
{
    auto& f = openServices();
    chooseRow(f.grid, rowOf(f.grid, "PERM"));
    const auto before = storedServices();
    click(f.editButton);
    typeInto(f.EdDescr, "Something else");
    click(f.cancelButton);
    EXPECT_EQ(f.EdDescr->text(), "Permanent wave");

    click(f.addButton);
    EXPECT_TRUE(f.EdTableNo->text().isEmpty());
    typeInto(f.EdTableNo, "NEW");
    leave(f.EdTableNo);
    typeInto(f.EdDescr, "New one");
    click(f.cancelButton);
    EXPECT_EQ(f.EdTableNo->text(), "PERM");
    const auto after = storedServices();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].bytes, before[i].bytes);
}

// --- Adding -----------------------------------------------------------------------------------

TEST_F(Screen, AddingStoresTheServiceAndReturnsToIt)
{
    auto& f = openServices();
    click(f.addButton);
    typeInto(f.EdTableNo, "TINT");
    EXPECT_FALSE(f.saveButton->isEnabled());
    leave(f.EdTableNo);
    EXPECT_TRUE(f.saveButton->isEnabled());
    typeInto(f.EdDescr, "Root tint");
    click(f.saveButton);

    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(f.bBrowsing && f.bTablesOpen);
    EXPECT_EQ(codes(f.grid), kCompanyOneServices + QStringList{"TINT"});
    EXPECT_EQ(f.currentRow(), 5);
    EXPECT_EQ(f.EdTableNo->text(), "TINT");
    EXPECT_FALSE(f.editPanel->isVisible());

    const bt::StoredService stored = storedService(1, "TINT");
    EXPECT_FALSE(stored.deleted);
    EXPECT_EQ(stored.values["SERVDESCR"].toString(), "Root tint");
    EXPECT_EQ(stored.values["SERVTYPE"].toString(), "POS");
    // What booking entry reads from a service is left for others to fill.
    EXPECT_EQ(stored.values["STARTTIME"].toString(), "");
    EXPECT_EQ(stored.values["STOPTIME"].toString(), "");
    EXPECT_NE(stored.values["HASMENU"].toInt(), 1);
}

TEST_F(Screen, LeavingTheCodeChecksItAgainstTheCompanysPosServicesOnly)
{
    addService(1, "GIFT", "Gift voucher", "RETAIL");
    struct Case {
        QString code;
        bool duplicate;
    };
    const Case cases[] = {
        {"CUT", true},     {"NAILS", true},
        {"cut", false},    {"Cut", false},  // codes differ by letter case
        {"CUTS", false},   {"CU", false},   // whole values only
        {"SHAVE", false},                   // company 2's
        {"GIFT", false},                    // not a "POS" service
        {"CUT  ", true},                    // stored without its trailing blanks, it would be CUT
    };
    auto& f = openServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        prompts->shown.clear();
        click(f.addButton);
        typeInto(f.EdTableNo, c.code);
        leave(f.EdTableNo);
        EXPECT_EQ(f.CheckDuplicate(), !c.duplicate);
        EXPECT_EQ(f.saveButton->isEnabled(), !c.duplicate);
        if (c.duplicate) {
            EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kDuplicate}));
            EXPECT_EQ(f.focusWidget(), f.EdTableNo);
        } else {
            EXPECT_TRUE(prompts->shown.empty());
        }
        click(f.cancelButton);
    }
}

TEST_F(Screen, ACodeDifferingOnlyInCaseIsSavedAsAServiceOfItsOwn)
{
    auto& f = openServices();
    click(f.addButton);
    typeInto(f.EdTableNo, "cut");
    leave(f.EdTableNo);
    typeInto(f.EdDescr, "Children's cut");
    click(f.saveButton);
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(storedService(1, "cut").values["SERVDESCR"].toString(), "Children's cut");
    EXPECT_EQ(storedService(1, "CUT").values["SERVDESCR"].toString(), "Cut and style");
}

TEST_F(Screen, SaveStaysDisabledUntilTheCodeHasPassedTheCheck)
{
    auto& f = openServices();
    const size_t before = storedServices().size();
    click(f.addButton);
    typeInto(f.EdTableNo, "CUT");
    typeInto(f.EdDescr, "Taken");  // leaving the code for the description runs the check
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kDuplicate}));
    EXPECT_FALSE(f.saveButton->isEnabled());

    // F4 while the code field still has the focus: the check has not run, Save is disabled.
    prompts->shown.clear();
    typeInto(f.EdTableNo, "FRESH");
    QTest::keyClick(f.EdTableNo, Qt::Key_F4);
    EXPECT_TRUE(f.bAdding);
    EXPECT_TRUE(prompts->shown.empty());

    // A code that passed and is then changed has to pass again.
    leave(f.EdTableNo);
    EXPECT_TRUE(f.saveButton->isEnabled());
    QTest::keyClicks(f.EdTableNo, "X");
    EXPECT_FALSE(f.saveButton->isEnabled());
    QTest::keyClick(f.EdTableNo, Qt::Key_F4);
    EXPECT_TRUE(f.bAdding);

    // Emptied, the code cannot be saved either.
    typeInto(f.EdTableNo, "");
    leave(f.EdTableNo);
    EXPECT_FALSE(f.saveButton->isEnabled());
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(storedServices().size(), before);
}

TEST_F(Screen, SaveRefusesAMissingCodeOrDescriptionAndWritesNothing)
{
    auto& f = openServices();
    const size_t before = storedServices().size();
    click(f.addButton);
    // Only the program can press Save with no code: the button is disabled.
    f.SaveItem();
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNoCode}));
    EXPECT_EQ(f.focusWidget(), f.EdTableNo);

    prompts->shown.clear();
    typeInto(f.EdTableNo, "TINT");
    leave(f.EdTableNo);
    click(f.saveButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNoDescription}));
    EXPECT_EQ(f.focusWidget(), f.EdDescr);
    EXPECT_TRUE(f.bAdding);

    prompts->shown.clear();
    click(f.editButton);  // disabled while adding
    EXPECT_TRUE(f.bAdding);
    typeInto(f.EdDescr, "   ");
    click(f.saveButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNoDescription}));
    EXPECT_EQ(storedServices().size(), before);
}

TEST_F(Screen, ACodeWithQuotesAndWildcardsIsStoredAndFoundExactly)
{
    const QString code = "O'Brien \"50%\" _x";
    auto& f = openServices();
    click(f.addButton);
    typeInto(f.EdTableNo, code);
    leave(f.EdTableNo);
    typeInto(f.EdDescr, "It's 100% \"special\"; DROP TABLE VRSERVICE");
    click(f.saveButton);
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(storedService(1, code).values["SERVDESCR"].toString(), "It's 100% \"special\"; DROP TABLE VRSERVICE");
    EXPECT_EQ(codes(f.grid).last(), code);

    // Found again whole: the same code is a duplicate, a pattern-like neighbour is not.
    for (const auto& [typed, duplicate] : {std::pair{code, true}, std::pair{QString("O'Brien \"5_%\" _x"), false},
                                           std::pair{QString("O'Brien%"), false}}) {
        prompts->shown.clear();
        click(f.addButton);
        typeInto(f.EdTableNo, typed);
        leave(f.EdTableNo);
        EXPECT_EQ(f.saveButton->isEnabled(), !duplicate) << typed.toStdString();
        click(f.cancelButton);
    }
}

TEST_F(Screen, TheFieldsTakeNoMoreThanTheirColumnsHold)
{
    auto& f = openServices();
    EXPECT_EQ(f.EdTableNo->maxLength(), 30);
    EXPECT_EQ(f.EdDescr->maxLength(), 250);
    click(f.addButton);
    const QString thirty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    typeInto(f.EdTableNo, thirty + "456");
    EXPECT_EQ(f.EdTableNo->text(), thirty);
    leave(f.EdTableNo);
    typeInto(f.EdDescr, QString(260, QLatin1Char('d')));
    click(f.saveButton);
    const bt::StoredService stored = storedService(1, thirty);
    EXPECT_EQ(stored.values["SERVDESCR"].toString(), QString(250, QLatin1Char('d')));
}

TEST_F(Screen, AFailedInsertIsReportedAndTheScreenStaysAdding)
{
    auto& f = openServices();
    const size_t before = storedServices().size();
    click(f.addButton);
    typeInto(f.EdTableNo, "TINT");
    leave(f.EdTableNo);
    typeInto(f.EdDescr, "Root tint");
    {
        LockHolder another(dataFolder(), LockHolder::headerLock());
        click(f.saveButton);
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNotSaved}));
    EXPECT_TRUE(f.bAdding);
    EXPECT_EQ(f.EdTableNo->text(), "TINT");
    EXPECT_EQ(storedServices().size(), before);

    // Once the other program lets go, the same entry saves.
    prompts->shown.clear();
    click(f.saveButton);
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(storedService(1, "TINT").values["SERVDESCR"].toString(), "Root tint");
}

TEST_F(Screen, AFailedSaveOrDeleteShowsTheEnginesWordsUnderTheScreensOwn)
{
    const std::string held = "Another workstation is using VRService.dbf at the moment.  Try again in a moment.";
    auto& f = openServices();
    click(f.addButton);
    typeInto(f.EdTableNo, "TINT");
    leave(f.EdTableNo);
    typeInto(f.EdDescr, "Root tint");
    {
        LockHolder another(dataFolder(), LockHolder::headerLock());
        click(f.saveButton);
    }
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[1].text, kNotSaved);
    EXPECT_EQ(prompts->shown[1].cause, held);
    click(f.cancelButton);

    prompts->shown.clear();
    chooseRow(f.grid, rowOf(f.grid, "PERM"));
    {
        LockHolder another(dataFolder(), LockHolder::recordLock(dataFolder(), uint32_t(storedService(1, "PERM").recno)));
        click(f.deleteButton);
    }
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[1].text, kNotDeleted);
    EXPECT_EQ(prompts->shown[1].cause, held);
}

// --- Editing ----------------------------------------------------------------------------------

TEST_F(Screen, EditingChangesOnlyTheDescriptionAndKeepsHasMenu)
{
    auto& f = openServices();
    const int row = rowOf(f.grid, "COLOUR");
    chooseRow(f.grid, row);
    const bt::StoredService before = storedService(1, "COLOUR");
    ASSERT_EQ(before.values["HASMENU"].toInt(), 1);

    click(f.editButton);
    EXPECT_EQ(f.EdTableNo->text(), "COLOUR");
    EXPECT_FALSE(f.EdTableNo->isEnabled());
    typeInto(f.EdDescr, "Full colour, toner and gloss");
    click(f.saveButton);

    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_TRUE(f.bBrowsing && f.bTablesOpen);
    EXPECT_EQ(f.currentRow(), row);
    EXPECT_EQ(f.EdDescr->text(), "Full colour, toner and gloss");
    EXPECT_TRUE(f.hasMenuBox->isChecked());
    EXPECT_EQ(codes(f.grid), kCompanyOneServices);

    const bt::StoredService after = storedService(1, "COLOUR");
    EXPECT_EQ(after.recno, before.recno);
    EXPECT_EQ(after.values["SERVDESCR"].toString(), "Full colour, toner and gloss");
    for (const QString& column : before.bytes.keys())
        if (column != "SERVDESCR") {
            EXPECT_EQ(after.bytes[column], before.bytes[column]) << column.toStdString();
        }
    EXPECT_EQ(after.values["HASMENU"].toInt(), 1);
    EXPECT_EQ(after.values["STARTTIME"].toString(), "10:00:00");
}

TEST_F(Screen, AnEditOfAServiceThatAnotherProgramChangedMeanwhileIsNotSaved)
{
    struct Case {
        const char* what;
        std::function<void(engine::Table&)> change;
    };
    const Case cases[] = {
        {"deleted", [](engine::Table& t) { t.remove(); }},
        {"renamed",
         [](engine::Table& t) {
             t.edit();
             t.setValue("SERVCODE", engine::Value("SHAMPOO"));
             t.post();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts->shown.clear();
        auto& f = openServices();
        chooseRow(f.grid, rowOf(f.grid, "WASH"));
        click(f.editButton);
        typeInto(f.EdDescr, "Changed here");
        {
            auto table = engine::Table::open(dataFolder(), "VRSERVICE");
            ASSERT_TRUE(table->locate("SERVCODE", engine::Value("WASH")));
            c.change(*table);
        }
        click(f.saveButton);
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNotSaved}));
        EXPECT_TRUE(f.bEditing);
        for (const bt::StoredService& row : storedServices())
            EXPECT_NE(row.values["SERVDESCR"].toString(), "Changed here");
        click(f.cancelButton);
        form->close();
        form.reset();
        addService(1, "WASH", "Wash and blow-dry");  // for the next case
    }
}

TEST_F(Screen, AFailedEditIsReportedAndTheDescriptionKept)
{
    auto& f = openServices();
    chooseRow(f.grid, rowOf(f.grid, "PERM"));
    const uint32_t recno = uint32_t(storedService(1, "PERM").recno);
    click(f.editButton);
    typeInto(f.EdDescr, "Spiral perm");
    {
        LockHolder another(dataFolder(), LockHolder::recordLock(dataFolder(), recno));
        click(f.saveButton);
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNotSaved}));
    EXPECT_TRUE(f.bEditing);
    EXPECT_EQ(f.EdDescr->text(), "Spiral perm");
    EXPECT_EQ(storedService(1, "PERM").values["SERVDESCR"].toString(), "Permanent wave");
}

// --- Deleting ---------------------------------------------------------------------------------

TEST_F(Screen, DeleteRemovesTheServiceWithoutAskingAndShowsTheNextOne)
{
    auto& f = openServices();
    chooseRow(f.grid, rowOf(f.grid, "WASH"));
    click(f.deleteButton);
    EXPECT_TRUE(prompts->shown.empty());
    EXPECT_EQ(codes(f.grid), (QStringList{"CUT", "COLOUR", "PERM", "NAILS"}));
    EXPECT_EQ(f.EdTableNo->text(), "PERM");
    EXPECT_TRUE(storedService(1, "WASH").deleted);

    // The last row gone, the new last row is current.
    chooseRow(f.grid, rowOf(f.grid, "NAILS"));
    QTest::keyClick(f.grid, Qt::Key_F6);
    EXPECT_EQ(codes(f.grid), (QStringList{"CUT", "COLOUR", "PERM"}));
    EXPECT_EQ(f.EdTableNo->text(), "PERM");
    EXPECT_TRUE(storedService(1, "NAILS").deleted);
    // Company 2's service of the same name is another record.
    EXPECT_FALSE(storedService(2, "CUT").deleted);
}

TEST_F(Screen, AServiceWithAMenuCannotBeDeleted)
{
    auto& f = openServices();
    chooseRow(f.grid, rowOf(f.grid, "COLOUR"));
    click(f.deleteButton);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kHasMenu}));
    prompts->shown.clear();
    QTest::keyClick(f.grid, Qt::Key_F6);
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kHasMenu}));
    EXPECT_FALSE(storedService(1, "COLOUR").deleted);
    EXPECT_EQ(codes(f.grid), kCompanyOneServices);
}

TEST_F(Screen, AFailedDeleteIsReportedAndTheRowStays)
{
    auto& f = openServices();
    chooseRow(f.grid, rowOf(f.grid, "PERM"));
    const uint32_t recno = uint32_t(storedService(1, "PERM").recno);
    {
        LockHolder another(dataFolder(), LockHolder::recordLock(dataFolder(), recno));
        click(f.deleteButton);
    }
    EXPECT_EQ(shown(), (std::vector<std::string>{"beep", kNotDeleted}));
    EXPECT_FALSE(storedService(1, "PERM").deleted);
    EXPECT_EQ(codes(f.grid), kCompanyOneServices);
    EXPECT_EQ(f.EdTableNo->text(), "PERM");
}

// --- Keys -------------------------------------------------------------------------------------

TEST_F(Screen, FunctionKeysActOnlyWhileTheirButtonsAreEnabled)
{
    auto& f = openServices();
    const size_t before = storedServices().size();
    // Browsing: F4 and F5 do nothing.
    for (Qt::Key key : {Qt::Key_F4, Qt::Key_F5}) {
        QTest::keyClick(f.grid, key);
        EXPECT_TRUE(f.bBrowsing);
    }
    // F2 adds; while adding F2, F3 and F6 do nothing, even from a field that has the focus.
    QTest::keyClick(f.grid, Qt::Key_F2);
    EXPECT_TRUE(f.bAdding);
    typeInto(f.EdTableNo, "KEYS");
    leave(f.EdTableNo);
    typeInto(f.EdDescr, "By the keyboard");
    for (Qt::Key key : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F6}) {
        QTest::keyClick(f.EdDescr, key);
        EXPECT_TRUE(f.bAdding);
        EXPECT_EQ(f.EdDescr->text(), "By the keyboard");
    }
    QTest::keyClick(f.EdDescr, Qt::Key_F4);
    EXPECT_TRUE(f.bBrowsing);
    EXPECT_EQ(storedService(1, "KEYS").values["SERVDESCR"].toString(), "By the keyboard");

    // F3 edits and F5 cancels it.
    QTest::keyClick(f.grid, Qt::Key_F3);
    EXPECT_TRUE(f.bEditing);
    QTest::keyClick(f.EdDescr, Qt::Key_F6);
    EXPECT_TRUE(f.bEditing);
    QTest::keyClick(f.EdDescr, Qt::Key_F5);
    EXPECT_TRUE(f.bBrowsing);

    // F6 deletes the current (new) row.
    QTest::keyClick(f.grid, Qt::Key_F6);
    EXPECT_TRUE(storedService(1, "KEYS").deleted);
    EXPECT_EQ(storedServices().size(), before + 1);
    EXPECT_TRUE(prompts->shown.empty());
}

// --- Closing ----------------------------------------------------------------------------------

TEST_F(Screen, TheScreenClosesOnlyWhileBrowsing)
{
    auto& f = openServices();
    for (QPushButton* mode : {f.addButton, f.editButton}) {
        click(mode);
        prompts->shown.clear();
        QTest::keyClick(f.EdDescr, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        f.close();
        EXPECT_TRUE(f.isVisible());
        click(f.backButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(shown(), (std::vector<std::string>{"beep", "beep"}));
        click(f.cancelButton);
    }
    click(f.backButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.bTablesOpen);
    const core::IniFile ini(settingsFile());
    for (const char* key : {"Left", "Top", "Width", "Height"})
        EXPECT_TRUE(ini.value("POSServiceForm", key).has_value()) << key;
}

TEST_F(Screen, EscapeClosesTheScreenWhileBrowsing)
{
    auto& f = openServices();
    QTest::keyClick(f.grid, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(prompts->shown.empty());
}

// --- Looks ------------------------------------------------------------------------------------

TEST_F(Screen, TheWheelMovesThroughTheListAndTheFieldsFollow)
{
    auto& f = openServices();
    const int savedLines = QApplication::wheelScrollLines();
    QApplication::setWheelScrollLines(2);
    const QPointF inside(10, 10);
    QWheelEvent down(inside, f.grid->viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.grid->viewport(), &down);
    QApplication::setWheelScrollLines(savedLines);
    EXPECT_EQ(f.currentRow(), 2);
    EXPECT_EQ(f.EdTableNo->text(), "WASH");
}

TEST_F(Screen, F1OpensHelpTopic80)
{
    // A stand-in help viewer that writes down what it was asked to open.
    const QString bin = QString::fromStdString((folder / "bin").string());
    const QString asked = QString::fromStdString((folder / "asked.txt").string());
    std::filesystem::create_directories(folder / "bin");
    QFile viewer(bin + "/xchm");
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write(QString("#!/bin/sh\necho \"$@\" > '%1'\n").arg(asked).toUtf8());
    viewer.close();
    viewer.setPermissions(viewer.permissions() | QFileDevice::ExeOwner);
    const QString helpFile = QString::fromStdString((folder / "Orvalink.chm").string());
    QFile(helpFile).open(QIODevice::WriteOnly);
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", (bin + ":").toUtf8() + savedPath);
    core::setHelpFile(helpFile);

    auto& f = openServices();
    QTest::keyClick(f.grid, Qt::Key_F1);
    auto askedFor = [&] {
        QFile answer(asked);
        return answer.open(QIODevice::ReadOnly) ? QString::fromUtf8(answer.readAll()).trimmed() : QString();
    };
    for (int waited = 0; askedFor().isEmpty() && waited < 5000; waited += 50)
        QTest::qWait(50);
    qputenv("PATH", savedPath);
    core::setHelpFile(core::kDefaultHelpFile);
    EXPECT_EQ(askedFor(), "-c 80 " + helpFile);
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(Screen, RowsAreMoneyGreenTheSelectedRowBlueAndFieldsSkyBlueWhileFocused)
{
    auto& f = openServices();
    auto* painter = dynamic_cast<ui::GridRowPainter*>(f.grid->itemDelegate());
    ASSERT_NE(painter, nullptr);
    const QImage image = f.grid->grab().toImage();
    const int y0 = f.grid->visualRect(f.grid->model()->index(0, 1)).center().y();
    const int y1 = f.grid->visualRect(f.grid->model()->index(1, 1)).center().y();
    const int x = f.grid->visualRect(f.grid->model()->index(0, 1)).right() - 3;
    const QPoint offset = f.grid->viewport()->mapTo(f.grid, QPoint(0, 0));
    EXPECT_EQ(image.pixelColor(offset + QPoint(x, y0)), ui::kBlue);
    EXPECT_EQ(image.pixelColor(offset + QPoint(x, y1)), ui::kMoneyGreen);

    click(f.editButton);
    EXPECT_EQ(f.EdDescr->palette().color(QPalette::Base), ui::kSkyBlue);
}

}  // namespace
