#include "stock/screens/TItemImageForm.h"

#include "core/PictureExtension.h"
#include "ui/common/TGetImageFile.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/PictureCache.h"
#include "ui/common/PictureFile.h"
#include "ui/common/PictureScreenLayout.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenColours.h"
#include "core/StoredPicturePath.h"
#include "ui/common/WindowPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::stock {

namespace {

QString needsReloading(const QString& path)
{
    return QStringLiteral("Could not find picture  ") + path + QStringLiteral(".") + QStringLiteral(" ") +
           QStringLiteral("You need to reload!");
}

}  // namespace

TItemImageForm::TItemImageForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(dataFolder, std::move(settingsFile), parent), imagesFolder_(core::imagesFolderOf(dataFolder))
{
    setWindowTitle(QStringLiteral("Picture of stock item:  "));
    ui::setBackgroundColour(this, ui::kWheat);

    picture = new QLabel(this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setMinimumSize(1, 1);
    const ui::PictureScreenButtons buttons = ui::layOutPictureScreen(this, picture);
    exitButton = buttons.exit;
    loadButton = buttons.load;
    clearButton = buttons.clear;
    resize(520, 460);

    connect(loadButton, &QPushButton::clicked, this, &TItemImageForm::LoadClick);
    connect(clearButton, &QPushButton::clicked, this, &TItemImageForm::ClearClick);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("stock-item-picture.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("ItemImageForm"));
    // No tables: the life cycle only shows the stored picture on the first activation.
    setSteps({.open = [this] { showStoredPicture(); }});
}

TItemImageForm::~TItemImageForm() = default;

void TItemImageForm::showStoredPicture()
{
    if (sDataPath.isEmpty())
        return;
    // A path stored on a Windows workstation is found by its name in the images folder.
    if (!showFile(core::findStoredPicture(sDataPath, imagesFolder_)))
        ui::refuse(this, needsReloading(sDataPath), 2);
}

bool TItemImageForm::showFile(const QString& path)
{
    const ui::PictureRead read = ui::keptPicture(path, {}, true);
    if (read.tooLarge) {
        ui::refuse(this, ui::pictureTooLargeMessage(path));
        showPicture({});
        return true;  // said already
    }
    showPicture(read.image);
    return !read.image.isNull();
}

void TItemImageForm::showPicture(const QImage& image)
{
    shown_ = image;
    picture->setVisible(!image.isNull());
    fitPicture();
}

void TItemImageForm::fitPicture()
{
    if (shown_.isNull()) {
        picture->clear();
        return;
    }
    picture->setPixmap(QPixmap::fromImage(
        shown_.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TItemImageForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPicture();
}

void TItemImageForm::LoadClick()
{
    auto* picker = new ui::TGetImageFile(this);
    picker->setWindowTitle(QStringLiteral("Load stock item picture."));
    childScreens().open<ui::TGetImageFile>(picker, [this](ui::TGetImageFile& closed) {
        if (!closed.bFileSel)
            return;
        const QString chosen = closed.sFileLoc;
        // A picture file that cannot be read changes nothing; a file of another extension is
        // shown as no picture, as the picker's preview showed it.
        const QImage image = ui::readPictureByExtension(chosen);
        if (image.isNull() && !core::pictureFormatWrittenInOneCase(chosen).isEmpty()) {
            ui::refuse(this, needsReloading(chosen), 2);
            return;
        }
        showPicture(image);
        sDataPath = chosen;
        bNewImage = true;
    });
}

void TItemImageForm::ClearClick()
{
    sDataPath.clear();
    bNewImage = true;
    showPicture({});
}

}  // namespace brevant::stock
