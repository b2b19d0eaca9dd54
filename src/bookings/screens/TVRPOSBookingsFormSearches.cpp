// The bookings screen's searches above the grid: by name within the day, and the lists by
// reason and by staff id.

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/screens/BookingEntryPanel.h"
#include "core/TextValue.h"
#include "engine/EngineError.h"
#include "services/model/ServiceLookup.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/Prompts.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::bookings {

QWidget* TVRPOSBookingsForm::buildSearches()
{
    // Two lines, so that the captions never run into each other on a small screen.
    auto* box = new QWidget(this);
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(0, 0, 0, 0);
    auto* first = new QHBoxLayout;
    auto* second = new QHBoxLayout;
    lines->addLayout(first);
    lines->addLayout(second);
    auto field = [&](QHBoxLayout* line, const QString& caption, int width) {
        auto* label = new QLabel(caption, box);
        auto* edit = new QLineEdit(box);
        edit->setFixedWidth(width);
        label->setBuddy(edit);
        ui::colourWhileFocused(edit);
        line->addWidget(label);
        line->addWidget(edit);
        return edit;
    };
    auto picker = [&](QHBoxLayout* line) {
        auto* button = new QToolButton(box);
        button->setText(QStringLiteral("..."));
        line->addWidget(button);
        return button;
    };
    // A looked-up name or description is cut at the edge rather than widening the screen.
    auto description = [&](QHBoxLayout* line) {
        auto* label = new QLabel(box);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(140);
        line->addWidget(label, 1);
        return label;
    };
    nameSearch = field(first, QStringLiteral("Search by name :"), 160);
    first->addSpacing(12);
    staffSearch = field(first, QStringLiteral("List by staff id :"), 70);
    staffSearch->setMaxLength(25);
    staffSearchPicker = picker(first);
    staffSearchLabel = description(first);
    reasonSearch = field(second, QStringLiteral("List by reason :"), 110);
    reasonSearch->setMaxLength(30);
    reasonSearchPicker = picker(second);
    reasonSearchLabel = description(second);
    connect(reasonSearchPicker, &QToolButton::clicked, this, [this] { pickReason(reasonSearch); });
    connect(staffSearchPicker, &QToolButton::clicked, this, [this] { pickStaff(staffSearch); });
    connect(nameSearch, &QLineEdit::textChanged, this, &TVRPOSBookingsForm::NameSearchChanged);
    connect(reasonSearch, &QLineEdit::textChanged, this, &TVRPOSBookingsForm::ReasonSearchChanged);
    connect(staffSearch, &QLineEdit::textChanged, this, &TVRPOSBookingsForm::StaffSearchChanged);
    return box;
}

void TVRPOSBookingsForm::wholeDayAgain()
{
    RefreshDayList(DayList::Mode::Plain);
    ShowBookingDetails();
}

void TVRPOSBookingsForm::showListedOrWholeDay(int row)
{
    if (row < 0) {
        RefreshDayList(DayList::Mode::Plain);
        InitFields();
        return;
    }
    fillGrid(row);
    ShowBookingDetails();
}

void TVRPOSBookingsForm::NameSearchChanged()
{
    if (!bTablesOpen)
        return;
    if (nameSearch->text().trimmed().isEmpty()) {
        wholeDayAgain();
        return;
    }
    try {
        // An empty result leaves the grid empty.
        const int row = dayList_->searchByName(calendar->selectedDate(), nameSearch->text());
        fillGrid(row);
        if (row >= 0)
            ShowBookingDetails();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TVRPOSBookingsForm::ReasonSearchChanged()
{
    if (!bTablesOpen)
        return;
    const QString code = reasonSearch->text();
    if (code.isEmpty()) {
        reasonSearchLabel->clear();
        wholeDayAgain();
        return;
    }
    try {
        // Only a code that is not found needs to know whether the company has services at all.
        if (const auto found = services::findService(*connection_, iCoyCode, code))
            reasonSearchLabel->setText(found->description);
        else if (services::hasServices(*connection_, iCoyCode))
            reasonSearchLabel->setText(QStringLiteral("This code is not an exact match."));
        else
            reasonSearchLabel->clear();
        showListedOrWholeDay(dayList_->listByReason(calendar->selectedDate(), code));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TVRPOSBookingsForm::StaffSearchChanged()
{
    if (!bTablesOpen)
        return;
    const QString id = staffSearch->text();
    if (id.isEmpty()) {
        staffSearchLabel->clear();
        wholeDayAgain();
        return;
    }
    if (!hasUsers_) {
        staffSearchLabel->clear();
    } else {
        const QString name = staffName(id.trimmed());
        staffSearchLabel->setText(name.isEmpty() ? QStringLiteral("Staff id not found.") : name);
    }
    try {
        showListedOrWholeDay(dayList_->listByStaff(calendar->selectedDate(), id));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

}  // namespace brevant::bookings
