// The screens the customer screen opens (the customer editor, the picture screen, the customer
// search list, the contact editor, the loyalty screen), what it does with what they hand back, and deleting a
// contact.

#include "customers/screens/TCustomerForm.h"

#include "customers/screens/ClientListColumns.h"
#include "customers/model/CustomerDeletion.h"
#include "customers/model/CustomerPhotoColumn.h"
#include "jobs/model/JobScreenRequest.h"
#include "ui/common/Doors.h"
#include "customers/screens/TClientContactForm.h"
#include "customers/screens/TClientListForm.h"
#include "customers/screens/TClientLoyaltyForm.h"
#include "customers/screens/TCustomerImageForm.h"
#include "customers/screens/TViewClients.h"
#include "core/TextValue.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/BusyPointer.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "core/StoredPicturePath.h"

#include <QPushButton>
#include <QTableView>

namespace brevant::customers {

void TCustomerForm::AddClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterCustomers))
        return;
    auto* editor = new TViewClients(dataFolder_, this);
    editor->mode.set(ui::EditMode::Mode::Add);
    editor->bAutoNo = bAutoNo;
    // The tables are read again once the editor closes, so that a new customer is listed.
    bTablesOpen = false;
    childScreens_.open<TViewClients>(editor, [this](TViewClients& closed) {
        const bool saved = closed.bSaved;
        const QString code = closed.sCliCode;
        reopen();
        if (!saved || !bTablesOpen)
            return;
        // On the new customer, wherever the list's order puts it.
        if (const int row = rowOfCustomerCode(*model_, code); row >= 0)
            goToRow(row);
        else if (model_->size() > 0)
            goToRow(model_->size() - 1);
    });
}

void TCustomerForm::DeleteClient()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::DeleteCustomer))
        return;
    const int row = currentRow();
    if (row < 0)
        return;
    const CustomerToDelete customer{.folder = dataFolder_.toStdString(),
                                    .iCoyCode = iCoyCode,
                                    .cliCode = currentCode(),
                                    .clientCoy = currentClientCoy(),
                                    .bHasJobs = bHasJobs,
                                    .bHasCash = bHasCash};
    try {
        if (deletionBlocked(customer)) {
            ui::refuse(this, QStringLiteral("Cannot delete the customer. They have invoices, or deposited payments."));
            return;
        }
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    const QString name = model_->text(row, data::clients::FULLNAME).trimmed();
    if (!ui::prompts().question(this, QStringLiteral("Confirm deletion of client ") + name))
        return;

    ui::BusyPointer busy;
    if (!deleteCustomerRecords(customer)) {
        ui::prompts().message(this, ui::Prompts::Kind::Error, QStringLiteral("Could not delete all customer records!"));
        SynchronizeTables();
        return;
    }
    ClearUpTables(customer);
    SynchronizeTables();
    ui::prompts().message(this, ui::Prompts::Kind::Information, QStringLiteral("Customer deleted."));
    runList(CustomerOrder::ByClientCode);  // in the current direction
}

void TCustomerForm::ViewDetailsClick()
{
    if (currentRow() < 0) {
        ui::refuse(this, QStringLiteral("No customer to view."));
        return;
    }
    auto* editor = new TViewClients(dataFolder_, this);
    editor->mode.set(ui::EditMode::Mode::Browse);
    editor->sClientCoy = currentClientCoy();
    editor->bAutoNo = bAutoNo;
    childScreens_.open<TViewClients>(editor, {});
}

void TCustomerForm::GridDoubleClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterCustomers))
        return;
    SynchronizeTables();
    if (currentRow() < 0) {
        ui::refuse(this, QStringLiteral("Please add a customer before attempting to edit any."));
        return;
    }
    auto* editor = new TViewClients(dataFolder_, this);
    editor->mode.set(ui::EditMode::Mode::Edit);
    editor->sClientCoy = currentClientCoy();
    editor->bAutoNo = bAutoNo;
    const std::optional<uint32_t> remembered = currentRecordNumber();
    childScreens_.open<TViewClients>(editor, [this, remembered](TViewClients& closed) {
        if (!closed.bSaved)
            return;
        // By code in the current direction, back on the customer that was edited.
        lastOrder_ = CustomerOrder::ByClientCode;
        runListAgainOn(remembered);
    });
}

void TCustomerForm::PhotoClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterCustomers))
        return;
    if (currentRow() < 0)
        return;
    auto* screen = new TCustomerImageForm(dataFolder_, settingsFile_, this);
    screen->sDataPath = core::imagesFolderOf(dataFolder_);
    screen->sCliCodeCoy = currentClientCoy();
    const std::optional<uint32_t> remembered = currentRecordNumber();
    childScreens_.open<TCustomerImageForm>(screen, [this, remembered](TCustomerImageForm& closed) {
        if (!closed.bImageAlloc)
            return;
        if (!storeCustomerPicture(dataFolder_.toStdString(), closed.sCliCodeCoy, closed.sImageLoc))
            ui::prompts().message(this, ui::Prompts::Kind::Warning,
                                  QStringLiteral("The picture could not be stored with the customer. Another "
                                                 "workstation may be changing this customer; please try again."));
        runListAgainOn(remembered);
    });
}

void TCustomerForm::JobsClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    childScreens_.remember(ui::openThroughDoor(jobs::JobScreenRequest{.dataFolder = dataFolder_,
                                                                      .settingsFile = settingsFile_,
                                                                      .iCoyCode = iCoyCode,
                                                                      .cliCode = currentCode(),
                                                                      .customerClosed = isClosedClient(*model_, row)},
                                              this));
}

void TCustomerForm::SalesLoyaltyClick()
{
    const int row = currentRow();
    if (row < 0 || currentCode().trimmed().isEmpty())
        return;
    auto* screen = new TClientLoyaltyForm(dataFolder_, settingsFile_, this);
    screen->sCliCode = currentCode();
    screen->setWindowTitle(QStringLiteral("Regular customer arrangements for :  ") +
                           model_->text(row, data::clients::FULLNAME).trimmed());
    childScreens_.open<TClientLoyaltyForm>(screen, {});
}

void TCustomerForm::CustomerListClick()
{
    auto* list = new TClientListForm(dataFolder_, settingsFile_, this);
    list->maintainClientsButton->setEnabled(false);
    list->selectButton->show();
    childScreens_.open<TClientListForm>(list, [this](TClientListForm& closed) {
        if (!closed.bSelected || closed.CodeHolder.isEmpty())
            return;
        if (const int row = rowOfCustomerCode(*model_, closed.CodeHolder); row >= 0)
            goToRow(row);
    });
}

void TCustomerForm::AddContactClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterContacts))
        return;
    if (currentRow() < 0)
        return;  // a contact needs its customer
    auto* editor = new TClientContactForm(dataFolder_, settingsFile_, this);
    editor->sCliCode = currentCode();
    editor->mode.set(ui::EditMode::Mode::Add);
    childScreens_.open<TClientContactForm>(editor, [this](TClientContactForm&) { showContacts(); });
}

std::optional<uint32_t> TCustomerForm::currentContactRecord() const
{
    const QModelIndex current = contactGrid->currentIndex();
    return contactModel_->recordNumber(current.isValid() ? current.row() : 0);
}

void TCustomerForm::ContactGridDoubleClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterContacts))
        return;
    const std::optional<uint32_t> record = currentContactRecord();
    if (!record) {
        ui::refuse(this, QStringLiteral("No contacts to edit.  Click Add."), 2);
        return;
    }
    auto* editor = new TClientContactForm(dataFolder_, settingsFile_, this);
    editor->sCliCode = currentCode();
    editor->mode.set(ui::EditMode::Mode::Edit);
    editor->contactRecord = *record;
    childScreens_.open<TClientContactForm>(editor, [this](TClientContactForm&) { showContacts(); });
}

void TCustomerForm::DeleteContactClick(bool fromKey)
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterContacts))
        return;
    const std::optional<uint32_t> record = currentContactRecord();
    if (!record) {
        ui::refuse(this, QStringLiteral("No contact to delete."), fromKey ? 1 : 0);
        return;
    }
    try {
        // Only a row that still is this customer's contact.
        if (ContactTable->go(*record) && core::trimmedText(*ContactTable, data::contacts::CLIENTCOY) == currentClientCoy())
            ContactTable->remove();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    showContacts();
}

}  // namespace brevant::customers
