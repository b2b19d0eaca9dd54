// The picture file picker, worked through its widgets: the drive box and the folder list open
// folders, the file list shows the folder's pictures (*.png, *.jpg, *.bmp in any letter case)
// and previews the one clicked by the extension rule, "Browse" takes a file from the standard
// dialog, and "Confirm" and "Cancel" give the result.

#include "ui/common/TGetImageFile.h"
#include "support/PictureFiles.h"
#include "support/PromptRecorder.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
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

QStringList itemsOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Clicks the list's row that reads `text`, as the user does.
void clickItem(QListWidget* list, const QString& text, bool twice = false)
{
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list->scrollToItem(found[0]);
    const QPoint at = list->visualItemRect(found[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

class FilePicker : public ::testing::Test {
protected:
    FilePicker()
    {
        fs::create_directories(folder / "photos" / "Holiday");
        fs::create_directories(folder / "photos" / "archive");
        for (const char* name : {"Ann.jpg", "Bob.PNG", "Carol.bmp", "Dan.Jpg", "Eve.jpeg", "Fay.gif"})
            bt::writePicture(folder / "photos" / name);
        bt::writeFile(folder / "photos" / "notes.txt", "not a picture");
        bt::writePicture(folder / "photos" / "Holiday" / "Beach.png");
        picker.show();
        picker.showFolder(photos());
    }
    QString photos() const { return bt::qPath(folder / "photos"); }

    bt::TempFolder folder;
    bt::ScopedPromptRecorder prompts;
    ui::TGetImageFile picker;
};

TEST_F(FilePicker, ShowsItsCaptionsAndButtonsAndAFixedWindowWithoutCaptionButtons)
{
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Finding customer photo file"));
    EXPECT_EQ(picker.confirmButton->text(), QStringLiteral("Confirm"));
    EXPECT_EQ(picker.cancelButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(picker.browseButton->text(), QStringLiteral("Browse"));
    EXPECT_TRUE(picker.confirmButton->isDefault());
    QStringList captions;
    for (auto* label : picker.findChildren<QLabel*>())
        captions << label->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("File to Import is :")));
    EXPECT_EQ(picker.minimumSize(), picker.maximumSize());
    EXPECT_FALSE(picker.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
}

TEST_F(FilePicker, ListsTheFoldersPicturesInAnyLetterCaseAndItsFolders)
{
    EXPECT_EQ(itemsOf(picker.fileList), (QStringList{"Ann.jpg", "Bob.PNG", "Carol.bmp", "Dan.Jpg"}));
    EXPECT_EQ(itemsOf(picker.folderList), (QStringList{"..", "archive", "Holiday"}));
    EXPECT_EQ(picker.pathField->text(), photos());
}

TEST_F(FilePicker, OpeningAFolderFillsThePathAndTheFileListAndDotDotGoesBack)
{
    clickItem(picker.folderList, "Holiday", true);
    EXPECT_EQ(picker.pathField->text(), bt::qPath(folder / "photos" / "Holiday"));
    EXPECT_EQ(itemsOf(picker.fileList), QStringList{"Beach.png"});
    EXPECT_EQ(itemsOf(picker.folderList), QStringList{".."});
    clickItem(picker.folderList, "..", true);
    EXPECT_EQ(picker.currentFolder(), photos());
}

TEST_F(FilePicker, TheDriveBoxOpensTheChosenPlace)
{
    const int root = picker.driveBox->findData(QStringLiteral("/"));
    ASSERT_GE(root, 0);
    picker.driveBox->setFocus();
    picker.driveBox->setCurrentIndex(root);
    emit picker.driveBox->activated(root);
    EXPECT_EQ(picker.currentFolder(), QStringLiteral("/"));
    EXPECT_FALSE(itemsOf(picker.folderList).contains(QStringLiteral("..")));
    EXPECT_TRUE(itemsOf(picker.folderList).contains(QStringLiteral("tmp")));
}

TEST_F(FilePicker, AClickedFileFillsThePathAndIsPreviewedOnlyWhenItsExtensionIsWrittenAsTheSeriesDoes)
{
    const struct {
        const char* name;
        bool previewed;
    } cases[] = {{"Ann.jpg", true}, {"Bob.PNG", true}, {"Carol.bmp", true}, {"Dan.Jpg", false}};
    for (const auto& c : cases) {
        clickItem(picker.fileList, c.name);
        EXPECT_EQ(picker.pathField->text(), bt::qPath(folder / "photos" / c.name));
        EXPECT_EQ(!picker.preview->pixmap().isNull(), c.previewed) << c.name;
    }
}

TEST_F(FilePicker, ABrokenPictureIsListedWithAnEmptyPreviewAndNoMessage)
{
    bt::writeFile(folder / "photos" / "Broken.jpg", "not a jpeg");
    picker.showFolder(photos());
    clickItem(picker.fileList, "Ann.jpg");
    clickItem(picker.fileList, "Broken.jpg");
    EXPECT_TRUE(picker.preview->pixmap().isNull());
    EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(FilePicker, ConfirmGivesTheTrimmedPathAndTheFilesName)
{
    clickItem(picker.fileList, "Carol.bmp");
    picker.pathField->setText(QStringLiteral("  ") + picker.pathField->text() + QStringLiteral("  "));
    QTest::mouseClick(picker.confirmButton, Qt::LeftButton);
    EXPECT_TRUE(picker.bFileSel);
    EXPECT_EQ(picker.sFileLoc, bt::qPath(folder / "photos" / "Carol.bmp"));
    EXPECT_EQ(picker.sFile, QStringLiteral("Carol.bmp"));
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(FilePicker, ConfirmWithAnEmptyPathWarnsAndClosesWithNothingChosen)
{
    picker.pathField->setText(QStringLiteral("   "));
    QTest::mouseClick(picker.confirmButton, Qt::LeftButton);
    EXPECT_FALSE(picker.bFileSel);
    ASSERT_EQ(prompts->shown.size(), 1u);
    EXPECT_EQ(prompts->shown[0].kind, "warning");
    EXPECT_EQ(prompts->shown[0].text, "No file selected.");
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(FilePicker, CancelClosesWithNothingChosen)
{
    clickItem(picker.fileList, "Ann.jpg");
    QTest::mouseClick(picker.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(picker.bFileSel);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
}

TEST_F(FilePicker, BrowseOffersThePictureFiltersAndPutsTheChosenFileAsItIsNamed)
{
    QTest::mouseClick(picker.browseButton, Qt::LeftButton);
    auto* dialog = picker.findChild<QFileDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{"PNG files (*.png *.PNG)", "Jpeg files(*.jpg *.JPG)", "Bit map files(*.bmp *.BMP)"}));
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    const QString chosen = bt::qPath(folder / "photos" / "Holiday" / "Beach.png");
    dialog->selectFile(chosen);
    // "Open", as the user presses it.
    QMetaObject::invokeMethod(dialog, "accept");
    // Letter case is part of a name here, so the path is not lower-cased.
    EXPECT_EQ(picker.pathField->text(), chosen);
    EXPECT_FALSE(picker.preview->pixmap().isNull());
}

}  // namespace
