// The screens the job screen opens (the customer list, the new-customer screen, the services
// list, the employee and work type lists, the contact list, the job list, the job sheet, the
// label printing screen) and what it does with what they hand back.

#include "jobs/screens/TQELJobsForm.h"

#include "customers/screens/TClientListForm.h"
#include "customers/screens/TContactListForm.h"
#include "customers/screens/TNewClientForm.h"
#include "customers/screens/TNewContactForm.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"
#include "jobs/model/JobKeys.h"
#include "jobs/screens/TEmpListForm.h"
#include "jobs/screens/TJobChangePrinterForm.h"
#include "jobs/screens/TJobSheetForm.h"
#include "jobs/screens/TListJobsForm.h"
#include "jobs/screens/TWorkTypeForm.h"
#include "services/screens/TListPOSServicesForm.h"
#include "services/screens/TPOSServiceForm.h"
#include "ui/common/Prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace brevant::jobs {

void TQELJobsForm::pickCustomer()
{
    auto* list = new customers::TClientListForm(dataFolder(), settingsFile(), this);
    list->selectButton->setEnabled(true);
    childScreens().open<customers::TClientListForm>(list, [this](customers::TClientListForm& closed) {
        if (closed.bSelected && !closed.CodeHolder.isEmpty())
            customerCode->setText(closed.CodeHolder.trimmed());
    });
}

void TQELJobsForm::newCustomer()
{
    auto* screen = new customers::TNewClientForm(dataFolder(), this);
    screen->mode.set(ui::EditMode::Mode::Add);
    childScreens().open<customers::TNewClientForm>(screen, [this](customers::TNewClientForm& closed) {
        if (!closed.bSaved)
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
        customerCode->setText(closed.sCliCode.trimmed());
    });
}

void TQELJobsForm::pickService()
{
    auto* list = new services::TListPOSServicesForm(dataFolder(), settingsFile(), this);
    childScreens().open<services::TListPOSServicesForm>(list, [this](services::TListPOSServicesForm& closed) {
        if (const auto code = closed.picked(); code && !code->trimmed().isEmpty())
            service->setText(code->trimmed());
    });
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
    auto* list = new customers::TContactListForm(dataFolder(), settingsFile(), this);
    list->sCliCode = shownCliCode_;
    list->sClientCoy = shownClientCoy();
    list->setWindowTitle(QStringLiteral("Contacts of : ") + customerName->text());
    list->selectButton->setEnabled(!bBrowsing);
    childScreens().open<customers::TContactListForm>(list, [this](customers::TContactListForm& closed) {
        if (closed.bSelected && !closed.CodeHolder.isEmpty())
            contactChosen(closed.CodeHolder);
    });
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
