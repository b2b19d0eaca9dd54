// The program itself starts on a data folder and keeps running with its main window.

#include "data/DemoFolder.h"
#include "support/TempFolder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace bt = brevant::test;

namespace {
const QString kProgram = QStringLiteral(BREVANT_TOOLS_DIR) + "/brevant-bookings";
}

TEST(StartUp, TheProgramRunsOnADemoFolderUntilItIsClosed)
{
    bt::TempFolder folder;
    brevant::data::createDemoFolder(folder / "data", brevant::engine::Date{2026, 12, 16});
    QProcess program;
    program.setProcessEnvironment([] {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }());
    program.start(kProgram, {"--data", QString::fromStdString((folder / "data").string())});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_FALSE(program.waitForFinished(1500)) << "the program ended by itself: " << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
}
