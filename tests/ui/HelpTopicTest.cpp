#include "support/PromptRecorder.h"
#include "support/TempFolder.h"
#include "core/HelpFile.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/HelpWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace brevant::ui {
namespace {

// A folder on the search path where fake help viewers write the arguments they were given, and
// a help file; the search path and the help file setting come back afterwards.
class HelpTopicTest : public ::testing::Test {
protected:
    HelpTopicTest() : savedPath_(qgetenv("PATH")), savedHelpFile_(core::helpFile())
    {
        qputenv("PATH", QByteArray::fromStdString(folder_.path().string()));
        std::ofstream(helpFile_) << "ITSF";
        core::setHelpFile(QString::fromStdString(helpFile_.string()));
    }
    ~HelpTopicTest() override
    {
        qputenv("PATH", savedPath_);
        core::setHelpFile(savedHelpFile_);
    }

    // A viewer that writes its arguments, one a line, to "<name>.args".
    void installViewer(const std::string& name)
    {
        const auto program = folder_ / name;
        std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args.part\"\n/bin/mv \"$0.args.part\" \"$0.args\"\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    std::string argumentsOf(const std::string& name)
    {
        const auto file = folder_ / (name + ".args");
        for (int wait = 0; wait < 100 && !std::filesystem::exists(file); ++wait)
            QTest::qWait(50);
        return std::filesystem::exists(file) ? test::fileBytes(file) : "(not started)";
    }
    // A screen with the focus in a field, and its help page attached.
    void pressF1OnScreen(const QString& page)
    {
        QWidget screen;
        auto* field = new QLineEdit(&screen);
        (new QVBoxLayout(&screen))->addWidget(field);
        attachHelpTopic(&screen, page);
        screen.show();
        screen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
    }

    test::TempFolder folder_;
    std::filesystem::path helpFile_ = folder_ / "Orvalink.chm";
    test::ScopedPromptRecorder prompts_;

private:
    QByteArray savedPath_;
    QString savedHelpFile_;
};

TEST_F(HelpTopicTest, F1OpensTheScreensTopicOfTheShopsHelpFileInTheViewer)
{
    installViewer("xchm");
    installViewer("kchmviewer");
    pressF1OnScreen(QStringLiteral("bookings-screen.md"));
    EXPECT_EQ(argumentsOf("xchm"), "-c\n2030\n" + helpFile_.string() + "\n");
    EXPECT_TRUE(prompts_->shown.empty());
    EXPECT_TRUE(HelpWindow::current() == nullptr || !HelpWindow::current()->isVisible());
}

TEST_F(HelpTopicTest, APageWithoutATopicOrAViewerWithoutTopicsOpensTheFileAtItsStart)
{
    installViewer("xchm");
    pressF1OnScreen(QStringLiteral("job-screen.md"));
    EXPECT_EQ(argumentsOf("xchm"), helpFile_.string() + "\n");
    std::filesystem::remove(folder_ / "xchm");
    installViewer("kchmviewer");
    pressF1OnScreen(QStringLiteral("customer-search.md"));
    EXPECT_EQ(argumentsOf("kchmviewer"), helpFile_.string() + "\n");
}

TEST_F(HelpTopicTest, WithoutTheShopsHelpFileTheProgramsOwnHelpOpensAtTheScreensPage)
{
    installViewer("xchm");
    for (const QString& missing : {QString::fromStdString((folder_ / "Orvalink.chm").string()), core::kDefaultHelpFile}) {
        SCOPED_TRACE(missing.toStdString());
        std::filesystem::remove(helpFile_);
        core::setHelpFile(missing);
        pressF1OnScreen(QStringLiteral("security.md"));
        ASSERT_NE(HelpWindow::current(), nullptr);
        EXPECT_TRUE(HelpWindow::current()->isVisible());
        EXPECT_EQ(HelpWindow::current()->page(), "security.md");
        HelpWindow::current()->close();
    }
    EXPECT_TRUE(prompts_->shown.empty());
    EXPECT_FALSE(std::filesystem::exists(folder_ / "xchm.args"));
}

TEST_F(HelpTopicTest, TheUserIsToldWhenNoViewerCanOpenTheShopsHelpFile)
{
    pressF1OnScreen(QStringLiteral("bookings-screen.md"));
    ASSERT_EQ(prompts_->shown.size(), 1u);
    EXPECT_EQ(prompts_->shown[0].kind, "information");
    EXPECT_EQ(prompts_->shown[0].text, "No viewer for compiled help (xchm or kchmviewer) was found to open the help file " +
                                           helpFile_.string() + ".");
}

}  // namespace
}  // namespace brevant::ui
