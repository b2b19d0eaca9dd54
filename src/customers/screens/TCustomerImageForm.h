#pragma once

// The customer's picture: shows it, loads another (kept as a copy in the images folder) or
// clears it. The screen only reads the customer's row; its opener stores `sImageLoc` into the
// customer's PHOTOLOC (storeCustomerPicture) when `bImageAlloc` is set. Openers open it over
// themselves and read the results when it finishes.

#include "ui/common/RecordScreen.h"

#include <QImage>

class QLabel;
class QPushButton;
class QScrollArea;

namespace brevant::customers {

class TCustomerImageForm : public ui::RecordScreen {
public:
    TCustomerImageForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TCustomerImageForm() override;

    QString sDataPath;      // the images folder; the data folder's "images" unless the opener sets another
    QString sCliCodeCoy;    // the customer's key CLIENTCOY, set by the opener
    bool bImageAlloc = false;  // the customer's stored picture path is to become `sImageLoc`
    QString sImageLoc;         // the picture's full path, "" for none

    void LoadClick();
    void ClearClick();

    QLabel* picture = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* clearButton = nullptr;

private:
    void openAndShowTheStoredPicture();
    // Shows the picture that `path` stands for, or says that it needs reloading.
    void showStoredPicture(const QString& path);
    void showPicture(const QImage& image);
    void sayItNeedsReloading(const QString& path);
    // What "Load" does with the file the picker confirmed.
    void takeChosenFile(const QString& source);

    QScrollArea* frame_ = nullptr;
};

}  // namespace brevant::customers
