// Pictures kept once decoded: one decode per file state and box, a changed file read again, and
// a picture larger than a counter screen shows told as such.

#include "support/TempFolder.h"

#include "ui/common/PictureCache.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace brevant::test {
namespace {

QString saved(const TempFolder& folder, const std::string& name, const QImage& image)
{
    const QString path = QString::fromStdString((folder / name).string());
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

QImage filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureCacheTest, EachFileIsDecodedOncePerStateAndBoxAndScaledToFitTheBox)
{
    TempFolder folder;
    const QString path = saved(folder, "photo.png", filled(400, 200, Qt::red));
    const size_t before = ui::pictureDecodeCount();

    const ui::PictureRead first = ui::keptPicture(path, QSize(100, 100));
    EXPECT_EQ(first.image.size(), QSize(100, 50)) << "decoded to fit the box";
    EXPECT_EQ(ui::keptPicture(path, QSize(100, 100)).image.size(), QSize(100, 50));
    EXPECT_EQ(ui::pictureDecodeCount(), before + 1) << "shown again without decoding";

    EXPECT_EQ(ui::keptPicture(path).image.size(), QSize(400, 200)) << "at its own size";
    EXPECT_EQ(ui::keptPicture(path, QSize(1000, 1000)).image.size(), QSize(400, 200)) << "never enlarged";
    EXPECT_EQ(ui::pictureDecodeCount(), before + 3);

    // Another workstation replaces the picture: a new size and time of change read it again.
    saved(folder, "photo.png", filled(200, 200, Qt::blue));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    file.close();
    const ui::PictureRead changed = ui::keptPicture(path, QSize(100, 100));
    EXPECT_EQ(changed.image.size(), QSize(100, 100));
    EXPECT_EQ(changed.image.pixelColor(50, 50), QColor(Qt::blue));
    EXPECT_EQ(ui::pictureDecodeCount(), before + 4);

    EXPECT_TRUE(ui::keptPicture(QString::fromStdString((folder / "none.png").string()), QSize(100, 100)).image.isNull());
}

TEST(PictureCacheTest, APictureOverTheDecodersLimitIsToldTooLargeWithoutBeingDecoded)
{
    TempFolder folder;
    // 4,200 x 4,200 pixels take 70 megabytes decoded; the file itself is small.
    QImage huge(4200, 4200, QImage::Format_Mono);
    huge.fill(0);
    const QString path = saved(folder, "huge.png", huge);
    const ui::PictureRead read = ui::keptPicture(path, QSize(200, 200));
    EXPECT_TRUE(read.tooLarge);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_TRUE(ui::pictureTooLargeMessage(QStringLiteral("huge.png")).contains(QStringLiteral("too large")));

    const QString small = saved(folder, "small.png", filled(10, 10, Qt::green));
    EXPECT_FALSE(ui::keptPicture(small, QSize(200, 200)).tooLarge);
}

}  // namespace
}  // namespace brevant::test
