#include "support/PromptRecorder.h"
#include "support/TempFolder.h"
#include "core/HelpFile.h"
#include "ui/common/HelpTopic.h"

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
    // A screen with the focus in a field, and its help topic attached.
    void pressF1OnScreen(int context)
    {
        QWidget screen;
        auto* field = new QLineEdit(&screen);
        (new QVBoxLayout(&screen))->addWidget(field);
        attachHelpTopic(&screen, context);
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

TEST_F(HelpTopicTest, F1OpensTheScreensTopicInTheViewer)
{
    installViewer("xchm");
    installViewer("kchmviewer");
    pressF1OnScreen(2030);
    EXPECT_EQ(argumentsOf("xchm"), "-c\n2030\n" + helpFile_.string() + "\n");
    EXPECT_TRUE(prompts_->shown.empty());
}

TEST_F(HelpTopicTest, AViewerWithoutTopicsOpensTheFile)
{
    installViewer("kchmviewer");
    pressF1OnScreen(1320);
    EXPECT_EQ(argumentsOf("kchmviewer"), helpFile_.string() + "\n");
}

TEST_F(HelpTopicTest, TheUserIsToldWhereTheHelpFileIsExpected)
{
    struct Case {
        const char* name;
        bool fileThere;
        bool viewerThere;
        std::string text;
    };
    const std::string file = helpFile_.string();
    const Case cases[] = {
        {"no help file", false, true, "The help file was not found. It is expected at " + file + "."},
        {"no viewer", true, false,
         "No viewer for compiled help (xchm or kchmviewer) was found to open the help file " + file + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts_->shown.clear();
        std::filesystem::remove(folder_ / "xchm");
        if (c.viewerThere)
            installViewer("xchm");
        if (c.fileThere)
            std::ofstream(helpFile_) << "ITSF";
        else
            std::filesystem::remove(helpFile_);
        pressF1OnScreen(930);
        ASSERT_EQ(prompts_->shown.size(), 1u);
        EXPECT_EQ(prompts_->shown[0].kind, "information");
        EXPECT_EQ(prompts_->shown[0].text, c.text);
        EXPECT_FALSE(std::filesystem::exists(folder_ / "xchm.args"));
    }
}

}  // namespace
}  // namespace brevant::ui
