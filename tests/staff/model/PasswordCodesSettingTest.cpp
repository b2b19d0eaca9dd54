// The check of the password codes setting against the folder's password column: codes its code
// page can store pass, a folder without users yet is checked against the code page a new user
// table gets, a user table this program may only read is read all the same, and one that another
// workstation keeps to itself is no reason to take the codes unchecked: the engine's words say why.

#include "data/DemoFolder.h"
#include "data/StaffTables.h"
#include "staff/model/PasswordCodesSetting.h"
#include "support/Obstacles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;

TEST(PasswordCodesSetting, IsCheckedAgainstThePasswordColumnOrSaysWhyItCannotBe)
{
    const QString codes = QStringLiteral("bcdefghijklmnopqrstuvwxyzaBCDEFGHIJKLMNOPQRSTUVWXYZA1234567890_");
    struct Case {
        const char* name;
        std::function<bt::Obstacle(const std::filesystem::path& data)> prepare;
        std::optional<QString> problem;
    };
    const Case cases[] = {
        {"the demo folder", [](const std::filesystem::path&) { return bt::Obstacle(); }, std::nullopt},
        {"no user table yet",
         [](const std::filesystem::path& data) {
             std::filesystem::remove(data / data::qelpword::kFile);
             return bt::Obstacle();
         },
         std::nullopt},
        {"a user table this program may only read",
         [](const std::filesystem::path& data) { return bt::readOnly(data / data::qelpword::kFile); },
         std::nullopt},
        {"a user table another workstation keeps to itself",
         [](const std::filesystem::path& data) { return bt::usedAlone(data, data::qelpword::kTable); },
         QStringLiteral("the password column they are checked against could not be read (Another workstation is "
                        "using QELPWORD.DBF at the moment.  Try again in a moment.)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        const auto held = c.prepare(folder / "data");
        EXPECT_EQ(staff::passwordCodesProblem(codes, folder / "data"), c.problem);
        EXPECT_TRUE(staff::passwordCodesProblem(codes.left(62), folder / "data").has_value()) << "never taken unchecked";
    }
}
