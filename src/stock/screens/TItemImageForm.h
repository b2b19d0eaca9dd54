#pragma once

// The picture of a stock item: shows the file that the item's IMAGELOC names and lets the user
// try another file, which is only shown. Nothing is copied and nothing is stored: the item
// stays linked to its picture by IMAGELOC whatever is done here. Openers open it as a child
// screen, after setting its caption, `sDataPath` and `sMatCodeCoy`. It opens no table.

#include "ui/common/RecordScreen.h"

#include <QImage>

class QLabel;
class QPushButton;

namespace brevant::stock {

class TItemImageForm : public ui::RecordScreen {
public:
    // `dataFolder`: where a picture path stored on a Windows workstation is looked up (its
    // "images" folder).
    TItemImageForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TItemImageForm() override;

    QString sDataPath;    // in: the picture's full path (IMAGELOC); out: another file's, "" when cleared
    QString sMatCodeCoy;  // in: the item's key, stock code "-" company
    bool bNewImage = false;  // out: another file was loaded, or the picture cleared

    void LoadClick();
    void ClearClick();
    // The picture shown, null when none is.
    QImage shownPicture() const { return shown_; }

    QLabel* picture = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* clearButton = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStoredPicture();
    // Shows the file by its extension; false when it gives no picture.
    bool showFile(const QString& path);
    void showPicture(const QImage& image);
    void fitPicture();

    QString imagesFolder_;
    QImage shown_;
};

}  // namespace brevant::stock
