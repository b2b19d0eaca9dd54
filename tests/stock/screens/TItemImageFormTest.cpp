// The stock item picture screen, worked through its widgets: it shows the file the item's
// IMAGELOC names (found by name in the images folder when a Windows workstation stored it),
// says when it cannot, shows another file without copying it, and clears; the item's record
// is never written.

#include "MaterialsScreenSupport.h"

#include "ui/common/TGetImageFile.h"
#include "stock/screens/TItemImageForm.h"
#include "support/PictureFiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace brevant::test {
namespace {

namespace fs = std::filesystem;

class ItemPictureTest : public StockScreensTest {
protected:
    ItemPictureTest()
    {
        fs::create_directories(folder / "camera");
        fs::create_directories(imagesFolder());
    }

    fs::path imagesFolder() const { return dataFolder() / "images"; }

    stock::TItemImageForm& open(const QString& storedPath)
    {
        form = std::make_unique<stock::TItemImageForm>(dataFolderText(), settingsFile());
        form->setWindowTitle(QStringLiteral("Picture of stock item:  SH-ARGAN-250"));
        form->sDataPath = storedPath;
        form->sMatCodeCoy = QStringLiteral("SH-ARGAN-250-1");
        form->show();
        form->FormActivate();
        return *form;
    }
    // "Load", then the path typed into the picker, then "Confirm".
    void loadTyped(const QString& path)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(form->loadButton, Qt::LeftButton);
        auto* picker = form->findChild<ui::TGetImageFile*>();
        ASSERT_TRUE(picker && picker->isVisible());
        EXPECT_EQ(picker->windowTitle(), QStringLiteral("Load stock item picture."));
        picker->pathField->setText(path);
        QTest::mouseClick(picker->confirmButton, Qt::LeftButton);
    }
    bool pictureShown() const { return form->picture->isVisible() && !form->shownPicture().isNull(); }
    void expectNeedsReloading(const QString& path)
    {
        ASSERT_EQ(prompts->shown.size(), 3u);
        EXPECT_EQ(prompts->shown[0].kind, "beep");
        EXPECT_EQ(prompts->shown[1].kind, "beep");
        EXPECT_EQ(QString::fromStdString(prompts->shown[2].text),
                  QStringLiteral("Could not find picture  ") + path + QStringLiteral(". You need to reload!"));
    }

    std::unique_ptr<stock::TItemImageForm> form;
};

TEST_F(ItemPictureTest, StoredPathsAreShownByTheExtensionRuleAndWindowsPathsFoundInTheImagesFolder)
{
    writePicture(imagesFolder() / "argan.jpg", 90, 60);
    writePicture(folder / "camera" / "argan.png", 40, 40);
    writePicture(folder / "camera" / "Argan.Jpg", 40, 40);
    struct Case {
        const char* name;
        QString stored;
        QSize shown;  // empty: no picture, and the reload message
    };
    const Case cases[] = {
        {"a file of this machine", qPath(folder / "camera" / "argan.png"), {40, 40}},
        {"a Windows drive path", "C:\\Shop\\Data\\images\\argan.jpg", {90, 60}},
        {"a Windows share path in another case", "\\\\server\\data\\images\\ARGAN.JPG", {90, 60}},
        {"an extension of mixed case", qPath(folder / "camera" / "Argan.Jpg"), {}},
        {"a file that is not there", "C:\\Shop\\Data\\images\\gone.jpg", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts->shown.clear();
        open(c.stored);
        EXPECT_EQ(form->palette().color(QPalette::Window), QColor(245, 222, 179));
        if (c.shown.isEmpty()) {
            EXPECT_FALSE(pictureShown());
            expectNeedsReloading(c.stored);
        } else {
            EXPECT_TRUE(pictureShown());
            EXPECT_EQ(form->shownPicture().size(), c.shown);
            EXPECT_TRUE(prompts->shown.empty());
        }
        EXPECT_FALSE(form->bNewImage);
        form->exitButton->click();
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(ItemPictureTest, AnItemWithoutAPathOpensEmptyAndSilent)
{
    open({});
    EXPECT_FALSE(pictureShown());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(ItemPictureTest, LoadShowsAnotherFileWithoutCopyingItAndClearEmptiesThePicture)
{
    writePicture(imagesFolder() / "argan.jpg", 90, 60);
    const QString other = writePicture(folder / "camera" / "new.bmp", 30, 20);
    open(qPath(imagesFolder() / "argan.jpg"));
    loadTyped(other);
    EXPECT_TRUE(pictureShown());
    EXPECT_EQ(form->shownPicture().size(), QSize(30, 20));
    EXPECT_EQ(form->sDataPath, other);
    EXPECT_TRUE(form->bNewImage);
    EXPECT_FALSE(fs::exists(imagesFolder() / "new.bmp"));

    // A picture file that cannot be read changes nothing.
    writeFile(folder / "camera" / "broken.png", "not a picture");
    loadTyped(qPath(folder / "camera" / "broken.png"));
    expectNeedsReloading(qPath(folder / "camera" / "broken.png"));
    EXPECT_EQ(form->sDataPath, other);
    EXPECT_TRUE(pictureShown());

    form->clearButton->click();
    EXPECT_FALSE(pictureShown());
    EXPECT_TRUE(form->sDataPath.isEmpty());
    EXPECT_TRUE(form->bNewImage);
    EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace brevant::test
