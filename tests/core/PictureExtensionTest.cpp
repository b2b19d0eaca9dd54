// The picture formats that file names stand for: the extension alone decides, in any letter case
// for the general rule and in one letter case for the stricter one.

#include "core/PictureExtension.h"

#include <gtest/gtest.h>

using namespace brevant::core;

TEST(PictureExtension, TheExtensionNamesTheFormatAndTheStricterRuleWantsOneLetterCase)
{
    struct Case {
        const char* path;
        const char* format;          // any letter case
        const char* inOneCaseFormat;  // the stricter rule
    };
    const Case cases[] = {
        {"/srv/images/Ann.jpg", "jpeg", "jpeg"},
        {"C:\\Shop\\Ann.JPEG", "jpeg", "jpeg"},
        {"Ann.jpeg", "jpeg", "jpeg"},
        {"Ann.BMP", "bmp", "bmp"},
        {"Ann.png", "png", "png"},
        {"Photo.Jpg", "jpeg", ""},
        {"Photo.pNg", "png", ""},
        {"Ann.gif", "", ""},
        {"Ann.jpg.txt", "", ""},
        {"Ann", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(pictureFormatOf(QString::fromUtf8(c.path)), QByteArray(c.format));
        EXPECT_EQ(pictureFormatWrittenInOneCase(QString::fromUtf8(c.path)), QByteArray(c.inOneCaseFormat));
    }
}
