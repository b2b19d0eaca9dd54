// The bookings screen's widgets: the side panel of other screens, the calendar, the buttons and
// legends, the day list and the entry panel, and what each of them does when used.

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/reports/BookingReports.h"
#include "bookings/screens/BookingCellColours.h"
#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/DayListColumns.h"
#include "ui/common/ColourLegend.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::bookings {

void TVRPOSBookingsForm::buildScreen()
{
    auto button = [this](const QString& caption, void (TVRPOSBookingsForm::*slot)()) {
        auto* b = new QPushButton(caption, this);
        if (slot)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    // The side panel of buttons that lead to other screens.
    sidePanel = new QFrame(this);
    static_cast<QFrame*>(sidePanel)->setFrameShape(QFrame::StyledPanel);
    staffProfilesButton = button(QStringLiteral("Staff profiles"), &TVRPOSBookingsForm::StaffProfilesClick);
    reasonItemsButton = button(QStringLiteral("Reason items"), &TVRPOSBookingsForm::ReasonItemsClick);
    reasonsButton = button(QStringLiteral("Reasons"), &TVRPOSBookingsForm::ReasonsClick);
    clearBookingsButton = button(QStringLiteral("Clear bookings"), &TVRPOSBookingsForm::ClearBookingsClick);
    customersButton = button(QStringLiteral("Customers"), &TVRPOSBookingsForm::CustomersClick);
    auto* side = new QVBoxLayout(sidePanel);
    for (auto* b : {staffProfilesButton, reasonItemsButton, reasonsButton, clearBookingsButton, customersButton}) {
        b->setParent(sidePanel);
        b->setMinimumHeight(36);
        side->addWidget(b);
    }
    side->addStretch();

    backButton = button(QStringLiteral("Back"), &TVRPOSBookingsForm::BackClick);
    backButton->setMinimumHeight(36);
    auto* helpLabel = new QLabel(QStringLiteral("F1 - help"), this);

    auto* left = new QVBoxLayout;
    left->addWidget(sidePanel, 1);
    left->addWidget(helpLabel);
    left->addWidget(backButton);

    // The calendar and its year buttons.
    calendar = new QCalendarWidget(this);
    calendar->setGridVisible(true);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    connect(calendar, &QCalendarWidget::selectionChanged, this, &TVRPOSBookingsForm::CalendarClick);
    prevYearButton = button(QStringLiteral("Prev. year"), nullptr);
    nextYearButton = button(QStringLiteral("Next year"), nullptr);
    connect(prevYearButton, &QPushButton::clicked, this, [this] { moveCalendarYear(-1); });
    connect(nextYearButton, &QPushButton::clicked, this, [this] { moveCalendarYear(1); });
    auto* years = new QHBoxLayout;
    years->addWidget(prevYearButton);
    years->addStretch();
    years->addWidget(nextYearButton);
    auto* calendarBox = new QVBoxLayout;
    calendarBox->addWidget(new QLabel(QStringLiteral("Select the booking date"), this));
    calendarBox->addWidget(calendar);
    calendarBox->addLayout(years);

    // The legends of the grid's colours, in a row above the buttons.
    dueTodayLegend = ui::newColourLegend(QStringLiteral("Due today"), kDueTodayColour, this);
    auto* legends = new QHBoxLayout;
    legends->addWidget(ui::newColourLegend(QStringLiteral("  Reminder due  "), kReminderDueColour, this));
    legends->addWidget(ui::newColourLegend(QStringLiteral("  Reminder sent  "), kReminderSentColour, this));
    legends->addWidget(dueTodayLegend);

    // The booking buttons, the reports and the reminders.
    newBookingButton = button(QStringLiteral("New booking"), &TVRPOSBookingsForm::NewBookingClick);
    editButton = button(QStringLiteral("Edit "), &TVRPOSBookingsForm::EditClick);
    deleteButton = button(QStringLiteral("Delete"), &TVRPOSBookingsForm::DeleteClick);
    byDateButton = button(QStringLiteral("Bookings by date"), nullptr);
    byReasonButton = button(QStringLiteral("Bookings by reason"), nullptr);
    byStaffButton = button(QStringLiteral("Bookings by staff"), nullptr);
    connect(byDateButton, &QPushButton::clicked, this, [this] { previewReport(reports::BookingReportKind::ByDate); });
    connect(byReasonButton, &QPushButton::clicked, this, [this] { previewReport(reports::BookingReportKind::ByReason); });
    connect(byStaffButton, &QPushButton::clicked, this, [this] { previewReport(reports::BookingReportKind::ByStaff); });
    checkRemindersButton = button(QStringLiteral("Check reminders"), &TVRPOSBookingsForm::CheckRemindersClick);
    activateRemindersButton = button(QStringLiteral("Activate reminders"), &TVRPOSBookingsForm::ActivateRemindersClick);
    staffReminderButton = button(QStringLiteral("Staff reminder"), &TVRPOSBookingsForm::StaffReminderClick);
    emailReminderButton = button(QStringLiteral("Email reminder"), &TVRPOSBookingsForm::EmailReminderClick);
    auto column = [](std::initializer_list<QPushButton*> buttons) {
        auto* box = new QVBoxLayout;
        for (auto* b : buttons) {
            b->setMinimumHeight(32);
            box->addWidget(b);
        }
        box->addStretch();
        return box;
    };
    auto* buttonColumns = new QHBoxLayout;
    buttonColumns->addLayout(column({newBookingButton, editButton, deleteButton}));
    buttonColumns->addLayout(column({byDateButton, byReasonButton, byStaffButton}));
    buttonColumns->addLayout(column({checkRemindersButton, activateRemindersButton, staffReminderButton, emailReminderButton}));
    auto* actions = new QVBoxLayout;
    actions->addLayout(legends);
    actions->addLayout(buttonColumns);
    auto* top = new QHBoxLayout;
    top->addLayout(calendarBox);
    top->addLayout(actions);
    top->addStretch();

    // The day list.
    grid = ui::newRecordGrid(model_, this);
    grid->horizontalHeader()->setHighlightSections(false);
    ui::paintGridRows(grid, [this](const QModelIndex& cell, bool selected) { return cellColours(cell, selected); });
    // "Phone #", "Booking date" and "Reason" keep their own width; the others share the rest.
    grid->setColumnWidth(DayListColumn::Phone, 120);
    grid->setColumnWidth(DayListColumn::Reason, 200);
    grid->setColumnWidth(DayListColumn::BookingDate,
                         grid->fontMetrics().horizontalAdvance(QStringLiteral("Wed 30 Sep 2026")) + 24);
    ui::fitColumnsOnResize(grid, {200, 150, 150, 0, 100, 0});
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (bTablesOpen && !refreshing_)
            ShowBookingDetails();
    });
    connect(grid, &QTableView::doubleClicked, this, &TVRPOSBookingsForm::GridDoubleClick);

    auto* centre = new QVBoxLayout;
    centre->addLayout(top);
    centre->addWidget(buildSearches());
    centre->addWidget(grid, 1);
    centre->addWidget(new QLabel(QStringLiteral("Double-click the booking to view the notes."), this));

    entryPanel = new BookingEntryPanel(this);
    entryPanel->setFixedWidth(450);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(centre, 1);
    layout->addWidget(entryPanel);
    // The smallest size is the one with the entry panel shown, so that adding or editing never
    // widens the window nor moves it off its stored placement: the grid gives up the room.
    setMinimumSize(layout->minimumSize());
    resize(1340, 700);

}

void TVRPOSBookingsForm::buildEntryEvents()
{
    BookingEntryPanel* p = entryPanel;
    for (QWidget* field : std::initializer_list<QWidget*>{p->reasonCode, p->customerCode, p->name, p->arrival, p->notes,
                                                          p->staffId, p->reminderTime})
        ui::colourWhileFocused(field);
    connect(p->customerCode, &QLineEdit::textChanged, this, &TVRPOSBookingsForm::CheckForClient);
    connect(p->reasonCode, &QLineEdit::textChanged, this, &TVRPOSBookingsForm::CheckForService);
    connect(p->staffId, &QLineEdit::textChanged, this, &TVRPOSBookingsForm::StaffIdChanged);
    connect(p->name, &QLineEdit::editingFinished, this, &TVRPOSBookingsForm::NameLeft);
    connect(p->bookingDate, &QDateEdit::dateChanged, this, &TVRPOSBookingsForm::BookingDateChanged);
    connect(p->reminder, &QCheckBox::clicked, this, &TVRPOSBookingsForm::SetReminderFields);
    connect(p->reasonPicker, &QToolButton::clicked, this, [this] { pickReason(entryPanel->reasonCode); });
    connect(p->customerPicker, &QToolButton::clicked, this, [this] { pickCustomer(entryPanel->customerCode); });
    connect(p->newCustomer, &QPushButton::clicked, this, &TVRPOSBookingsForm::NewCustomerClick);
    connect(p->staffPicker, &QToolButton::clicked, this, [this] { pickStaff(entryPanel->staffId); });
    connect(p->save, &QPushButton::clicked, this, &TVRPOSBookingsForm::SaveClick);
    connect(p->cancel, &QPushButton::clicked, this, &TVRPOSBookingsForm::CancelClick);
}

}  // namespace brevant::bookings
