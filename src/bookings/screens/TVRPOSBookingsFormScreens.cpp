// The screens, pickers and reports the bookings screen opens: each opened over it, given the
// company, with the reminders held off while it is open (ui::ChildScreens), and what it hands
// back put in its place. Other subsystems' screens open through their doors (ui/common/Doors.h).

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/model/DayList.h"
#include "bookings/screens/TBookingNotesForm.h"
#include "bookings/screens/TClearBookingsForm.h"
#include "core/TextValue.h"
#include "customers/model/CustomerScreenRequests.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "bookings/reports/BookingReports.h"
#include "reports/PreviewGuard.h"
#include "reports/ReportPreviewWindow.h"
#include "services/model/ServiceScreenRequests.h"
#include "staff/model/StaffScreenRequests.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/Doors.h"
#include "ui/common/Prompts.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace brevant::bookings {

void TVRPOSBookingsForm::pickReason(QLineEdit* field)
{
    children_.remember(ui::openThroughDoor(
        services::ServicePick{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode}, this,
        [field](const std::optional<QString>& code) {
            if (code && !code->trimmed().isEmpty())
                field->setText(code->trimmed());
        }));
}

void TVRPOSBookingsForm::pickCustomer(QLineEdit* field)
{
    children_.remember(ui::openThroughDoor(
        customers::CustomerPick{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode}, this,
        [field](const std::optional<QString>& code) {
            if (code)
                field->setText(*code);
        }));
}

void TVRPOSBookingsForm::NewCustomerClick()
{
    BookingEntryPanel* p = entryPanel;
    if (!bAdding && !p->customerCode->text().trimmed().isEmpty()) {
        ui::refuse(this,
                   QStringLiteral("New clients can only be created if the customer field is blank or you are adding a "
                                  "new booking."),
                   2);
        return;
    }
    children_.remember(ui::openThroughDoor(
        customers::NewCustomerScreenRequest{.dataFolder = dataFolder_, .iCoyCode = iCoyCode}, this,
        [this](const std::optional<QString>& saved) {
            if (!saved)
                return;
            try {
                // The customer table is opened again, so that it holds the new customer.
                ClientsTable = engine::Table::open(dataFolder_.toStdString(), data::clients::kTable);
                data::linkToCompany(*ClientsTable, iCoyCode);
            } catch (const engine::EngineError& e) {
                ui::showError(this, e);
            }
            // Putting the code in fills the name.
            entryPanel->customerCode->setText(*saved);
        }));
}

void TVRPOSBookingsForm::pickStaff(QLineEdit* field)
{
    children_.remember(ui::openThroughDoor(
        staff::StaffPick{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode}, this,
        [field](const std::optional<QString>& id) {
            if (id)
                field->setText(*id);
        }));
}

void TVRPOSBookingsForm::ReasonsClick()
{
    children_.remember(ui::openThroughDoor(
        services::ServicesScreenRequest{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode},
        this));
}

void TVRPOSBookingsForm::ReasonItemsClick()
{
    children_.remember(ui::openThroughDoor(services::ServiceMenuScreenRequest{.dataFolder = dataFolder_,
                                                                              .settingsFile = settingsFile_,
                                                                              .iCoyCode = iCoyCode},
                                           this));
}

void TVRPOSBookingsForm::ClearBookingsClick()
{
    // The grid would otherwise go on showing bookings that are gone.
    children_.open<TClearBookingsForm>(new TClearBookingsForm(dataFolder_, settingsFile_, this),
                                       [this](TClearBookingsForm&) { wholeDayAgain(); });
}

void TVRPOSBookingsForm::CustomersClick()
{
    // Customers' names show in the day's list.
    children_.remember(ui::openThroughDoor(
        customers::CustomerScreenRequest{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode},
        this, [this](std::monostate) { wholeDayAgain(); }));
}

void TVRPOSBookingsForm::GridDoubleClick()
{
    if (currentRow() < 0)
        return;
    auto* viewer = new TBookingNotesForm(dataFolder_, settingsFile_, this);
    viewer->sNotes = currentNotes();
    children_.open(viewer);
}

QString TVRPOSBookingsForm::currentNotes() const
{
    const int row = currentRow();
    return row < 0 ? QString() : core::cellText(dayList_->rows(), size_t(row), data::vrbooking::NOTES);
}

void TVRPOSBookingsForm::previewReport(reports::BookingReportKind kind)
{
    if (reports::refuseWhilePreviewOpen(reports::bookingReportCaption(), this))
        return;
    if (kind == reports::BookingReportKind::ByReason && reasonSearch->text().trimmed().isEmpty()) {
        ui::refuse(this, QStringLiteral("Please enter a booking reason code in the reason search field."));
        return;
    }
    if (kind == reports::BookingReportKind::ByStaff && staffSearch->text().trimmed().isEmpty()) {
        ui::refuse(this, QStringLiteral("Please enter a staff id into the staff search field."));
        return;
    }
    if (!connection_)
        return;
    reports::BookingReportInput input;
    input.iCoyCode = iCoyCode;
    input.dtReserve = calendar->selectedDate();
    input.iPrinter = iA4idx;
    input.sService = reasonSearch->text();
    input.sServer = staffSearch->text();
    try {
        // No reminder pops up over the preview: the timer waits until it is closed.
        if (auto* window = reports::showPreview(reports::bookingReport(kind, connection_->folder(), input), this)) {
            Timer1->stop();
            connect(window, &reports::ReportPreviewWindow::closed, this, [this] { startReminderTimer(); });
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TVRPOSBookingsForm::StaffProfilesClick()
{
    // User accounts and passwords are the system administrator's. Nobody is signed in only
    // while a new shop has no users yet, and then the first administrator must be created.
    if (ui::refusedByAccessLevel(this, core::GuardedAction::OpenStaffProfiles))
        return;
    children_.remember(ui::openThroughDoor(
        staff::SecurityScreenRequest{.dataFolder = dataFolder_, .settingsFile = settingsFile_, .iCoyCode = iCoyCode},
        this));
}

}  // namespace brevant::bookings
