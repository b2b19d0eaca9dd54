// The screens, pickers and reports the bookings screen opens: each opened over it, given the
// company, with the reminders held off while it is open (ui::ChildScreens), and what it hands
// back put in its place.

#include "bookings/screens/TVRPOSBookingsForm.h"

#include "bookings/screens/BookingEntryPanel.h"
#include "bookings/model/DayList.h"
#include "bookings/screens/TBookingNotesForm.h"
#include "bookings/screens/TClearBookingsForm.h"
#include "core/TextValue.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TNewClientForm.h"
#include "data/BookingTables.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "email/screens/TEmailOrderForm.h"
#include "engine/EngineError.h"
#include "bookings/reports/BookingReports.h"
#include "reports/PreviewGuard.h"
#include "reports/ReportPreviewWindow.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "services/screens/TSetServiceForm.h"
#include "services/screens/TSetServiceNJForm.h"
#include "staff/screens/SignIn.h"
#include "staff/screens/TSecurityForm.h"
#include "staff/screens/TStaffListForm.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/Prompts.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace brevant::bookings {

void TVRPOSBookingsForm::pickReason(QLineEdit* field)
{
    children_.open<services::TListPOSServicesForm>(
        new services::TListPOSServicesForm(dataFolder_, settingsFile_, this),
        [field](services::TListPOSServicesForm& list) {
            if (!list.sServiceCode.trimmed().isEmpty())
                field->setText(list.sServiceCode.trimmed());
        });
}

void TVRPOSBookingsForm::pickCustomer(QLineEdit* field)
{
    children_.open<customers::TClientListForm>(new customers::TClientListForm(dataFolder_, settingsFile_, this),
                                               [field](customers::TClientListForm& list) {
                                                   if (list.bSelected && !list.CodeHolder.isEmpty())
                                                       field->setText(list.CodeHolder);
                                               });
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
    auto* newCustomer = new customers::TNewClientForm(dataFolder_, this);
    newCustomer->mode.set(ui::EditMode::Mode::Add);
    children_.open<customers::TNewClientForm>(
        newCustomer,
        [this](customers::TNewClientForm& screen) {
            if (!screen.bSaved)
                return;
            try {
                // The customer table is opened again, so that it holds the new customer.
                ClientsTable = engine::Table::open(dataFolder_.toStdString(), data::clients::kTable);
                data::linkToCompany(*ClientsTable, iCoyCode);
            } catch (const engine::EngineError& e) {
                ui::showError(this, e);
            }
            // Putting the code in fills the name.
            entryPanel->customerCode->setText(screen.sCliCode.trimmed());
        });
}

void TVRPOSBookingsForm::pickStaff(QLineEdit* field)
{
    children_.open<staff::TStaffListForm>(new staff::TStaffListForm(dataFolder_, settingsFile_, this),
                                          [field](staff::TStaffListForm& list) {
                                              if (list.bSelected && !list.CodeHolder.isEmpty())
                                                  field->setText(list.CodeHolder);
                                          });
}

void TVRPOSBookingsForm::ReasonsClick()
{
    children_.open(new services::TPOSServiceForm(dataFolder_, settingsFile_, this));
}

void TVRPOSBookingsForm::ReasonItemsClick()
{
    if (services::menuItemsOf(dataFolder_.toStdString()) == services::MenuItems::Descriptions)
        children_.open(new services::TSetServiceForm(dataFolder_, settingsFile_, this));
    else
        children_.open(new services::TSetServiceNJForm(dataFolder_, settingsFile_, this));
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
    children_.open<customers::TCustomerForm>(new customers::TCustomerForm(dataFolder_, settingsFile_, this),
                                             [this](customers::TCustomerForm&) { wholeDayAgain(); });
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
    children_.open(new staff::TSecurityForm(dataFolder_, settingsFile_, this));
}

}  // namespace brevant::bookings
