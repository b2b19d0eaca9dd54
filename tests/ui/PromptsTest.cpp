#include "support/PromptRecorder.h"
#include "ui/common/ApplicationTitle.h"
#include "ui/common/Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

// Presses `button` on the message box that the next prompt opens, and records its buttons.
void pressOnNextBox(QMessageBox::StandardButton button, QMessageBox::StandardButtons* offered, QString* title)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        *offered = box->standardButtons();
        *title = box->windowTitle();
        box->button(button)->click();
    });
}

TEST(Prompts, OkCancelQuestionOffersOkAndCancel)
{
    struct Case {
        QMessageBox::StandardButton pressed;
        bool answer;
    };
    for (const Case c : {Case{QMessageBox::Ok, true}, Case{QMessageBox::Cancel, false}}) {
        QMessageBox::StandardButtons offered;
        QString title;
        pressOnNextBox(c.pressed, &offered, &title);
        EXPECT_EQ(prompts().okCancel(nullptr, QStringLiteral("Confirm deletion of staff profile.")), c.answer);
        EXPECT_EQ(offered, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(title, kApplicationTitle);
    }
}

TEST(Prompts, RecordedOkCancelQuestionsAreAnsweredFromTheScript)
{
    test::ScopedPromptRecorder recorder;
    recorder->answers = {true, false};
    EXPECT_TRUE(prompts().okCancel(nullptr, QStringLiteral("Confirm deletion of staff profile.")));
    EXPECT_FALSE(prompts().okCancel(nullptr, QStringLiteral("Confirm deletion of staff profile.")));
    ASSERT_EQ(recorder->shown.size(), 2u);
    EXPECT_EQ(recorder->shown[0].kind, "question");
    EXPECT_EQ(recorder->shown[0].text, "Confirm deletion of staff profile.");
}

}  // namespace
}  // namespace brevant::ui
