#pragma once

// The settings screen, opened from the main window by a system administrator: the data folder,
// the mail servers with a test message, the certificate authority file, the report and label
// printers and the password codes. It shows the settings read only until "Edit", and "Save"
// writes the changed ones (see ProgramSettings). Settings the program reads at start take effect
// at its next start.

#include "app/ProgramSettings.h"
#include "ui/common/EditMode.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace brevant::ui {
class ScreenLifeCycle;
}

namespace brevant::app {

class TSettingsForm : public QDialog {
    Q_OBJECT

public:
    TSettingsForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TSettingsForm() override;

    int iCoyCode = 0;  // the company whose report printer is shown; set by the opener
    ui::EditMode mode;

    void EditClick();
    void SaveClick();
    void CancelClick();
    void SendTestClick();

    // What the fields show, as settings.
    ProgramSettings shownSettings() const;

    QLineEdit* dataFolderEdit = nullptr;
    QPushButton* dataFolderButton = nullptr;
    QPlainTextEdit* mailServersEdit = nullptr;
    QLineEdit* caFileEdit = nullptr;
    QPushButton* caFileButton = nullptr;
    QComboBox* reportPrinterList = nullptr;
    QLabel* reportPrinterNote = nullptr;
    QComboBox* labelPrinterList = nullptr;
    QLineEdit* passwordCodesEdit = nullptr;
    QLineEdit* testToEdit = nullptr;
    QLineEdit* testFromEdit = nullptr;
    QLineEdit* testUserEdit = nullptr;
    QLineEdit* testPasswordEdit = nullptr;
    QPushButton* sendTestButton = nullptr;
    QLabel* testAnswer = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    void done(int result) override;

private:
    void buildScreen();
    void readAndShow();
    void showSettings(const ProgramSettings& settings);
    void showMode();
    SettingsPlace place() const;

    QString dataFolder_;
    QString settingsFile_;
    ProgramSettings stored_;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
};

}  // namespace brevant::app
