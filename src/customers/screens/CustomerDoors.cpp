#include "customers/screens/CustomerDoors.h"

#include "customers/screens/TClientListForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TCustomerForm.h"
#include "customers/screens/TNewClientForm.h"

#include <QPushButton>

namespace brevant::customers {

QDialog* openCustomerPicker(const CustomerPick& request, QWidget* opener,
                            std::function<void(const CustomerPick::Answer&)> answered)
{
    return ui::openPickerBehindDoor<TClientListForm>(request, opener, std::move(answered));
}

QDialog* openContactPicker(const ContactPick& request, QWidget* opener,
                           std::function<void(const ContactPick::Answer&)> answered)
{
    auto* list = new TContactListForm(request.dataFolder, request.settingsFile, opener);
    list->sCliCode = request.cliCode;
    list->sClientCoy = request.clientCoy;
    list->setWindowTitle(request.caption);
    list->selectButton->setEnabled(request.canSelect);
    return ui::openBehindDoor(request, list, std::move(answered),
                              [](TContactListForm& closed) { return ui::codePicked(closed.picked()); });
}

QDialog* openNewCustomerScreen(const NewCustomerScreenRequest& request, QWidget* opener,
                               std::function<void(const NewCustomerScreenRequest::Answer&)> answered)
{
    auto* screen = new TNewClientForm(request.dataFolder, opener);
    screen->mode.set(ui::EditMode::Mode::Add);
    return ui::openBehindDoor(request, screen, std::move(answered), [](TNewClientForm& closed) {
        return closed.bSaved ? std::optional<QString>(closed.sCliCode.trimmed()) : std::nullopt;
    });
}

QDialog* openCustomerScreen(const CustomerScreenRequest& request, QWidget* opener,
                            std::function<void(const CustomerScreenRequest::Answer&)> answered)
{
    return ui::openScreenBehindDoor<TCustomerForm>(request, opener, std::move(answered));
}

}  // namespace brevant::customers
