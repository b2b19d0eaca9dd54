// Every screen shows a save's or a delete's answer one way: nothing for a write; a refusal's
// message with the screen's beeps and the focus on its field; a failure's sentence with the
// engine's words under it, or the engine's words alone in an error box.

#include "support/PromptRecorder.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/ShowResult.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
using engine::EngineError;

namespace {

enum class Field { Code, Description, Hidden };
using Result = core::WriteResult<Field>;

struct Screen : QWidget {
    Screen()
    {
        auto* layout = new QVBoxLayout(this);
        for (QLineEdit* field : {code, description, hidden})
            layout->addWidget(field);
        hidden->setEnabled(false);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
        code->setFocus();
    }
    QWidget* widgetOf(Field field)
    {
        switch (field) {
        case Field::Code: return code;
        case Field::Description: return description;
        case Field::Hidden: return hidden;
        }
        return nullptr;
    }
    QLineEdit* code = new QLineEdit(this);
    QLineEdit* description = new QLineEdit(this);
    QLineEdit* hidden = new QLineEdit(this);
};

}  // namespace

TEST(ShowResult, EachAnswerIsShownItsOneWay)
{
    const EngineError locked(EngineError::Kind::Locked, "/srv/shop/VRService.dbf", "record 3 is locked");
    const std::string lockedWords = "Another workstation is using VRService.dbf at the moment.  Try again in a moment.";
    struct Case {
        const char* name;
        Result result;
        int beeps;
        bool written;
        std::vector<bt::PromptRecorder::Shown> shown;
        Field focused;
    };
    const Case cases[] = {
        {"written", Result::written(4), 1, true, {}, Field::Code},
        {"refused on a field", Result::refused("Please include a description.", Field::Description), 1, false,
         {{"beep", ""}, {"information", "Please include a description."}}, Field::Description},
        {"refused with two beeps, no field", Result::refused("This item is already part of the service reason."), 2,
         false, {{"beep", ""}, {"beep", ""}, {"information", "This item is already part of the service reason."}},
         Field::Code},
        {"refused on a field that is disabled", Result::refused("No.", Field::Hidden), 1, false,
         {{"beep", ""}, {"information", "No."}}, Field::Code},
        {"refused without a word", Result::refused({}), 1, false, {}, Field::Code},
        {"refused without a word, on a field", Result::refused({}, Field::Description), 1, false, {},
         Field::Description},
        {"failed with the screen's sentence", Result::failed(locked, "Something went wrong. The record was not saved."), 1,
         false, {{"beep", ""}, {"information", "Something went wrong. The record was not saved.", lockedWords}},
         Field::Code},
        {"failed without a sentence", Result::failed(locked), 1, false, {{"error", lockedWords}}, Field::Code},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bt::ScopedPromptRecorder prompts;
        Screen screen;
        EXPECT_EQ(ui::showResult<Field>(&screen, c.result, [&screen](Field f) { return screen.widgetOf(f); }, c.beeps),
                  c.written);
        ASSERT_EQ(prompts->shown.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(prompts->shown[i].kind, c.shown[i].kind) << i;
            EXPECT_EQ(prompts->shown[i].text, c.shown[i].text) << i;
            EXPECT_EQ(prompts->shown[i].cause, c.shown[i].cause) << i;
        }
        EXPECT_EQ(QApplication::focusWidget(), screen.widgetOf(c.focused));
    }
}

TEST(ShowResult, AScreenWhoseRefusalsAreErrorBoxesShowsThemSo)
{
    const EngineError locked(EngineError::Kind::Locked, "/srv/shop/QELPWORD.DBF", "record 2 is locked");
    struct Case {
        const char* name;
        Result result;
        int beeps;
        std::vector<bt::PromptRecorder::Shown> shown;
    };
    const Case cases[] = {
        {"refused without a beep", Result::refused("Passwords do not match - re-enter!"), 0,
         {{"error", "Passwords do not match - re-enter!"}}},
        {"failed with the screen's sentence", Result::failed(locked, "Staff security profile not saved.  Try again."), 1,
         {{"beep", ""},
          {"error", "Staff security profile not saved.  Try again.",
           "Another workstation is using QELPWORD.DBF at the moment.  Try again in a moment."}}},
        {"failed without a sentence: the engine's words", Result::failed(locked), 1,
         {{"error", "Another workstation is using QELPWORD.DBF at the moment.  Try again in a moment."}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bt::ScopedPromptRecorder prompts;
        Screen screen;
        EXPECT_FALSE(ui::showResult<Field>(&screen, c.result, {}, c.beeps, ui::Prompts::Kind::Error));
        ASSERT_EQ(prompts->shown.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(prompts->shown[i].kind, c.shown[i].kind) << i;
            EXPECT_EQ(prompts->shown[i].text, c.shown[i].text) << i;
            EXPECT_EQ(prompts->shown[i].cause, c.shown[i].cause) << i;
        }
    }
}

TEST(CurrentRow, IsTheCurrentIndexsRowTheFirstWithoutOneAndNothingOnAnEmptyGrid)
{
    QStandardItemModel rows(0, 1);
    QTableView grid;
    grid.setModel(&rows);
    EXPECT_EQ(ui::currentRow(&grid), std::nullopt);
    ui::goToRow(&grid, 0);  // nothing to go to
    EXPECT_EQ(ui::currentRow(&grid), std::nullopt);

    for (const char* text : {"a", "b", "c"})
        rows.appendRow(new QStandardItem(text));
    EXPECT_EQ(ui::currentRow(&grid), 0) << "a list just run stands on its first row";
    ui::goToRow(&grid, 2);
    EXPECT_EQ(ui::currentRow(&grid), 2);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));
    ui::goToRow(&grid, 9);
    EXPECT_EQ(ui::currentRow(&grid), 2) << "past the end: the last row";
    grid.selectionModel()->clearSelection();
    EXPECT_EQ(ui::currentRow(&grid), 2) << "whatever the selection";
    ui::goToRow(&grid, -3);
    EXPECT_EQ(ui::currentRow(&grid), 0);
}
