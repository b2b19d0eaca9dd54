#include "bookings/screens/TBookingNotesForm.h"

#include "ui/common/CentredWindow.h"
#include "ui/common/HelpTopic.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace brevant::bookings {

TBookingNotesForm::TBookingNotesForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent,
                   Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("View bookings notes"));
    notes = new QPlainTextEdit(this);
    notes->setReadOnly(true);
    notes->setAccessibleName(QStringLiteral("Notes"));
    notes->setTabChangesFocus(true);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notes, 1);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    resize(440, 300);
    ui::attachHelpTopic(this, QStringLiteral("booking-notes.md"));
    ui::keepCentredOnParent(this);
    setSteps({.open = [this] { notes->setPlainText(sNotes); }});
}

void TBookingNotesForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())  // not when it comes back from being minimised
        FormActivate();
}

}  // namespace brevant::bookings
