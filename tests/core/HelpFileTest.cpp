#include "support/TempFolder.h"
#include "core/HelpFile.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brevant::core {
namespace {

TEST(HelpFile, TheSettingIsReadAsWritten)
{
    struct Case {
        const char* file;
        QString expected;
    };
    const Case cases[] = {
        {"[Help]\r\nFile=D:\\Shop\\Help\\Orvalink.chm\r\n", QStringLiteral("D:\\Shop\\Help\\Orvalink.chm")},
        {"[Aliases]\nZRN=/srv/data\n[help]\nfile = /opt/help/Orvalink.chm\n", QStringLiteral("/opt/help/Orvalink.chm")},
        {"[Aliases]\nZRN=/srv/data\n", kDefaultHelpFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::TempFolder folder;
        std::ofstream(folder / "ZRNCash.ini", std::ios::binary) << c.file;
        EXPECT_EQ(configuredHelpFile(QString::fromStdString((folder / "ZRNCash.ini").string())), c.expected);
    }
    test::TempFolder empty;
    EXPECT_EQ(configuredHelpFile(QString::fromStdString((empty / "ZRNCash.ini").string())), kDefaultHelpFile);
}

}  // namespace
}  // namespace brevant::core
