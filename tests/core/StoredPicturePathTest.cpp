// A stored picture path names a file here, or (written by a Windows workstation) is found by
// its file name, in any letter case, in the data folder's images folder.

#include "support/PictureFiles.h"
#include "support/TempFolder.h"
#include "core/StoredPicturePath.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

class StoredPicturePath : public ::testing::Test {
protected:
    StoredPicturePath()
    {
        fs::create_directories(folder / "data" / "images");
        fs::create_directories(folder / "elsewhere");
        bt::writePicture(folder / "data" / "images" / "Ann.jpg");
        bt::writePicture(folder / "elsewhere" / "Bob.png");
    }
    QString images() const { return core::imagesFolderOf(bt::qPath(folder / "data")); }
    QString inImages(const char* name) const { return QDir::toNativeSeparators(QDir(images()).filePath(name)); }

    bt::TempFolder folder;
};

TEST_F(StoredPicturePath, TheImagesFolderIsTheDataFoldersWithThisSystemsSeparator)
{
    EXPECT_EQ(images(), bt::qPath(folder / "data" / "images"));
    EXPECT_FALSE(images().contains(QLatin1Char('\\')));
}

TEST_F(StoredPicturePath, APathOfThisMachineIsUsedAsItIsAndOthersAreFoundByNameInTheImagesFolder)
{
    const QString bob = bt::qPath(folder / "elsewhere" / "Bob.png");
    const struct {
        QString stored;
        QString found;
    } cases[] = {
        {bob, bob},
        {inImages("Ann.jpg"), inImages("Ann.jpg")},
        {QStringLiteral("C:\\Shop\\Data\\images\\Ann.jpg"), inImages("Ann.jpg")},
        {QStringLiteral("\\\\server\\data\\images\\Ann.jpg"), inImages("Ann.jpg")},
        {QStringLiteral("c:\\SHOP\\images\\ANN.JPG  "), inImages("Ann.jpg")},
        {QStringLiteral("/srv/other-machine/images/ann.jpg"), inImages("Ann.jpg")},
        // Found by name in the images folder only, not where the stored path pointed.
        {QStringLiteral("D:\\Pictures\\Bob.png"), QString()},
        {QStringLiteral("C:\\Shop\\Data\\images\\Carol.jpg"), QString()},
        {QStringLiteral("C:\\Shop\\Data\\images\\"), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::findStoredPicture(c.stored, images()), c.found) << c.stored.toStdString();
}

TEST_F(StoredPicturePath, AWindowsPathNeverNamesAFileOfTheFolderTheProgramRunsIn)
{
    // "C:\x\Ann.jpg" is a legal file name here; relative to the working folder it must not count.
    const QString odd = QStringLiteral("C:\\x\\Dan.jpg");
    bt::writePicture(folder / odd.toStdString());
    const QString before = QDir::currentPath();
    QDir::setCurrent(bt::qPath(folder.path()));
    EXPECT_EQ(core::findStoredPicture(odd, images()), QString());
    QDir::setCurrent(before);
}

TEST_F(StoredPicturePath, TheExactSpellingOfANameComesFirst)
{
    bt::writePicture(folder / "data" / "images" / "ANN.JPG", 64, 48, 90);
    EXPECT_EQ(core::fileNamedIgnoringCase(images(), QStringLiteral("ANN.JPG")), inImages("ANN.JPG"));
    EXPECT_EQ(core::fileNamedIgnoringCase(images(), QStringLiteral("Ann.jpg")), inImages("Ann.jpg"));
    EXPECT_EQ(core::fileNamedIgnoringCase(images(), QStringLiteral("images")), QString());
}

}  // namespace
