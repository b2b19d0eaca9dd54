#include "bookings/screens/TClearBookingsForm.h"

#include "bookings/model/BookingClearing.h"
#include "core/Clock.h"
#include "data/BookingTables.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CentredWindow.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/LongDatePicker.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ShowResult.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevant::bookings {

TClearBookingsForm::TClearBookingsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(QStringLiteral("Clear previous bookings prior to selected date."));
    ui::setBackgroundColour(this, QColor(240, 255, 255));
    upTo = ui::newLongDatePicker(this);
    clearButton = new QPushButton(QStringLiteral("Clear"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    for (QPushButton* button : {clearButton, cancelButton})
        button->setAutoDefault(false);
    connect(clearButton, &QPushButton::clicked, this, &TClearBookingsForm::ClearClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(clearButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui::newCaption(kClearUpToField + QStringLiteral(" :"), upTo, this));
    layout->addWidget(upTo);
    layout->addLayout(buttons);
    resize(420, 140);
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("clear-bookings.md"));
    ui::keepCentredOnParent(this);
    ui::guardButtons({{clearButton, core::GuardedAction::ClearBookings}});
    // Without the bookings there is nothing to clear: the life cycle says why and closes.
    setSteps({.open = [this] { openOnYesterday(); }});
}

TClearBookingsForm::~TClearBookingsForm() = default;

void TClearBookingsForm::openOnYesterday()
{
    // Only the first activation: a later one (after the question) keeps the chosen day.
    setWindowTitle(QStringLiteral("Clear previous bookings prior to selected date."));
    upTo->setDate(core::now().addDays(-1).date());
    table(data::vrbooking::kTable);
}

void TClearBookingsForm::ClearClick()
{
    const auto field = [this](ClearingField) -> QWidget* { return upTo; };
    // A day that may not be cleared is refused before anything is asked.
    if (const auto refusal = checkClearingDay(upTo->date(), core::today())) {
        ui::showResult<ClearingField>(this, *refusal, field);
        return;
    }
    if (!ui::prompts().question(this, QStringLiteral("Confirm you wish to delete these bookings.")))
        return;
    if (ui::showResult<ClearingField>(this, clearBookings(folder(), iCoyCode, upTo->date(), core::today()), field))
        accept();
}

}  // namespace brevant::bookings
