// Picture files are read by Qt's readers in the format their extension names: a file that is
// no picture of its extension, is cut short or is too large to decode reads as no picture
// (and never crashes); the preview's rule takes only the extensions as the series writes them.

#include "support/PictureFiles.h"
#include "support/TempFolder.h"
#include "ui/common/PictureCompleteness.h"
#include "ui/common/PictureFile.h"

#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;

namespace {

QByteArray cut(const QByteArray& bytes, qsizetype dropped) { return bytes.left(bytes.size() - dropped); }

// A bitmap header declaring 50000 x 50000 pixels of 24 bits and holding none of them.
QByteArray hugeBitmapHeader()
{
    QByteArray bmp(54, '\0');
    auto put = [&](int at, quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bmp[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, 50000, 4);
    put(22, 50000, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    return bmp;
}

// A PNG of 9000 x 9000 pixels: a small file that would decode to about 300 megabytes.
QByteArray hugePng()
{
    QImage image(9000, 9000, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

struct FileCase {
    const char* name;
    QByteArray bytes;
    bool readByTheGeneralLoader;
    bool readByTheExtensionRule;
};

class PictureFiles : public ::testing::TestWithParam<FileCase> {};

TEST_P(PictureFiles, ReadAsAPictureOnlyWhenWholeAndOfTheirExtension)
{
    bt::TempFolder folder;
    const FileCase& c = GetParam();
    bt::writeFile(folder / c.name, std::string_view(c.bytes.constData(), size_t(c.bytes.size())));
    const QString path = bt::qPath(folder / c.name);
    EXPECT_EQ(!ui::readPicture(path).isNull(), c.readByTheGeneralLoader) << c.name;
    EXPECT_EQ(!ui::readPictureByExtension(path).isNull(), c.readByTheExtensionRule) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    , PictureFiles,
    ::testing::Values(
        FileCase{"Ann.jpg", bt::pictureBytes("jpg"), true, true},
        FileCase{"Ann.JPEG", bt::pictureBytes("jpg"), true, true},
        FileCase{"Ann.png", bt::pictureBytes("png"), true, true},
        FileCase{"Ann.BMP", bt::pictureBytes("bmp"), true, true},
        // Written Jpg: the general loader takes it, the preview's exact rule does not.
        FileCase{"Ann.Jpg", bt::pictureBytes("jpg"), true, false},
        FileCase{"Ann.gif", bt::pictureBytes("png"), false, false},
        FileCase{"Ann", bt::pictureBytes("png"), false, false},
        // A PNG named .jpg is not a picture of its extension.
        FileCase{"Png.jpg", bt::pictureBytes("png"), false, false},
        FileCase{"Text.bmp", QByteArray("not a picture at all"), false, false},
        FileCase{"Empty.png", QByteArray(), false, false},
        // Cut short: the JPEG and bitmap readers would fill the rest with grey.
        FileCase{"Half.jpg", cut(bt::pictureBytes("jpg"), bt::pictureBytes("jpg").size() / 2), false, false},
        FileCase{"NoEndMark.jpg", cut(bt::pictureBytes("jpg"), 2), false, false},
        FileCase{"Half.bmp", cut(bt::pictureBytes("bmp"), 100), false, false},
        FileCase{"Half.png", cut(bt::pictureBytes("png"), bt::pictureBytes("png").size() / 2), false, false},
        FileCase{"Huge.bmp", hugeBitmapHeader(), false, false},
        FileCase{"Huge.png", hugePng(), false, false}),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(PictureFile, AMissingFileReadsAsNoPicture)
{
    EXPECT_TRUE(ui::readPicture(QStringLiteral("/no/such/folder/Ann.jpg")).isNull());
    EXPECT_TRUE(ui::readPictureByExtension(QString()).isNull());
}

TEST(PictureCompleteness, AnEndMarkInsideAnEmbeddedThumbnailDoesNotMakeACutJpegWhole)
{
    // A JPEG carrying a whole JPEG (with its end mark) in an application segment before the
    // main image, as cameras store thumbnails; then the main image, cut short.
    const QByteArray thumbnail = bt::pictureBytes("jpg", 8, 8);
    const QByteArray main = bt::pictureBytes("jpg");
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(thumbnail.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(thumbnail);
    const QByteArray whole = main.left(2) + segment + main.mid(2);
    EXPECT_TRUE(ui::jpegIsComplete(whole));
    EXPECT_FALSE(ui::jpegIsComplete(cut(whole, main.size() / 2)));
    // Data after the end mark (some cameras add their own) leaves it whole.
    EXPECT_TRUE(ui::jpegIsComplete(whole + QByteArray("trailing data")));
}

}  // namespace
