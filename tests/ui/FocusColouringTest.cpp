#include "ui/common/FocusColouring.h"
#include "ui/common/ScreenColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

// A screen with one entry field of every kind, and a button and a tick box that are not
// entry fields.
struct EntryScreen {
    EntryScreen()
    {
        masked->setInputMask(QStringLiteral("99:99:99"));
        dropDown->addItems({QStringLiteral("Open"), QStringLiteral("Sent")});
        editableDropDown->setEditable(true);
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget : fields())
            layout->addWidget(widget);
        layout->addWidget(button);
        layout->addWidget(tick);
    }
    std::vector<QWidget*> fields() const
    {
        return {plain, masked, multiLine, richText, date, dropDown, editableDropDown};
    }
    void show()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    QLineEdit* plain = new QLineEdit;
    QLineEdit* masked = new QLineEdit;
    QPlainTextEdit* multiLine = new QPlainTextEdit;
    QTextEdit* richText = new QTextEdit;
    QDateEdit* date = new QDateEdit;
    QComboBox* dropDown = new QComboBox;
    QComboBox* editableDropDown = new QComboBox;
    QPushButton* button = new QPushButton(QStringLiteral("Save"));
    QCheckBox* tick = new QCheckBox(QStringLiteral("Arrange reminder"));
};

QColor background(const QWidget* field) { return field->palette().color(QPalette::Base); }

TEST(FocusColouring, EachEntryFieldIsSkyBlueOnlyWhileItHasTheFocus)
{
    EntryScreen screen;
    colourEntryFieldsWhileFocused(&screen.window);
    screen.show();

    const auto fields = screen.fields();
    for (QWidget* focused : fields) {
        SCOPED_TRACE(focused->metaObject()->className());
        focused->setFocus(Qt::TabFocusReason);
        for (QWidget* field : fields)
            EXPECT_EQ(background(field), field == focused ? kSkyBlue : windowColour())
                << field->metaObject()->className();
    }
    screen.button->setFocus(Qt::TabFocusReason);
    for (QWidget* field : fields)
        EXPECT_EQ(background(field), windowColour()) << field->metaObject()->className();
    EXPECT_NE(screen.button->palette().color(QPalette::Button), kSkyBlue);
}

TEST(FocusColouring, TheFocusedFieldIsDrawnSkyBlue)
{
    EntryScreen screen;
    colourEntryFieldsWhileFocused(&screen.window);
    screen.show();
    for (QWidget* field : std::vector<QWidget*>{screen.plain, screen.multiLine}) {
        SCOPED_TRACE(field->metaObject()->className());
        field->setFocus(Qt::TabFocusReason);
        const QImage image = field->grab().toImage();
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), kSkyBlue);
        screen.button->setFocus(Qt::TabFocusReason);
        const QImage after = field->grab().toImage();
        EXPECT_EQ(after.pixelColor(after.width() / 2, after.height() / 2), windowColour());
    }
}

TEST(FocusColouring, SingleFieldColouringLeavesTheOtherFieldsAlone)
{
    EntryScreen screen;
    colourWhileFocused(screen.masked);
    screen.show();
    screen.plain->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(screen.plain), windowColour());
    screen.masked->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(screen.masked), kSkyBlue);
    screen.editableDropDown->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(background(screen.masked), windowColour());
    EXPECT_EQ(background(screen.editableDropDown), windowColour());
}

}  // namespace
}  // namespace brevant::ui
