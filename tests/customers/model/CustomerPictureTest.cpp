// Where a chosen picture goes in the images folder: copied under its own name, or under the
// first free numbered name when a different picture has it; a file with the same bytes, or
// the chosen file itself when it lies there already, is used without copying. The chosen file
// and every picture already in the folder stay as they were.

#include "customers/model/CustomerPicture.h"
#include "support/PictureFiles.h"
#include "support/TempFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

class PicturePlacing : public ::testing::Test {
protected:
    PicturePlacing()
    {
        fs::create_directories(folder / "images");
        fs::create_directories(folder / "camera");
        source = bt::writePicture(folder / "camera" / "Ann.jpg");
    }
    QString images() const { return bt::qPath(folder / "images"); }
    QString inImages(const char* name) const { return QDir::toNativeSeparators(QDir(images()).filePath(name)); }
    std::string bytesOf(const char* name) const { return bt::fileBytes(folder / "images" / name); }
    // Places the source and carries the placement out, as "Load" does.
    customers::PicturePlacement load()
    {
        const auto placement = customers::placePicture(source, images());
        EXPECT_EQ(customers::carryOut(placement, source), QString());
        return placement;
    }

    bt::TempFolder folder;
    QString source;
};

TEST_F(PicturePlacing, ANewPictureIsCopiedUnderItsOwnNameAndTheChosenFileStays)
{
    const auto placement = load();
    EXPECT_EQ(placement.target, inImages("Ann.jpg"));
    EXPECT_TRUE(placement.copy);
    EXPECT_EQ(bytesOf("Ann.jpg"), bt::fileBytes(source.toStdString()));
    EXPECT_TRUE(fs::exists(source.toStdString()));
}

TEST_F(PicturePlacing, ADifferentPictureOfThatNameKeepsItsFileAndTheNewOneTakesTheFirstFreeNumber)
{
    bt::writePicture(folder / "images" / "Ann.jpg", 64, 48, 100);
    bt::writePicture(folder / "images" / "ann (2).JPG", 64, 48, 150);  // taken in another letter case
    const std::string othersBefore = bytesOf("Ann.jpg");

    const auto placement = load();
    EXPECT_EQ(placement.target, inImages("Ann (3).jpg"));
    EXPECT_EQ(bytesOf("Ann (3).jpg"), bt::fileBytes(source.toStdString()));
    EXPECT_EQ(bytesOf("Ann.jpg"), othersBefore);

    // Loading the same picture again finds its copy rather than making a fourth.
    const auto again = load();
    EXPECT_EQ(again.target, inImages("Ann (3).jpg"));
    EXPECT_FALSE(again.copy);
    EXPECT_EQ(QDir(images()).entryList(QDir::Files).size(), 3);
}

TEST_F(PicturePlacing, AnIdenticalPictureAlreadyThereIsUsedWithoutCopying)
{
    fs::copy_file(source.toStdString(), folder / "images" / "ANN.JPG");
    const auto placement = load();
    EXPECT_EQ(placement.target, inImages("ANN.JPG"));
    EXPECT_FALSE(placement.copy);
    EXPECT_EQ(QDir(images()).entryList(QDir::Files), QStringList{"ANN.JPG"});
}

TEST_F(PicturePlacing, AFileChosenInTheImagesFolderIsUsedWhereItIs)
{
    const QString inFolder = bt::writePicture(folder / "images" / "Bob.png");
    for (const QString& chosen : {inFolder, bt::qPath(folder / "camera" / ".." / "images" / "Bob.png")}) {
        const auto placement = customers::placePicture(chosen, images());
        EXPECT_FALSE(placement.copy) << chosen.toStdString();
        EXPECT_EQ(placement.target, inFolder) << chosen.toStdString();
    }
}

TEST_F(PicturePlacing, ANameWithoutAnExtensionIsNumberedAtItsEnd)
{
    const QString plain = bt::qPath(folder / "camera" / "Photo");
    bt::writeFile(folder / "camera" / "Photo", "one");
    bt::writeFile(folder / "images" / "Photo", "two");
    EXPECT_EQ(customers::placePicture(plain, images()).target, inImages("Photo (2)"));
}

TEST_F(PicturePlacing, AFailedCopySaysWhyAndLeavesNothing)
{
    const auto placement = customers::placePicture(source, images());
    fs::remove_all(folder / "images");
    EXPECT_FALSE(customers::carryOut(placement, source).isEmpty());
    EXPECT_FALSE(fs::exists(folder / "images"));
    EXPECT_TRUE(fs::exists(source.toStdString()));
}

TEST(LinkedPicture, TheCustomersSectionOfTheLinkFileNamesItsPicture)
{
    bt::TempFolder folder;
    bt::writeFile(folder / "ImageLoc.INI",
                  "[SMITH-1]\r\nImageLoc=C:\\Shop\\Data\\images\\Smith.jpg\r\n[SMITH-12]\r\nImageLoc=/x/y.png\r\n"
                  "[JONES-1]\r\nOther=1\r\n");
    const std::string before = bt::fileBytes(folder / "ImageLoc.INI");
    const QString images = bt::qPath(folder.path());
    EXPECT_EQ(customers::linkedPicture(images, "SMITH-1"), QStringLiteral("C:\\Shop\\Data\\images\\Smith.jpg"));
    EXPECT_EQ(customers::linkedPicture(images, "JONES-1"), QString());
    EXPECT_EQ(customers::linkedPicture(images, "NGATA-1"), QString());
    EXPECT_EQ(customers::linkedPicture(images, ""), QString());
    EXPECT_EQ(bt::fileBytes(folder / "ImageLoc.INI"), before);
    EXPECT_EQ(customers::linkedPicture(bt::qPath(folder / "none"), "SMITH-1"), QString());
}

}  // namespace
