#pragma once

// The customer's picture: shows it, loads another (kept as a copy in the images folder) or
// clears it. The screen only reads the customer's row; its opener stores `sImageLoc` into the
// customer's PHOTOLOC (storeCustomerPicture) when `bImageAlloc` is set. Openers show it
// window-modal with open() and read the results when it finishes.

#include "engine/Table.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QLabel;
class QPushButton;
class QScrollArea;

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::customers {

class TCustomerImageForm : public QDialog {
public:
    TCustomerImageForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TCustomerImageForm() override;

    int iCoyCode = 0;       // set by the opener
    QString sDataPath;      // the images folder; the data folder's "images" unless the opener sets another
    QString sCliCodeCoy;    // the customer's key CLIENTCOY, set by the opener
    bool bImageAlloc = false;  // the customer's stored picture path is to become `sImageLoc`
    QString sImageLoc;         // the picture's full path, "" for none

    void FormActivate();
    void LoadClick();
    void ClearClick();

    QLabel* picture = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* clearButton = nullptr;

protected:
    void done(int result) override;

private:
    void openAndShowTheStoredPicture();
    void closeTables();
    // Shows the picture that `path` stands for, or says that it needs reloading.
    void showStoredPicture(const QString& path);
    void showPicture(const QImage& image);
    void sayItNeedsReloading(const QString& path);
    // What "Load" does with the file the picker confirmed.
    void takeChosenFile(const QString& source);

    QString dataFolder_;
    std::unique_ptr<engine::Table> ClientsTable;
    QScrollArea* frame_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::customers
