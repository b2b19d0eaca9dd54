#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/screens/BookingCellColours.h"
#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/screens/BookingRepeatFields.h"
#include "bookings/model/BookingLookup.h"
#include "bookings/model/BookingSave.h"
#include "bookings/screens/DayListColumns.h"
#include "customers/model/CustomerLookup.h"
#include "customers/model/CustomerScreenRequests.h"
#include "email/model/EmailScreenRequest.h"
#include "data/FolderSides.h"
#include "ui/common/QueryListModel.h"
#include "bookings/model/ReminderDue.h"
#include "bookings/model/ReminderMail.h"
#include "bookings/reports/ReportPrinterChoice.h"
#include "bookings/screens/TBookingsReminderForm.h"
#include "core/TimeText.h"
#include "services/model/ServiceLookup.h"
#include "services/model/ServiceScreenRequests.h"
#include "staff/model/StaffLookup.h"
#include "staff/model/StaffScreenRequests.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/ServiceTables.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "bookings/reports/BookingReports.h"
#include "reports/PreviewGuard.h"
#include "reports/PrinterList.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "core/DateValue.h"
#include "core/Clock.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/Doors.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/ShowResult.h"
#include "core/TextValue.h"
#include "ui/common/WindowPlacement.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace brevant::bookings {

TVRPOSBookingsForm::TVRPOSBookingsForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Maintain customer bookings."));
    Timer1 = new QTimer(this);
    Timer1->setInterval(kReminderIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TVRPOSBookingsForm::Timer1Timer);
    // Every screen opened over this one holds the reminders off until it closes; adding or
    // editing meanwhile keeps them off until "Save" or "Cancel".
    children_.setWhileOpen([this] { Timer1->stop(); },
                           [this] {
                               if (bBrowsing)
                                   startReminderTimer();
                           });
    model_ = new ui::QueryListModel(dayListColumns(lookups_), this);
    buildScreen();
    buildEntryEvents();
    using Action = core::GuardedAction;
    ui::guardButtons({{staffProfilesButton, Action::OpenStaffProfiles},
                      {reasonItemsButton, Action::OpenServiceMenus},
                      {reasonsButton, Action::OpenServices},
                      {clearBookingsButton, Action::ClearBookings},
                      {newBookingButton, Action::EnterBookings},
                      {editButton, Action::EnterBookings},
                      {deleteButton, Action::EnterBookings},
                      {staffReminderButton, Action::SendEmail},
                      {emailReminderButton, Action::SendEmail},
                      {entryPanel->newCustomer, Action::EnterCustomers},
                      {entryPanel->repeat->repeatBox, Action::EnterBookings}});
    // The other subsystems' screens, reached through their doors.
    ui::offerThroughDoor<services::ServicePick>({entryPanel->reasonPicker, reasonSearchPicker});
    ui::offerThroughDoor<customers::CustomerPick>({entryPanel->customerPicker});
    ui::offerThroughDoor<customers::NewCustomerScreenRequest>({entryPanel->newCustomer});
    ui::offerThroughDoor<customers::CustomerScreenRequest>({customersButton});
    ui::offerThroughDoor<staff::StaffPick>({entryPanel->staffPicker, staffSearchPicker});
    ui::offerThroughDoor<staff::SecurityScreenRequest>({staffProfilesButton});
    ui::offerThroughDoor<services::ServicesScreenRequest>({reasonsButton});
    ui::offerThroughDoor<services::ServiceMenuScreenRequest>({reasonItemsButton});
    ui::offerThroughDoor<email::EmailScreenRequest>({staffReminderButton, emailReminderButton});
    ui::nameGrid(grid, QStringLiteral("Bookings of the day"));
    calendar->setAccessibleName(QStringLiteral("Select the booking date"));
    reasonSearchPicker->setAccessibleName(QStringLiteral("Pick a reason to list"));
    staffSearchPicker->setAccessibleName(QStringLiteral("Pick a staff member to list"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("bookings-screen.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("VRPOSBookingsForm"));
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndShowTheDay(); },
                                                .close =
                                                    [this] {
                                                        Timer1->stop();
                                                        closeTables();
                                                        bTablesOpen = false;
                                                    },
                                                .refuseClose = [this]() -> std::optional<ui::ScreenLifeCycle::Refusal> {
                                                    if (mode.entering())
                                                        return QStringLiteral("Cannot exit.  Either cancel or save.");
                                                    return reports::refuseCloseWhilePreviewOpen(
                                                        reports::bookingReportCaption(),
                                                        QStringLiteral("The bookings preview is still active.  Close it."));
                                                }});
}

TVRPOSBookingsForm::~TVRPOSBookingsForm() = default;

void TVRPOSBookingsForm::FormActivate() { lifeCycle_->openOnce(); }

void TVRPOSBookingsForm::openAndShowTheDay()
{
    setWindowTitle(QStringLiteral("Maintain customer bookings."));
    mode.set(ui::EditMode::Mode::Browse);
    iCnt = 0;
    iLastId = -1;
    bReminders = false;
    bTimerOn = false;
    Timer1->stop();
    activateRemindersButton->setText(QStringLiteral("Activate reminders"));
    checkRemindersButton->setText(QStringLiteral("Check reminders"));
    staffSearchLabel->clear();
    {
        const QSignalBlocker quiet(calendar);
        calendar->setSelectedDate(core::today());
    }
    openTables();
    RefreshDayList(DayList::Mode::Plain);
    ShowBookingDetails();
    bTablesOpen = true;
    ChangeControls();
}

void TVRPOSBookingsForm::openTables()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    CntrlTable = engine::Table::open(folder, data::qmcntrl::kTable);
    data::requireCompany(*CntrlTable, iCoyCode);
    auto linked = [&](const char* table) {
        auto opened = engine::Table::open(folder, table);
        data::linkToCompany(*opened, iCoyCode);
        return opened;
    };
    BookingTable = linked(data::vrbooking::kTable);
    ui::limitToColumn(entryPanel->reasonCode, *BookingTable, data::vrbooking::SERVICE);
    ui::limitToColumn(entryPanel->customerCode, *BookingTable, data::vrbooking::CLICODE);
    ui::limitToColumn(entryPanel->name, *BookingTable, data::vrbooking::PARTY);
    ui::limitToColumn(entryPanel->notes, *BookingTable, data::vrbooking::NOTES);
    ui::limitToColumn(entryPanel->staffId, *BookingTable, data::vrbooking::SERVER);
    ServiceTable = linked(data::vrservice::kTable);
    ClientsTable = linked(data::clients::kTable);
    CliwipTable = linked(data::cliwip::kTable);
    dayList_ = std::make_unique<DayList>(*connection_, iCoyCode);
    reminderList_ = std::make_unique<DayList>(*connection_, iCoyCode);

    const data::FolderSides sides = data::folderSides(folder);
    if (sides.reportPrinter) {
        GlobalTable = linked(data::vrglobal::kTable);
        const ReportPrinter printer = reportPrinterFrom(*GlobalTable);
        sA4Name = printer.name;
        iA4idx = printer.index;
        if (!printer.name.isEmpty())
            reports::setCurrentPrinterIndex(iA4idx);
    }

    hasUsers_ = staff::hasUsers(*connection_);
    staffReminderButton->setVisible(sides.staffDetails);
}

void TVRPOSBookingsForm::closeTables()
{
    dayList_.reset();
    reminderList_.reset();
    model_->clear();
    BookingTable.reset();
    ServiceTable.reset();
    ClientsTable.reset();
    CliwipTable.reset();
    GlobalTable.reset();
    CntrlTable.reset();
    connection_.reset();
}


int TVRPOSBookingsForm::currentRow() const { return dayList_ ? ui::currentRow(grid).value_or(-1) : -1; }

ListedBooking TVRPOSBookingsForm::listedBooking(int row) const
{
    return dayList_ ? ListedBooking{dayList_->bookingId(row), dayList_->recno(row)} : ListedBooking{};
}

bool TVRPOSBookingsForm::findCurrentBooking()
{
    const int row = currentRow();
    return row >= 0 && BookingTable && findBooking(*BookingTable, listedBooking(row));
}

bool TVRPOSBookingsForm::findCurrentBookingOrSayWhy()
{
    try {
        return findCurrentBooking();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return false;
    }
}

void TVRPOSBookingsForm::selectRow(int row)
{
    grid->setCurrentIndex(model_->index(row, 0));
    grid->selectRow(row);
}

void TVRPOSBookingsForm::RefreshDayList(DayList::Mode listMode, std::optional<uint32_t> savedRecord)
{
    if (!dayList_)
        return;
    // The whole day listed: the button offers the day's reminders again.
    bReminders = false;
    checkRemindersButton->setText(QStringLiteral("Check reminders"));
    int row = -1;
    try {
        row = dayList_->refresh(calendar->selectedDate(), listMode, currentRow(), iCnt);
    } catch (const engine::EngineError& e) {
        fillGrid(-1);
        ui::showError(this, e);
        return;
    }
    fillGrid(row);
    if (row < 0)
        InitFields();
    else if (const int saved = savedRecord ? model_->rowOfRecordNumber(*savedRecord) : -1; saved >= 0)
        selectRow(saved);
}

void TVRPOSBookingsForm::fillGrid(int row)
{
    refreshing_ = true;
    try {
        *lookups_ = lookUpDayList(*connection_, dayList_->rows(), iCoyCode);
        lookups_->day = calendar->selectedDate();
        model_->setResult(dayList_->rows());
    } catch (const engine::EngineError& e) {
        model_->clear();
        refreshing_ = false;
        ui::showError(this, e);
        return;
    }
    if (row >= 0)
        selectRow(row);
    refreshing_ = false;
}

void TVRPOSBookingsForm::ShowBookingDetails()
{
    BookingEntryPanel* p = entryPanel;
    if (currentRow() < 0 || !BookingTable) {
        p->reasonDescription->clear();
        return;
    }
    using namespace data::vrbooking;
    try {
        if (!findCurrentBooking())
            return;
        fillingFields_ = true;
        const engine::Table& b = *BookingTable;
        p->reasonCode->setText(core::trimmedText(b, SERVICE));
        if (p->reasonCode->text().isEmpty())
            p->reasonDescription->clear();
        p->customerCode->setText(core::trimmedText(b, CLICODE));
        p->name->setText(core::trimmedText(b, PARTY));
        p->arrival->setText(core::trimmedText(b, ARRIVAL));
        p->bookingDate->setDate(core::qDateOf(b.value(BOOKDATE)));
        p->notes->setPlainText(core::textOf(b.value(NOTES)));
        p->staffId->setText(core::trimmedText(b, SERVER));
        if (p->staffId->text().isEmpty())
            p->staffName->clear();
        p->reminder->setChecked(b.value(PARTYSIZE).asInt() != 0);
        p->reminderDate->setDate(core::qDateOf(b.value(REMDATE)));
        p->reminderTime->setText(core::trimmedText(b, REMTIME));
        SetReminderFields();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    fillingFields_ = false;
}

void TVRPOSBookingsForm::InitFields()
{
    BookingEntryPanel* p = entryPanel;
    fillingFields_ = true;
    p->reasonCode->clear();
    p->customerCode->clear();
    p->name->clear();
    p->arrival->setText(QStringLiteral("00:00:00"));
    p->bookingDate->setDate(calendar->selectedDate());
    p->bookingDate->setEnabled(false);
    p->notes->clear();
    p->reasonDescription->clear();
    p->arrival12->clear();
    p->staffId->clear();
    p->staffName->clear();
    p->reminder->setChecked(false);
    p->showReminderFields(false);
    p->reminderDate->setDate(p->bookingDate->date().addDays(-1));
    p->reminderTime->setText(QStringLiteral("12:00:00"));
    p->repeat->clear(p->bookingDate->date());
    fillingFields_ = false;
}

void TVRPOSBookingsForm::SetReminderFields()
{
    BookingEntryPanel* p = entryPanel;
    const bool ticked = p->reminder->isChecked();
    p->showReminderFields(ticked);
    if (ticked && bEditing && !fillingFields_)
        p->reminderDate->setDate(p->bookingDate->date().addDays(-1));
}

void TVRPOSBookingsForm::ChangeControls()
{
    BookingEntryPanel* p = entryPanel;
    const bool browsing = bBrowsing;
    p->setVisible(!browsing);
    p->setEnabled(!browsing);
    for (QWidget* control : std::initializer_list<QWidget*>{grid, calendar, backButton, newBookingButton, editButton,
                                                            deleteButton, byDateButton, byReasonButton, byStaffButton,
                                                            emailReminderButton, sidePanel, nextYearButton,
                                                            prevYearButton, checkRemindersButton, nameSearch,
                                                            reasonSearch, reasonSearchPicker, staffSearch,
                                                            staffSearchPicker})
        control->setEnabled(browsing);
    p->bookingDate->setEnabled(bEditing);
    p->save->setEnabled(bEditing);
    p->cancel->setEnabled(!browsing);
    p->repeat->allow(bAdding);
    if (!browsing)
        p->reasonCode->setFocus();
}

void TVRPOSBookingsForm::BackClick() { close(); }

void TVRPOSBookingsForm::NewBookingClick()
{
    mode.set(ui::EditMode::Mode::Add);
    ChangeControls();
    Timer1->stop();
    InitFields();
}

void TVRPOSBookingsForm::EditClick()
{
    if (currentRow() < 0) {
        ui::refuse(this, QStringLiteral("No bookings for the selected date.  Change date?"));
        return;
    }
    iCnt = dayList_->size();
    Timer1->stop();
    mode.set(ui::EditMode::Mode::Edit);
    ChangeControls();
}

void TVRPOSBookingsForm::CancelClick()
{
    mode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    ShowBookingDetails();
    startReminderTimer();
}

void TVRPOSBookingsForm::DeleteClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    if (deleteFromASeries(row))
        return;
    if (!ui::showResult(this, deleteBooking(dataFolder_.toStdString(), listedBooking(row))))
        return;
    forgetDeleted({dayList_->bookingId(row)}, row);
}

void TVRPOSBookingsForm::forgetDeleted(const std::vector<int64_t>& bookingIds, int row)
{
    // The list keeps its other rows as they are; the deleted ones leave the grid.
    refreshing_ = true;
    for (const int64_t id : bookingIds) {
        for (int listed = dayList_->rowOf(id); listed >= 0; listed = dayList_->rowOf(id)) {
            dayList_->forget(listed);
            model_->removeResultRow(listed);
            row -= listed < row ? 1 : 0;
        }
    }
    if (dayList_->size() > 0)
        selectRow(std::clamp(row, 0, dayList_->size() - 1));
    refreshing_ = false;
    grid->viewport()->update();
    ShowBookingDetails();
}

QWidget* TVRPOSBookingsForm::fieldOf(EntryField field) const
{
    switch (field) {
    case EntryField::Arrival: return entryPanel->arrival;
    case EntryField::ReminderDate: return entryPanel->reminderDate;
    case EntryField::ReminderTime: return entryPanel->reminderTime;
    case EntryField::Customer: return entryPanel->customerCode;
    }
    return nullptr;
}

void TVRPOSBookingsForm::SaveClick()
{
    const BookingEntry entry = entryPanel->entry();
    const auto field = [this](EntryField f) { return fieldOf(f); };
    // Every refusal of "Save" comes with two beeps.
    if (const auto refusal = checkBookingEntry(entry)) {
        ui::showResult<EntryField>(this, *refusal, field, 2);
        return;
    }
    try {
        if (const auto question = questionBeforeSaving(*connection_, iCoyCode, entry)) {
            ui::beep(2);
            if (!ui::prompts().question(this, question->text)) {
                fieldOf(question->focus)->setFocus();
                return;
            }
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    if (entryPanel->repeat->wanted()) {
        if (saveRepeat(entry))
            afterSaving(std::nullopt);
        return;
    }
    std::optional<ListedBooking> listed;
    if (bEditing)
        listed = listedBooking(currentRow());
    const BookingWrite saved = saveBooking(dataFolder_.toStdString(), iCoyCode, entry, listed, core::today());
    if (!ui::showResult<EntryField>(this, saved, field, 2))
        return;
    afterSaving(saved.record());
}

void TVRPOSBookingsForm::afterSaving(std::optional<uint32_t> savedRecord)
{
    const DayList::Mode refresh = bEditing ? DayList::Mode::Edited : DayList::Mode::Added;
    mode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    {
        const QSignalBlocker quiet(calendar);
        calendar->setSelectedDate(core::today());
    }
    // The saved booking is the selected row, wherever its arrival puts it in the list.
    RefreshDayList(refresh, savedRecord);
    ShowBookingDetails();
    rebuildReminderList(calendar->selectedDate());
    startReminderTimer();
}

void TVRPOSBookingsForm::CalendarClick()
{
    if (!bTablesOpen)
        return;
    RefreshDayList(DayList::Mode::Plain);
    ShowBookingDetails();
}

void TVRPOSBookingsForm::moveCalendarYear(int years)
{
    calendar->setCurrentPage(calendar->yearShown() + years, calendar->monthShown());
}

QString TVRPOSBookingsForm::staffName(const QString& userNo) const
{
    const auto name = staff::findStaffName(*connection_, userNo);
    return name ? name->full() : QString();
}

void TVRPOSBookingsForm::CheckForClient()
{
    BookingEntryPanel* p = entryPanel;
    const QString code = p->customerCode->text().trimmed();
    if (!(bAdding || bEditing) || code.isEmpty() || !connection_)
        return;
    try {
        const auto name = customers::findCustomerName(*connection_, iCoyCode, code);
        if (!name) {
            p->save->setEnabled(false);
            return;
        }
        p->name->setText(*name);
        p->save->setEnabled(true);
    } catch (const engine::EngineError& e) {
        p->save->setEnabled(false);
        ui::showError(this, e);
    }
}

void TVRPOSBookingsForm::CheckForService()
{
    BookingEntryPanel* p = entryPanel;
    const QString code = p->reasonCode->text().trimmed();
    if (code.isEmpty() || !connection_)
        return;
    try {
        const auto found = services::findService(*connection_, iCoyCode, code);
        if (!found) {
            p->reasonDescription->setText(QStringLiteral("Could not find this service."));
            return;
        }
        p->reasonDescription->setText(found->description);
        if (bAdding) {
            if (!found->startTime.isEmpty())
                p->arrival->setText(found->startTime);
            p->notes->setPlainText(found->description);
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TVRPOSBookingsForm::StaffIdChanged()
{
    BookingEntryPanel* p = entryPanel;
    const QString id = p->staffId->text().trimmed();
    if (id.isEmpty() || !hasUsers_)
        return;
    const QString name = staffName(id);
    p->staffName->setText(name.isEmpty() ? QStringLiteral("No staff member with this id.") : name);
}

void TVRPOSBookingsForm::NameLeft()
{
    entryPanel->save->setEnabled(!entryPanel->name->text().trimmed().isEmpty());
}

void TVRPOSBookingsForm::BookingDateChanged()
{
    BookingEntryPanel* p = entryPanel;
    if (fillingFields_)
        return;
    if (bAdding) {
        p->reminderDate->setDate(p->bookingDate->date().addDays(-1));
    } else if (bEditing && p->bookingDate->date() < core::today()) {
        ui::beep(2);
        if (ui::prompts().question(this, QStringLiteral("The date is earlier than today. Proceed?")))
            p->save->setEnabled(!p->customerCode->text().trimmed().isEmpty());
    }
}

ui::CellColours TVRPOSBookingsForm::cellColours(const QModelIndex& cell, bool selected) const
{
    if (cell.row() >= model_->rowCount())
        return {};
    using namespace data::vrbooking;
    const int row = cell.row();
    const auto date = [&](const char* column) { return QDate::fromString(model_->text(row, column), Qt::ISODate); };
    BookingCell booking;
    booking.arrivalColumn = cell.column() == DayListColumn::Arrival;
    booking.selected = selected;
    booking.reminderDay = date(REMDATE) == calendar->selectedDate();
    booking.sent = model_->text(row, TABLESTAT).trimmed() == QLatin1String("Sent");
    booking.today = date(BOOKDATE) == core::today();
    booking.currentMinute = core::StripSeconds(model_->text(row, ARRIVAL)) == core::now().toString(QStringLiteral("HH:mm"));
    const CellColours colours = bookingCellColours(booking);
    return {colours.background, colours.text, colours.frame};
}

}  // namespace brevant::bookings
