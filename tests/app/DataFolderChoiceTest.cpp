// Which data folder the program works on, and the messages for folders it cannot use.

#include "app/DataFolderChoice.h"
#include "data/TableDefinition.h"
#include "engine/TableVerifier.h"
#include "support/TempFolder.h"

#include <QDir>
#include <fstream>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

void makeDataFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    for (const auto& table : data::allTableDefinitions())
        if (table.name == "QMCNTRL")
            data::createDefinedTable(folder, table);
}

}  // namespace

TEST(DataFolderChoice, TheOptionWinsOverTheSettingWhichWinsOverTheDemoFolder)
{
    bt::TempFolder temp;
    makeDataFolder(temp / "given");
    makeDataFolder(temp / "set");
    const QDate today(2026, 12, 16);

    auto choice = app::chooseDataFolder({"--data", q(temp / "given")}, q(temp / "set"), q(temp / "demo"), today);
    EXPECT_EQ(choice.folder, q(temp / "given"));
    EXPECT_FALSE(choice.demo);
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();

    choice = app::chooseDataFolder({"--data=" + q(temp / "given")}, q(temp / "set"), q(temp / "demo"), today);
    EXPECT_EQ(choice.folder, q(temp / "given"));

    choice = app::chooseDataFolder({}, q(temp / "set"), q(temp / "demo"), today);
    EXPECT_EQ(choice.folder, q(temp / "set"));

    choice = app::chooseDataFolder({}, "", q(temp / "demo"), today);
    EXPECT_EQ(choice.folder, q(temp / "demo"));
    EXPECT_TRUE(choice.demo);
    EXPECT_TRUE(choice.problem.isEmpty()) << choice.problem.toStdString();
    EXPECT_EQ(engine::verifyFolder(temp / "demo"), std::vector<std::string>{});

    // The second start finds the demo folder made by the first.
    choice = app::chooseDataFolder({}, "", q(temp / "demo"), today);
    EXPECT_TRUE(choice.problem.isEmpty());
}

TEST(DataFolderChoice, FoldersThatCannotBeUsedAreNamedInAClearMessage)
{
    bt::TempFolder temp;
    std::filesystem::create_directories(temp / "empty");
    const QDate today(2026, 12, 16);
    struct Case {
        QStringList arguments;
        QString expected;
    };
    const std::vector<Case> cases = {
        {{"--data", q(temp / "nowhere")}, "The data folder \"" + QDir::toNativeSeparators(q(temp / "nowhere")) + "\" does not exist."},
        {{"--data", q(temp / "empty")},
         "The folder \"" + QDir::toNativeSeparators(q(temp / "empty")) + "\" is not a data folder: it has no control table \"QMCntrl.DBF\"."},
        {{"--data"}, "The option --data needs a folder."},
    };
    for (const auto& c : cases) {
        const auto choice = app::chooseDataFolder(c.arguments, "", q(temp / "demo"), today);
        EXPECT_EQ(choice.problem, c.expected);
    }
    // A demo folder place that holds other files is not filled.
    std::filesystem::create_directories(temp / "busy");
    std::ofstream(temp / "busy" / "notes.txt") << "mine";
    const auto choice = app::chooseDataFolder({}, "", q(temp / "busy"), today);
    EXPECT_TRUE(choice.problem.contains("cannot be made")) << choice.problem.toStdString();
}
