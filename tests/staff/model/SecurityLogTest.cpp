// Clearing the security log without its screen: every entry goes and one is left saying who
// cleared it, for the user signed in or for nobody; a log the table engine refuses to clear (used
// by another workstation alone, locked, or a file this program may not write) says why in the
// engine's words and keeps every entry.

#include "data/DemoFolder.h"
#include "data/StaffTables.h"
#include "engine/FileLock.h"
#include "engine/Table.h"
#include "staff/SecurityLogRows.h"
#include "staff/model/SecurityLog.h"
#include "staff/model/SignIn.h"
#include "support/Obstacles.h"
#include "support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace brevant;
namespace bt = brevant::test;

TEST(SecurityLog, AClearingTheEngineRefusesSaysWhyAndKeepsEveryEntry)
{
    using Obstacle = std::function<bt::Obstacle(const std::filesystem::path& data)>;
    struct Case {
        const char* name;
        Obstacle obstacle;
        std::string words;  // "" when cleared
    };
    const std::string held = "Another workstation is using SECLOG.dbf at the moment.  Try again in a moment.";
    const Case cases[] = {
        {"cleared", [](const std::filesystem::path&) { return bt::Obstacle(); }, ""},
        {"used by another workstation alone",
         [](const std::filesystem::path& data) { return bt::usedAlone(data, data::seclog::kTable); }, held},
        {"its first entry locked",
         [](const std::filesystem::path& data) {
             // The log has no structural index: its records lock where such a table's do.
             auto log = engine::Table::open(data, data::seclog::kTable);
             const engine::LockLayout untagged{false, log->header().headerLength(), log->header().recordLength()};
             return std::make_shared<bt::LockHolder>(data, data::seclog::kFile, untagged.recordLockOffset(1));
         },
         held},
        {"a file this program may not write",
         [](const std::filesystem::path& data) { return bt::readOnly(data / data::seclog::kFile); },
         "SECLOG.dbf: cannot open: Permission denied (the system could not read or write the file)"},
    };
    staff::setSignedInUser(staff::SignedInUser{"100", "Aroha", "Wiremu", 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bt::TempFolder folder;
        data::createDemoFolder(folder / "data", engine::Date{2026, 12, 16});
        const auto before = bt::securityLogRows(folder / "data");
        staff::SecurityLogWrite result = staff::SecurityLogWrite::written();
        {
            const auto obstacle = c.obstacle(folder / "data");
            result = staff::clearSecurityLog(folder / "data");
        }
        const auto after = bt::securityLogRows(folder / "data");
        if (c.words.empty()) {
            EXPECT_TRUE(result.isWritten());
            ASSERT_EQ(after.size(), 1);
            EXPECT_EQ(after[0].toObject()["PURPOSE"].toString().toStdString(), "Security log cleared");
            EXPECT_EQ(after[0].toObject()["LNAME"].toString().toStdString(), "Wiremu");
            continue;
        }
        EXPECT_TRUE(result.isFailed());
        EXPECT_TRUE(result.message().isEmpty()) << "the engine's words alone";
        EXPECT_EQ(result.cause().toStdString(), c.words);
        EXPECT_EQ(after, before) << "every entry kept";
    }
    staff::setSignedInUser(std::nullopt);
}
