#include "bookings/screens/TBookingsReminderForm.h"

#include "ui/common/CentredWindow.h"
#include "ui/common/HelpTopic.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::bookings {

TBookingsReminderForm::TBookingsReminderForm(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Reminder"));
    nameAndNotes = new QLabel(text, this);
    nameAndNotes->setWordWrap(true);
    nameAndNotes->setTextFormat(Qt::PlainText);
    nameAndNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = nameAndNotes->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    nameAndNotes->setFont(font);
    closeButton = new QPushButton(QStringLiteral("Close"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(nameAndNotes, 1);
    layout->addWidget(closeButton, 0, Qt::AlignHCenter);
    resize(420, 220);
    ui::attachHelpTopic(this, QStringLiteral("reminders.md"));
    ui::keepCentredOnParent(this);
}

}  // namespace brevant::bookings
