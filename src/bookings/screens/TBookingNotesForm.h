#pragma once

// The notes viewer: the whole notes of the booking double-clicked in the bookings screen's
// grid, read-only, closed by "Close".

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace brevant::bookings {

class TBookingNotesForm : public QDialog {
public:
    TBookingNotesForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);

    // The notes to show, handed over by the opener before the viewer shows.
    QString sNotes;

    // Shows the notes; run when the viewer is shown. The viewer opens no tables, so it has no
    // life cycle, and later activations (back from another window) leave the reader's place.
    void FormActivate();

    QPlainTextEdit* notes = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace brevant::bookings
