#pragma once

// The notes viewer: the whole notes of the booking double-clicked in the bookings screen's
// grid, read-only, closed by "Close".

#include "ui/common/RecordScreen.h"

class QPlainTextEdit;
class QPushButton;

namespace brevant::bookings {

class TBookingNotesForm : public ui::RecordScreen {
public:
    TBookingNotesForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);

    // The notes to show, handed over by the opener before the viewer shows.
    QString sNotes;

    // The viewer opens no tables: its opening shows the notes, when it is first shown; later
    // activations (back from another window) leave the reader's place.
    QPlainTextEdit* notes = nullptr;
    QPushButton* closeButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace brevant::bookings
