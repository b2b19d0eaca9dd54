#include "engine/EngineError.h"
#include "support/PromptRecorder.h"
#include "core/ApplicationTitle.h"
#include "ui/common/Prompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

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

// An engine failure reads as the engine's sentence, without the folder; any other failure as
// its own text.
TEST(Prompts, ShowErrorGivesEngineFailuresTheirSentence)
{
    using engine::EngineError;
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"a lock", [] { throw EngineError(EngineError::Kind::Locked, "/srv/shop/VRBooking.dbf", "record 3 is locked"); },
         "Another workstation is using VRBooking.dbf at the moment.  Try again in a moment."},
        {"damage", [] { throw EngineError(EngineError::Kind::Corrupt, "/srv/shop/VRBooking.fpt", "memo block 9 claims 70 bytes"); },
         "VRBooking.fpt: memo block 9 claims 70 bytes (the file is damaged)"},
        {"not an engine failure", [] { throw std::runtime_error("/srv/shop: the folder is not readable"); },
         "/srv/shop: the folder is not readable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ScopedPromptRecorder prompts;
        try {
            c.fail();
        } catch (const std::exception& e) {
            showError(nullptr, e);
        }
        ASSERT_EQ(prompts->shown.size(), 1u);
        EXPECT_EQ(prompts->shown[0].kind, "error");
        EXPECT_EQ(prompts->shown[0].text, c.shown);
    }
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
        EXPECT_EQ(title, core::kApplicationTitle);
    }
}

// Presses Enter on the message box that the next prompt opens, once it is shown; `found` tells
// whether one was.
void pressEnterOnNextBox(bool* found)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, found] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            *found = true;
            poll->stop();
            poll->deleteLater();
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
    });
    poll->start();
}

// Enter must never answer a question about deleting or clearing with Yes or OK.
TEST(Prompts, EnterAnswersNoOrCancelToEveryQuestion)
{
    struct Case {
        const char* kind;
        bool (Prompts::*ask)(QWidget*, const QString&);
    };
    for (const Case c : {Case{"Yes/No", &Prompts::question}, Case{"OK/Cancel", &Prompts::okCancel}}) {
        bool found = false;
        pressEnterOnNextBox(&found);
        const bool answer = (prompts().*c.ask)(nullptr, QStringLiteral("Delete this booking?"));
        EXPECT_TRUE(found) << c.kind;
        EXPECT_FALSE(answer) << c.kind << ": Enter answered Yes or OK";
    }
}

// A question with choices of its own: each button answers its choice, Cancel and Enter and
// Escape answer nothing, so that nothing is deleted by a key pressed too soon.
TEST(Prompts, AChoiceAnswersTheButtonPressedAndNothingForCancelEnterOrEscape)
{
    const QStringList choices{QStringLiteral("This one"), QStringLiteral("This and the following")};
    const struct {
        const char* press;  // a button's text, or a key
        std::optional<int> answer;
    } cases[] = {{"This one", 0}, {"This and the following", 1}, {"Cancel", std::nullopt},
                 {"Enter", std::nullopt}, {"Escape", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        QStringList offered;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons())
                offered << button->text();
            const QString press = QString::fromLatin1(c.press);
            if (press == "Enter" || press == "Escape") {
                QTest::keyClick(box, press == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text().remove(QLatin1Char('&')) == press)
                    button->click();
        });
        EXPECT_EQ(prompts().choose(nullptr, QStringLiteral("Delete which?"), choices), c.answer);
        EXPECT_EQ(title, core::kApplicationTitle);
        EXPECT_TRUE(offered.contains(choices[0]) && offered.contains(choices[1]) && offered.size() == 3)
            << offered.join(", ").toStdString();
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
