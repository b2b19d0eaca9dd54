// The screens the customer screen opens (the customer editor, the picture screen, the customer
// search list, the contact editor, the loyalty screen), what it does with what they hand back, and deleting a
// contact.

#include "customers/screens/TCustomerForm.h"

#include "customers/model/ContactEntry.h"
#include "customers/model/CustomerDeletion.h"
#include "customers/model/CustomerPhotoColumn.h"
#include "customers/screens/ClientListColumns.h"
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
#include "ui/common/CurrentRow.h"
#include "ui/common/ListedRecordOfRow.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/ShowResult.h"
#include "core/StoredPicturePath.h"

#include <QPushButton>
#include <QTableView>

namespace brevant::customers {

void TCustomerForm::AddClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterCustomers))
        return;
    auto* editor = new TViewClients(dataFolder(), this);
    editor->mode.set(ui::EditMode::Mode::Add);
    editor->bAutoNo = bAutoNo;
    // The tables are read again once the editor closes, so that a new customer is listed.
    bTablesOpen = false;
    childScreens().open<TViewClients>(editor, [this](TViewClients& closed) {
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
    const CustomerToDelete customer{.folder = folder(),
                                    .iCoyCode = iCoyCode,
                                    .cliCode = currentCode(),
                                    .clientCoy = currentClientCoy(),
                                    .bHasJobs = bHasJobs,
                                    .bHasCash = bHasCash};
    if (const auto refusal = checkCustomerDeletion(customer)) {
        ui::showResult(this, *refusal);
        return;
    }
    const QString name = model_->text(row, data::clients::FULLNAME).trimmed();
    if (!ui::prompts().question(this, QStringLiteral("Confirm deletion of client ") + name))
        return;

    ui::BusyPointer busy;
    const DeletionWrite deleted = deleteCustomer(customer);
    if (!deleted) {
        // What was deleted before the failure stays deleted; no beep, as the deletion says.
        ui::showResult(this, deleted, {}, 0);
        SynchronizeTables();
        return;
    }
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
    auto* editor = new TViewClients(dataFolder(), this);
    editor->mode.set(ui::EditMode::Mode::Browse);
    editor->sClientCoy = currentClientCoy();
    editor->bAutoNo = bAutoNo;
    childScreens().open<TViewClients>(editor);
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
    auto* editor = new TViewClients(dataFolder(), this);
    editor->mode.set(ui::EditMode::Mode::Edit);
    editor->sClientCoy = currentClientCoy();
    editor->bAutoNo = bAutoNo;
    const std::optional<uint32_t> remembered = currentRecordNumber();
    childScreens().open<TViewClients>(editor, [this, remembered](TViewClients& closed) {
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
    auto* screen = new TCustomerImageForm(dataFolder(), settingsFile(), this);
    screen->sDataPath = core::imagesFolderOf(dataFolder());
    screen->sCliCodeCoy = currentClientCoy();
    const std::optional<uint32_t> remembered = currentRecordNumber();
    childScreens().open<TCustomerImageForm>(screen, [this, remembered](TCustomerImageForm& closed) {
        if (!closed.bImageAlloc)
            return;
        ui::showResult(this, storeCustomerPicture(folder(), closed.sCliCodeCoy, closed.sImageLoc));
        runListAgainOn(remembered);
    });
}

void TCustomerForm::JobsClick()
{
    const int row = currentRow();
    if (row < 0)
        return;
    childScreens().remember(ui::openThroughDoor(jobs::JobScreenRequest{.dataFolder = dataFolder(),
                                                                       .settingsFile = settingsFile(),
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
    auto* screen = new TClientLoyaltyForm(dataFolder(), settingsFile(), this);
    screen->sCliCode = currentCode();
    screen->setWindowTitle(QStringLiteral("Regular customer arrangements for :  ") +
                           model_->text(row, data::clients::FULLNAME).trimmed());
    childScreens().open<TClientLoyaltyForm>(screen);
}

void TCustomerForm::CustomerListClick()
{
    auto* list = new TClientListForm(dataFolder(), settingsFile(), this);
    list->maintainClientsButton->setEnabled(false);
    list->selectButton->show();
    childScreens().open<TClientListForm>(list, [this](TClientListForm& closed) {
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
    auto* editor = new TClientContactForm(dataFolder(), settingsFile(), this);
    editor->sCliCode = currentCode();
    editor->mode.set(ui::EditMode::Mode::Add);
    childScreens().open<TClientContactForm>(editor, [this](TClientContactForm&) { showContacts(); });
}

std::optional<data::ListedRecord> TCustomerForm::currentContact() const
{
    const std::optional<int> row = ui::currentRow(contactGrid);
    return row ? ui::listedRecord(*contactModel_, *row, kContactIdentity) : std::nullopt;
}

void TCustomerForm::ContactGridDoubleClick()
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterContacts))
        return;
    const std::optional<data::ListedRecord> contact = currentContact();
    if (!contact) {
        ui::refuse(this, QStringLiteral("No contacts to edit.  Click Add."), 2);
        return;
    }
    auto* editor = new TClientContactForm(dataFolder(), settingsFile(), this);
    editor->sCliCode = currentCode();
    editor->mode.set(ui::EditMode::Mode::Edit);
    editor->contact = contact;
    childScreens().open<TClientContactForm>(editor, [this](TClientContactForm&) { showContacts(); });
}

void TCustomerForm::DeleteContactClick(bool fromKey)
{
    if (ui::refusedByAccessLevel(this, core::GuardedAction::EnterContacts))
        return;
    // At once, without a question; the key beeps before "No contact to delete.", the button not.
    const ContactWrite deleted = deleteContact(folder(), currentContact());
    ui::showResult(this, deleted, {}, deleted.message() == kNoContactToDelete && !fromKey ? 0 : 1);
    showContacts();
}

}  // namespace brevant::customers
