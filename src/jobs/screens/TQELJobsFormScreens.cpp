// The screens the job screen opens (the customer list, the new-customer screen, the services
// list, the employee and work type lists, the contact list, the job list, the job sheet, the
// label printing screen) and what it does with what they hand back; the customers' and the
// services' screens open through their doors (ui/common/Doors.h).

#include "jobs/screens/TQELJobsForm.h"

#include "customers/model/CustomerScreenRequests.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "jobs/model/JobKeys.h"
#include "jobs/screens/TEmpListForm.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TJobSheetForm.h"
#include "jobs/screens/TListJobsForm.h"
#include "jobs/screens/TWorkTypeForm.h"
#include "services/model/ServiceScreenRequests.h"
#include "ui/common/Doors.h"
#include "ui/common/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brevant::jobs {

void TQELJobsForm::pickCustomer()
{
    childScreens().remember(ui::openThroughDoor(
        customers::CustomerPick{.dataFolder = dataFolder(), .settingsFile = settingsFile(), .iCoyCode = iCoyCode}, this,
        [this](const std::optional<QString>& code) {
            if (code)
                customerCode->setText(code->trimmed());
        }));
}

void TQELJobsForm::newCustomer()
{
    childScreens().remember(ui::openThroughDoor(
        customers::NewCustomerScreenRequest{.dataFolder = dataFolder(), .iCoyCode = iCoyCode}, this,
        [this](const std::optional<QString>& saved) {
            if (!saved)
                return;
            // The customer tables are read afresh, so that they hold the new customer.
            try {
                const std::filesystem::path folder = this->folder();
                ClientCursor = engine::Table::open(folder, data::clients::kTable);
                data::linkToCompany(*ClientCursor, iCoyCode);
                ClientsByKey = engine::Table::open(folder, data::clients::kTable);
            } catch (const engine::EngineError& e) {
                ui::showError(this, e);
                return;
            }
            customerCode->setText(*saved);
        }));
}

void TQELJobsForm::pickService()
{
    childScreens().remember(ui::openThroughDoor(
        services::ServicePick{.dataFolder = dataFolder(), .settingsFile = settingsFile(), .iCoyCode = iCoyCode}, this,
        [this](const std::optional<QString>& code) {
            if (code && !code->trimmed().isEmpty())
                service->setText(code->trimmed());
        }));
}

void TQELJobsForm::pickEmployee(QLineEdit* field)
{
    auto* list = new TEmpListForm(dataFolder(), settingsFile(), this);
    list->selectButton->setEnabled(!bBrowsing);
    childScreens().open<TEmpListForm>(list, [field](TEmpListForm& closed) {
        if (const auto code = closed.picked())
            field->setText(*code);
    });
}

void TQELJobsForm::pickJobType()
{
    auto* list = new TWorkTypeForm(dataFolder(), settingsFile(), this);
    list->selectButton->setEnabled(!bBrowsing);
    childScreens().open<TWorkTypeForm>(list, [this](TWorkTypeForm& closed) {
        if (const auto code = closed.picked())
            jobType->setText(*code);
    });
}

void TQELJobsForm::pickContact()
{
    if (shownCliCode_.isEmpty())
        return;  // contacts belong to a customer
    childScreens().remember(ui::openThroughDoor(
        customers::ContactPick{.dataFolder = dataFolder(),
                               .settingsFile = settingsFile(),
                               .iCoyCode = iCoyCode,
                               .cliCode = shownCliCode_,
                               .clientCoy = shownClientCoy(),
                               .caption = QStringLiteral("Contacts of : ") + customerName->text(),
                               .canSelect = !bBrowsing},
        this, [this](const std::optional<QString>& picked) {
            if (picked)
                contactChosen(*picked);
        }));
}

void TQELJobsForm::searchJobs()
{
    auto* list = new TListJobsForm(dataFolder(), settingsFile(), this);
    list->sClientCoy = shownClientCoy();
    list->newJobButton->setEnabled(false);
    list->bSelectAllowed = bBrowsing;
    childScreens().open<TListJobsForm>(list, [this](TListJobsForm& closed) {
        if (closed.result() == QDialog::Accepted && !closed.sCliJobNo.isEmpty())
            goToJob(closed.sCliJobNo);
    });
}

void TQELJobsForm::openJobSheet()
{
    auto* screen = new TJobSheetForm(dataFolder(), settingsFile(), this);
    screen->sCliCode = shownCliCode_;
    childScreens().open<TJobSheetForm>(screen);
}

void TQELJobsForm::printJobLabel()
{
    auto* screen = new TJobChangePrinterForm(dataFolder(), this, settingsFile());
    screen->sJobNo = jobCode->text();
    childScreens().open<TJobChangePrinterForm>(screen);
}

}  // namespace brevant::jobs
