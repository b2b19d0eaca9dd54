// The customer picture screen, worked through its widgets on a demo folder: it shows the stored
// picture (found by name in the images folder when a Windows workstation stored it), takes the
// older link file's entry, loads a chosen file as a copy in the images folder (never replacing
// another picture there), clears, and reports every picture it cannot show without crashing.
// What it reports is what the customer screen then stores in PHOTOLOC.

#include "customers/model/CustomerPhotoColumn.h"
#include "customers/model/CustomerRecord.h"
#include "customers/screens/TCustomerImageForm.h"
#include "ui/common/TGetImageFile.h"
#include "core/IniFile.h"
#include "data/CustomerTables.h"
#include "data/DemoFolder.h"
#include "engine/Table.h"
#include "support/PictureFiles.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevant;
namespace bt = brevant::test;
namespace fs = std::filesystem;

namespace {

const QString kSmith = QStringLiteral("SMITH-1");

class CustomerPictureScreen : public ::testing::Test {
protected:
    CustomerPictureScreen()
    {
        data::createDemoFolder(dataFolder(), engine::Date{2026, 12, 16});
        fs::create_directories(folder / "camera");
    }
    fs::path dataFolder() const { return folder / "data"; }
    fs::path imagesFolder() const { return dataFolder() / "images"; }
    QString inImages(const char* name) const { return bt::qPath(imagesFolder() / name); }

    void setPhotoLoc(const QString& path) { ASSERT_TRUE(customers::storeCustomerPicture(dataFolder(), kSmith, path)); }
    QString photoLoc()
    {
        auto clients = engine::Table::open(dataFolder(), data::clients::kTable);
        EXPECT_TRUE(customers::findCustomer(*clients, kSmith));
        return QString::fromStdString(clients->value(data::clients::PHOTOLOC).asString()).trimmed();
    }

    // Opens the screen for Smith as the customer screen does.
    customers::TCustomerImageForm& open()
    {
        form = std::make_unique<customers::TCustomerImageForm>(bt::qPath(dataFolder()),
                                                               bt::qPath(folder / "ZRNCash.ini"));
        form->iCoyCode = 1;
        form->sCliCodeCoy = kSmith;
        form->show();
        form->FormActivate();
        return *form;
    }
    // Closes the screen with "Exit" and stores its result as the customer screen does.
    void exitAndStore()
    {
        QTest::mouseClick(form->exitButton, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
        if (form->bImageAlloc) {
            ASSERT_TRUE(customers::storeCustomerPicture(dataFolder(), kSmith, form->sImageLoc));
        }
    }

    // "Load", then in the picker: the file clicked in `folder`'s file list, then "Confirm".
    void loadFromTheFileList(const fs::path& chosenFolder, const QString& file)
    {
        auto& picker = openPicker();
        picker.showFolder(bt::qPath(chosenFolder));
        const auto found = picker.fileList->findItems(file, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << file.toStdString();
        QTest::mouseClick(picker.fileList->viewport(), Qt::LeftButton, {},
                          picker.fileList->visualItemRect(found[0]).center());
        QTest::mouseClick(picker.confirmButton, Qt::LeftButton);
    }
    // "Load", then the path typed into the picker's path field, then "Confirm".
    void loadTyped(const QString& path)
    {
        auto& picker = openPicker();
        picker.pathField->setText(path);
        QTest::mouseClick(picker.confirmButton, Qt::LeftButton);
    }
    ui::TGetImageFile& openPicker()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(form->loadButton, Qt::LeftButton);
        auto* picker = form->findChild<ui::TGetImageFile*>();
        EXPECT_TRUE(picker && picker->isVisible());
        return *picker;
    }

    bool pictureShown() const { return form->picture->isVisible() && !form->picture->pixmap().isNull(); }
    QSize pictureSize() const { return form->picture->pixmap().size(); }
    void expectNoPrompts() { EXPECT_TRUE(prompts->shown.empty()) << prompts->shown[0].text; }
    void expectNeedsReloading(const QString& path)
    {
        ASSERT_EQ(prompts->shown.size(), 2u);
        EXPECT_EQ(prompts->shown[0].kind, "beep");
        EXPECT_EQ(QString::fromStdString(prompts->shown[1].text),
                  QStringLiteral("Could not find the picture  ") + path + QStringLiteral(". You need to reload!"));
    }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    std::unique_ptr<customers::TCustomerImageForm> form;
};

TEST_F(CustomerPictureScreen, ACustomerWithoutAPictureOpensEmptyOnMoneyGreenAndMakesTheImagesFolder)
{
    open();
    EXPECT_TRUE(fs::is_directory(imagesFolder()));
    EXPECT_EQ(form->sDataPath, bt::qPath(imagesFolder()));
    EXPECT_FALSE(pictureShown());
    EXPECT_FALSE(form->bImageAlloc);
    EXPECT_EQ(form->sImageLoc, QString());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_EQ(form->exitButton->text(), "Exit");
    EXPECT_EQ(form->loadButton->text(), "Load");
    EXPECT_EQ(form->clearButton->text(), "Clear");
    expectNoPrompts();
    exitAndStore();
    EXPECT_EQ(photoLoc(), QString());
}

TEST_F(CustomerPictureScreen, LoadCopiesAnnJpgIntoTheImagesFolderAndTheCopysPathIsStored)
{
    const QString source = bt::writePicture(folder / "camera" / "Ann.jpg", 80, 60);
    open();
    loadFromTheFileList(folder / "camera", "Ann.jpg");
    EXPECT_TRUE(form->bImageAlloc);
    EXPECT_EQ(form->sImageLoc, inImages("Ann.jpg"));
    EXPECT_TRUE(pictureShown());
    EXPECT_EQ(pictureSize(), QSize(80, 60));
    EXPECT_TRUE(bt::fileBytes(imagesFolder() / "Ann.jpg") == bt::fileBytes(source.toStdString()));
    EXPECT_TRUE(fs::exists(source.toStdString()));
    expectNoPrompts();
    exitAndStore();
    EXPECT_EQ(photoLoc(), inImages("Ann.jpg"));
}

TEST_F(CustomerPictureScreen, ADifferentAnnJpgInTheImagesFolderStaysAndTheNewOneIsCopiedUnderAFreeName)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "Ann.jpg", 80, 60, 120);  // another customer's Ann
    const std::string othersAnn = bt::fileBytes(imagesFolder() / "Ann.jpg");
    const QString source = bt::writePicture(folder / "camera" / "Ann.jpg", 80, 60);
    open();
    loadTyped(source);
    EXPECT_EQ(form->sImageLoc, inImages("Ann (2).jpg"));
    EXPECT_TRUE(bt::fileBytes(imagesFolder() / "Ann (2).jpg") == bt::fileBytes(source.toStdString()));
    EXPECT_TRUE(bt::fileBytes(imagesFolder() / "Ann.jpg") == othersAnn);
    exitAndStore();
    EXPECT_EQ(photoLoc(), inImages("Ann (2).jpg"));
}

TEST_F(CustomerPictureScreen, TheSamePictureAlreadyInTheImagesFolderIsUsedWithoutCopying)
{
    fs::create_directories(imagesFolder());
    const QString source = bt::writePicture(folder / "camera" / "Ann.jpg");
    fs::copy_file(source.toStdString(), imagesFolder() / "Ann.jpg");
    bt::writePicture(imagesFolder() / "Bob.png");
    open();
    loadTyped(source);
    EXPECT_EQ(form->sImageLoc, inImages("Ann.jpg"));
    // Picked in the images folder itself: its own path, no copy.
    loadFromTheFileList(imagesFolder(), "Bob.png");
    EXPECT_EQ(form->sImageLoc, inImages("Bob.png"));
    EXPECT_EQ(QDir(bt::qPath(imagesFolder())).entryList(QDir::Files), (QStringList{"Ann.jpg", "Bob.png"}));
    exitAndStore();
    EXPECT_EQ(photoLoc(), inImages("Bob.png"));
}

TEST_F(CustomerPictureScreen, LoadThenCancelOrAnEmptyConfirmKeepsThePictureAndThePath)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "Smith.png", 30, 20);
    setPhotoLoc(inImages("Smith.png"));
    open();
    ASSERT_TRUE(pictureShown());

    QTest::mouseClick(openPicker().cancelButton, Qt::LeftButton);
    loadTyped(QString());
    EXPECT_EQ(prompts->shown.back().text, "No file selected.");
    EXPECT_FALSE(form->bImageAlloc);
    EXPECT_EQ(form->sImageLoc, inImages("Smith.png"));
    EXPECT_TRUE(pictureShown());
    EXPECT_EQ(pictureSize(), QSize(30, 20));
    exitAndStore();
    EXPECT_EQ(photoLoc(), inImages("Smith.png"));
}

TEST_F(CustomerPictureScreen, TheLinkFilesEntryMovesIntoPhotoLocOnExit)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "Smith.bmp");
    core::IniFile link(bt::qPath(imagesFolder() / "Imageloc.ini"));
    link.setValue(kSmith, QStringLiteral("ImageLoc"), QStringLiteral("C:\\Shop\\Data\\images\\Smith.bmp"));
    link.setValue(QStringLiteral("JONES-1"), QStringLiteral("ImageLoc"), QStringLiteral("C:\\x\\Jones.bmp"));
    ASSERT_TRUE(link.save());
    const std::string linkBefore = bt::fileBytes(imagesFolder() / "Imageloc.ini");

    open();
    EXPECT_TRUE(form->bImageAlloc);
    EXPECT_EQ(form->sImageLoc, QStringLiteral("C:\\Shop\\Data\\images\\Smith.bmp"));
    EXPECT_TRUE(pictureShown()) << "found by its name in the images folder";
    expectNoPrompts();
    exitAndStore();
    EXPECT_EQ(photoLoc(), QStringLiteral("C:\\Shop\\Data\\images\\Smith.bmp"));
    EXPECT_TRUE(bt::fileBytes(imagesFolder() / "Imageloc.ini") == linkBefore);
}

TEST_F(CustomerPictureScreen, PhotoLocComesBeforeTheLinkFile)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "Smith.png");
    bt::writeFile(imagesFolder() / "Imageloc.ini", "[SMITH-1]\r\nImageLoc=C:\\old\\Other.png\r\n");
    setPhotoLoc(inImages("Smith.png"));
    open();
    EXPECT_FALSE(form->bImageAlloc);
    EXPECT_EQ(form->sImageLoc, inImages("Smith.png"));
}

TEST_F(CustomerPictureScreen, AWindowsPathInPhotoLocIsShownFromTheImagesFolderAndKeptAsItIs)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "smith.JPG", 40, 30);
    for (const QString& stored : {QStringLiteral("C:\\Shop\\Data\\images\\Smith.jpg"),
                                  QStringLiteral("\\\\server\\data\\images\\SMITH.jpg")}) {
        prompts->shown.clear();
        setPhotoLoc(stored);
        open();
        EXPECT_TRUE(pictureShown()) << stored.toStdString();
        EXPECT_EQ(form->sImageLoc, stored);
        expectNoPrompts();
        exitAndStore();
        EXPECT_EQ(photoLoc(), stored) << "the Windows workstations still find it by their path";
    }
}

TEST_F(CustomerPictureScreen, AStoredPictureThatIsMissingOrBrokenSaysItNeedsReloadingAndStaysOpen)
{
    fs::create_directories(imagesFolder());
    bt::writeFile(imagesFolder() / "Text.jpg", "this is no picture");
    const QByteArray png = bt::pictureBytes("png");
    bt::writeFile(imagesFolder() / "Cut.png", std::string_view(png.constData(), size_t(png.size() / 2)));
    const QString stored[] = {QStringLiteral("C:\\Shop\\Data\\images\\Gone.jpg"), inImages("Text.jpg"),
                              inImages("Cut.png")};
    for (const QString& path : stored) {
        prompts->shown.clear();
        setPhotoLoc(path);
        open();
        expectNeedsReloading(path);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(pictureShown());
        EXPECT_FALSE(form->bImageAlloc);
        EXPECT_EQ(form->sImageLoc, path);
    }
}

TEST_F(CustomerPictureScreen, ABrokenChosenFileSaysItNeedsReloadingAndChangesAndCopiesNothing)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "Smith.png");
    setPhotoLoc(inImages("Smith.png"));
    const QByteArray jpeg = bt::pictureBytes("jpg");
    bt::writeFile(folder / "camera" / "Half.jpg", std::string_view(jpeg.constData(), size_t(jpeg.size() / 2)));
    bt::writeFile(folder / "camera" / "Text.bmp", "no bitmap");
    open();
    for (const char* name : {"Half.jpg", "Text.bmp"}) {
        prompts->shown.clear();
        const QString chosen = bt::qPath(folder / "camera" / name);
        loadTyped(chosen);
        expectNeedsReloading(chosen);
        EXPECT_FALSE(form->bImageAlloc);
        EXPECT_EQ(form->sImageLoc, inImages("Smith.png"));
        EXPECT_TRUE(pictureShown());
    }
    EXPECT_EQ(QDir(bt::qPath(imagesFolder())).entryList(QDir::Files), QStringList{"Smith.png"});
}

TEST_F(CustomerPictureScreen, ClearEmptiesPhotoLocAndClosesButLeavesTheFile)
{
    fs::create_directories(imagesFolder());
    bt::writePicture(imagesFolder() / "Smith.png");
    setPhotoLoc(inImages("Smith.png"));
    open();
    QTest::mouseClick(form->clearButton, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->bImageAlloc);
    EXPECT_EQ(form->sImageLoc, QString());
    EXPECT_FALSE(form->picture->isVisible());
    ASSERT_TRUE(customers::storeCustomerPicture(dataFolder(), kSmith, form->sImageLoc));
    EXPECT_EQ(photoLoc(), QString());
    EXPECT_TRUE(fs::exists(imagesFolder() / "Smith.png"));
}

TEST_F(CustomerPictureScreen, APathPhotoLocCannotHoldIsRefusedBeforeAnythingIsCopied)
{
    const QString source = bt::writePicture(folder / "camera" / (std::string(240, 'a') + ".png"));
    open();
    loadTyped(source);
    ASSERT_EQ(prompts->shown.size(), 2u);
    EXPECT_EQ(prompts->shown[0].kind, "beep");
    EXPECT_FALSE(form->bImageAlloc);
    EXPECT_TRUE(QDir(bt::qPath(imagesFolder())).isEmpty());
}

}  // namespace
