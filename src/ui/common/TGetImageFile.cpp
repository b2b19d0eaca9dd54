#include "ui/common/TGetImageFile.h"

#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/PictureFile.h"
#include "ui/common/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace brevant::ui {

namespace {

const QStringList kPictureFiles = {QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")};
// The dialog's filters; on this system names are case-sensitive, so each lists both spellings.
const QString kBrowseFilters = QStringLiteral(
    "PNG files (*.png *.PNG);;Jpeg files(*.jpg *.JPG);;Bit map files(*.bmp *.BMP)");
constexpr int kPreviewSide = 220;
const QString kParentFolder = QStringLiteral("..");

}  // namespace

TGetImageFile::TGetImageFile(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Finding customer photo file"));
    // A title and nothing else: it is left by "Confirm" or "Cancel".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    driveBox = new QComboBox(this);
    folderList = new QListWidget(this);
    fileList = new QListWidget(this);
    pathField = new QLineEdit(this);
    ui::colourWhileFocused(pathField);
    preview = new QLabel(this);
    preview->setFixedSize(kPreviewSide, kPreviewSide);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    browseButton = new QPushButton(QStringLiteral("Browse"), this);
    confirmButton = new QPushButton(QStringLiteral("Confirm"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    browseButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    confirmButton->setDefault(true);

    auto* lists = new QGridLayout;
    lists->addWidget(ui::newCaption(QStringLiteral("Drive :"), driveBox, this), 0, 0);
    lists->addWidget(driveBox, 1, 0);
    lists->addWidget(ui::newCaption(QStringLiteral("Folders :"), folderList, this), 2, 0);
    lists->addWidget(folderList, 3, 0);
    lists->addWidget(ui::newCaption(QStringLiteral("Picture files :"), fileList, this), 2, 1);
    lists->addWidget(fileList, 3, 1);
    lists->addWidget(preview, 3, 2, Qt::AlignTop);
    lists->addWidget(browseButton, 1, 2);
    auto* path = new QHBoxLayout;
    path->addWidget(ui::newCaption(QStringLiteral("File to Import is :"), pathField, this));
    path->addWidget(pathField, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirmButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(path);
    layout->addLayout(buttons);

    fillDriveBox();
    connect(driveBox, &QComboBox::activated, this, [this](int index) { showFolder(driveBox->itemData(index).toString()); });
    connect(folderList, &QListWidget::itemActivated, this, &TGetImageFile::folderActivated);
    connect(fileList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) { fileChosen(item); });
    connect(browseButton, &QPushButton::clicked, this, &TGetImageFile::BrowseClick);
    connect(confirmButton, &QPushButton::clicked, this, &TGetImageFile::ConfirmClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("picture-file.md"));
    setFixedSize(720, 420);

    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    showFolder(QFileInfo(pictures).isDir() ? pictures : QDir::homePath());
}

void TGetImageFile::fillDriveBox()
{
    // The places a user starts from: the home folder, the root and every mounted volume.
    driveBox->addItem(QDir::homePath(), QDir::homePath());
    driveBox->addItem(QDir::rootPath(), QDir::rootPath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && driveBox->findData(volume.rootPath()) < 0)
            driveBox->addItem(volume.displayName() == volume.rootPath()
                                  ? volume.rootPath()
                                  : volume.rootPath() + QStringLiteral("  (") + volume.displayName() + QLatin1Char(')'),
                              volume.rootPath());
    }
}

void TGetImageFile::showFolder(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    folder_ = QDir::toNativeSeparators(dir.absolutePath());
    folderList->clear();
    if (!dir.isRoot())
        folderList->addItem(kParentFolder);
    folderList->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    fileList->clear();
    // Names match the patterns in any letter case, as the series' Windows workstations list them.
    fileList->addItems(dir.entryList(kPictureFiles, QDir::Files, QDir::Name | QDir::IgnoreCase));
    pathField->setText(folder_);
    preview->clear();
}

void TGetImageFile::folderActivated(QListWidgetItem* item)
{
    if (!item)
        return;
    QDir dir(folder_);
    if (item->text() == kParentFolder ? dir.cdUp() : dir.cd(item->text()))
        showFolder(dir.absolutePath());
}

void TGetImageFile::fileChosen(QListWidgetItem* item)
{
    if (item)
        choosePath(QDir::toNativeSeparators(QDir(folder_).filePath(item->text())));
}

void TGetImageFile::choosePath(const QString& path)
{
    pathField->setText(path);
    const QImage picture = ui::readPictureByExtension(path);
    if (picture.isNull())
        preview->clear();
    else
        preview->setPixmap(QPixmap::fromImage(picture.scaled(preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TGetImageFile::BrowseClick()
{
    auto* dialog = new QFileDialog(this, windowTitle(), folder_, kBrowseFilters);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The path is kept as the dialog gives it: on this system letter case is part of a name.
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& file) { choosePath(QDir::toNativeSeparators(file)); });
    dialog->open();
}

void TGetImageFile::ConfirmClick()
{
    const QString path = pathField->text().trimmed();
    if (path.isEmpty()) {
        bFileSel = false;
        ui::prompts().message(this, ui::Prompts::Kind::Warning, QStringLiteral("No file selected."));
    } else {
        sFileLoc = path;
        sFile = QFileInfo(path).fileName();
        bFileSel = true;
    }
    accept();
}

}  // namespace brevant::ui
