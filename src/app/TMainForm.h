#pragma once

// The main window: a small launcher that connects to the data folder, takes the current
// company from the first control record, and offers "Open bookings", "Settings" and "Close".

#include "engine/Table.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;

namespace brevant::app {

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // `demo` marks the demo data folder, which the window says it works on.
    TMainForm(const QString& dataFolder, bool demo, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The current company code, handed to the bookings screen.
    int iCoyCode = 0;
    // The settings file the screens keep their placement in.
    QString settingsFile;

    QPushButton* openBookingsButton() const { return openBookings_; }
    QPushButton* settingsButton() const { return settings_; }
    QPushButton* closeButton() const { return close_; }
    QLabel* statusLabel() const { return status_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void AdvSmoothButton1Click();  // "Open bookings"
    void AdvSmoothButton2Click();  // "Close"
    void SettingsClick();

private:
    // Runs when the window is shown and whenever it becomes active: connect, open the control
    // table, read the company. A window that is shown but never activated (no window manager,
    // or another window has the focus) still knows its company.
    void FormActivate();
    // Reads the company again; true when there is one. A failure of the engine is shown once
    // until it changes (its message box activates the window again), or always when
    // `alwaysReport` (the user asked for the bookings screen).
    bool readCompany(bool alwaysReport);
    void FormClose();

    QString dataFolder_;
    QString lastProblem_;
    std::unique_ptr<engine::Table> CntrlTable;
    QPushButton* openBookings_ = nullptr;
    QPushButton* settings_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace brevant::app
