#pragma once

// The picture file picker: a place (the home folder, the file system's root or a mounted
// volume), its folders and the picture files of the folder opened (*.png, *.jpg, *.bmp in any
// letter case), with a preview of the file chosen; or "Browse" for the standard file dialog.
// Openers show it window-modal with open() and read `bFileSel`, `sFileLoc` and `sFile` when it
// finishes; an opener may set another caption.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace brevant::ui {

class TGetImageFile : public QDialog {
public:
    explicit TGetImageFile(QWidget* parent = nullptr);

    bool bFileSel = false;  // a file was confirmed
    QString sFileLoc;       // its full path as the path field shows it, trimmed
    QString sFile;          // its name without the folder

    // Opens `folder` in the folder and file lists, as choosing it there does.
    void showFolder(const QString& folder);
    // The folder the lists show.
    QString currentFolder() const { return folder_; }

    void ConfirmClick();
    void BrowseClick();

    QComboBox* driveBox = nullptr;
    QListWidget* folderList = nullptr;
    QListWidget* fileList = nullptr;
    QLineEdit* pathField = nullptr;
    QLabel* preview = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* confirmButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    void fillDriveBox();
    void folderActivated(QListWidgetItem* item);
    void fileChosen(QListWidgetItem* item);
    // Shows `path` in the path field and previews it.
    void choosePath(const QString& path);

    QString folder_;
};

}  // namespace brevant::ui
