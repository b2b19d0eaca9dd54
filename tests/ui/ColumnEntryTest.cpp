// Entry fields hold what their column stores: the column's width, and only the characters of
// the table's code page; anything else is refused with a message naming it, and the field
// keeps what it held.

#include "engine/TableCreator.h"
#include "support/PromptRecorder.h"
#include "support/ScreenDriving.h"
#include "support/TempFolder.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/LimitedTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

// A table of names in the given code page, with a 12-character name and a memo of notes.
std::unique_ptr<engine::Table> namesTable(const bt::TempFolder& folder, uint8_t codePageMark)
{
    const auto file = folder / ("names" + std::to_string(codePageMark) + ".dbf");
    engine::createTable(file, {{.name = "NAME", .type = 'C', .length = 12}, {.name = "NOTES", .type = 'M'}},
                        {.codePageMark = codePageMark});
    return engine::Table::openFile(file, {});
}

struct Screen {
    Screen()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(box);
        layout->addWidget(after);
    }
    void show()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    ui::LimitedTextBox* box = new ui::LimitedTextBox(250, &window);
    QLineEdit* after = new QLineEdit(&window);
};

std::vector<std::string> messagesOf(const bt::PromptRecorder& prompts)
{
    std::vector<std::string> texts;
    for (const auto& shown : prompts.shown)
        if (shown.kind != "beep")
            texts.push_back(shown.text);
    return texts;
}

}  // namespace

TEST(ColumnEntry, AFieldTakesOnlyTextItsTablesCodePageStoresAndAtMostTheColumnsWidth)
{
    bt::TempFolder folder;
    auto western = namesTable(folder, 0x03);        // Windows-1252
    auto centralEuropean = namesTable(folder, 0xC8);  // Windows-1250
    struct Case {
        const engine::Table* table;
        QString pasted;
        QString held;     // what the field holds afterwards
        QString refused;  // the characters the message names, "" when taken
    };
    const std::vector<Case> cases = {
        {western.get(), "Zoë O'Brien", "Zoë O'Brien", ""},
        {western.get(), "Zoë Łukasz", "Renée", "Ł"},
        {western.get(), "王小明 😀 Łódź", "Renée", "王 小 明 😀 Ł ź"},
        {centralEuropean.get(), "Łukasz Łódź", "Łukasz Łódź", ""},
        {centralEuropean.get(), "Señor", "Renée", "ñ"},
        {western.get(), "A name far too long", "A name far t", ""},  // the column holds 12
    };
    for (const auto& c : cases) {
        bt::ScopedPromptRecorder prompts;
        Screen screen;
        ui::limitToColumn(screen.field, *c.table, "NAME");
        EXPECT_EQ(screen.field->maxLength(), 12);
        screen.field->setText(QStringLiteral("Renée"));
        screen.field->selectAll();
        QApplication::clipboard()->setText(c.pasted);
        screen.field->paste();
        EXPECT_EQ(screen.field->text(), c.held) << c.pasted.toStdString();
        const auto messages = messagesOf(*prompts);
        if (c.refused.isEmpty()) {
            EXPECT_TRUE(messages.empty()) << c.pasted.toStdString();
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.pasted.toStdString();
        EXPECT_NE(messages[0].find(c.refused.toStdString()), std::string::npos) << messages[0];
    }
}

TEST(ColumnEntry, TypingAnUnstorableCharacterIsRefusedAndTheRestOfTheTypingGoesOn)
{
    bt::TempFolder folder;
    auto table = namesTable(folder, 0x03);
    bt::ScopedPromptRecorder prompts;
    Screen screen;
    ui::limitToColumn(screen.field, *table, "NAME");
    screen.show();
    screen.field->setFocus();
    bt::typeCharacters(screen.field, QStringLiteral("Zoë Łuk"));
    EXPECT_EQ(screen.field->text(), "Zoë uk");
    EXPECT_EQ(screen.field->cursorPosition(), 6);
    ASSERT_EQ(messagesOf(*prompts).size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "beep");
}

TEST(ColumnEntry, TheNotesBoxKeepsToItsColumnWhicheverWayTextComesIn)
{
    bt::TempFolder folder;
    auto table = namesTable(folder, 0x03);
    bt::ScopedPromptRecorder prompts;
    Screen screen;
    ui::limitToColumn(screen.box, *table, "NOTES");
    screen.show();
    screen.box->setFocus();

    // Pasting 313 characters keeps 250.
    QApplication::clipboard()->setText(QString(313, QLatin1Char('x')));
    screen.box->paste();
    EXPECT_EQ(screen.box->toPlainText().size(), 250);
    // Typing at the limit adds nothing.
    QTest::keyClicks(screen.box, QStringLiteral("more"));
    EXPECT_EQ(screen.box->toPlainText().size(), 250);

    // An input method's text is cut too, and one with unstorable characters refused.
    screen.box->clear();
    QInputMethodEvent commit;
    commit.setCommitString(QString(300, QLatin1Char('y')));
    QApplication::sendEvent(screen.box, &commit);
    EXPECT_EQ(screen.box->toPlainText(), QString(250, QLatin1Char('y')));
    EXPECT_TRUE(messagesOf(*prompts).empty());

    screen.box->clear();
    QInputMethodEvent chinese;
    chinese.setCommitString(QStringLiteral("王小明"));
    QApplication::sendEvent(screen.box, &chinese);
    QApplication::clipboard()->setText(QStringLiteral("Łukasz"));
    screen.box->paste();
    EXPECT_EQ(screen.box->toPlainText(), "");
    const auto messages = messagesOf(*prompts);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("王 小 明"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("Ł"), std::string::npos) << messages[1];

    // Text the program puts in is shown whole.
    screen.after->setFocus();
    screen.box->setPlainText(QString(260, QLatin1Char('z')));
    EXPECT_EQ(screen.box->toPlainText().size(), 260);
}

TEST(ColumnEntry, TabLeavesAMultiLineBox)
{
    Screen screen;
    screen.show();
    screen.box->setFocus();
    QTest::keyClicks(screen.box, QStringLiteral("Wash"));
    QTest::keyClick(screen.box, Qt::Key_Tab);
    EXPECT_EQ(screen.box->toPlainText(), "Wash") << "no tab character typed";
    EXPECT_TRUE(screen.after->hasFocus());
    QTest::keyClick(screen.after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(screen.box->hasFocus());
}
