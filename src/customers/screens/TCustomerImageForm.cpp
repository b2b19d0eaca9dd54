#include "customers/screens/TCustomerImageForm.h"

#include "core/TextValue.h"
#include "customers/model/CustomerPhotoColumn.h"
#include "customers/model/CustomerRecord.h"
#include "customers/model/CustomerPicture.h"
#include "ui/common/TGetImageFile.h"
#include "data/CustomerTables.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/PictureCache.h"
#include "ui/common/PictureFile.h"
#include "ui/common/PictureScreenLayout.h"
#include "ui/common/Prompts.h"
#include "ui/common/ChildScreen.h"
#include "ui/common/ScreenColours.h"
#include "core/StoredPicturePath.h"
#include "ui/common/WindowPlacement.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brevant::customers {

TCustomerImageForm::TCustomerImageForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::RecordScreen(dataFolder, std::move(settingsFile), parent), sDataPath(core::imagesFolderOf(dataFolder))
{
    setWindowTitle(QStringLiteral("Customer picture"));
    ui::setBackgroundColour(this, ui::kMoneyGreen);

    // The picture keeps its own size; a large one scrolls within the window.
    picture = new QLabel;
    picture->hide();
    frame_ = new QScrollArea(this);
    frame_->setWidget(picture);
    frame_->setAlignment(Qt::AlignCenter);
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->viewport()->setAutoFillBackground(false);
    const ui::PictureScreenButtons buttons = ui::layOutPictureScreen(this, frame_);
    exitButton = buttons.exit;
    loadButton = buttons.load;
    clearButton = buttons.clear;
    resize(560, 480);

    connect(loadButton, &QPushButton::clicked, this, &TCustomerImageForm::LoadClick);
    connect(clearButton, &QPushButton::clicked, this, &TCustomerImageForm::ClearClick);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("customer-picture.md"));
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("CustomerImageForm"));
    ui::guardButtons({{loadButton, core::GuardedAction::EnterCustomers},
                      {clearButton, core::GuardedAction::EnterCustomers}});
    // Each activation after the first (back from the file picker, say) leaves it as it is.
    setSteps({.open = [this] { openAndShowTheStoredPicture(); }});
}

TCustomerImageForm::~TCustomerImageForm() = default;

void TCustomerImageForm::openAndShowTheStoredPicture()
{
    sImageLoc.clear();
    engine::Table& clients = table(data::clients::kTable);
    if (findCustomer(clients, sCliCodeCoy))
        sImageLoc = core::trimmedText(clients, data::clients::PHOTOLOC);
    QDir().mkpath(sDataPath);
    if (sImageLoc.isEmpty()) {
        // The older link file; what it names moves into the customer's record.
        sImageLoc = linkedPicture(sDataPath, sCliCodeCoy);
        if (!sImageLoc.isEmpty())
            bImageAlloc = true;
    }
    if (!sImageLoc.isEmpty())
        showStoredPicture(sImageLoc);
}

void TCustomerImageForm::showStoredPicture(const QString& path)
{
    const QString file = core::findStoredPicture(path, sDataPath);
    const ui::PictureRead read = ui::keptPicture(file);
    if (read.tooLarge)
        ui::refuse(this, ui::pictureTooLargeMessage(file));
    else if (read.image.isNull())
        sayItNeedsReloading(path);
    else
        showPicture(read.image);
}

void TCustomerImageForm::showPicture(const QImage& image)
{
    picture->setPixmap(QPixmap::fromImage(image));
    picture->resize(image.size());
    picture->show();
}

void TCustomerImageForm::sayItNeedsReloading(const QString& path)
{
    ui::refuse(this, QStringLiteral("Could not find the picture  ") + path + QStringLiteral(". You need to reload!"));
}

void TCustomerImageForm::LoadClick()
{
    ui::openChildScreen<ui::TGetImageFile>(new ui::TGetImageFile(this), [this](ui::TGetImageFile& picker) {
        if (picker.bFileSel)
            takeChosenFile(picker.sFileLoc);
    });
}

void TCustomerImageForm::takeChosenFile(const QString& source)
{
    // The picture is read before anything is copied, so that a file that is no picture leaves
    // nothing behind in the images folder.
    const QImage image = ui::readPicture(source);
    if (image.isNull()) {
        sayItNeedsReloading(source);
        return;
    }
    QDir().mkpath(sDataPath);
    const PicturePlacement placement = placePicture(source, sDataPath);
    if (isOpen()) {
        if (const auto refusal = photoLocRefusal(table(data::clients::kTable), placement.target)) {
            ui::refuse(this, *refusal);
            return;
        }
    }
    if (const QString failure = carryOut(placement, source); !failure.isEmpty()) {
        ui::prompts().message(this, ui::Prompts::Kind::Error,
                              QStringLiteral("Could not copy the picture to ") + placement.target + QStringLiteral(": ") + failure);
        return;
    }
    sImageLoc = placement.target;
    bImageAlloc = true;
    showPicture(image);
}

void TCustomerImageForm::ClearClick()
{
    bImageAlloc = true;
    sImageLoc.clear();
    picture->clear();
    picture->hide();
    accept();
}

}  // namespace brevant::customers
