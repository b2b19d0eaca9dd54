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
    auto* list = new customers::TClientListForm(dataFolder_, settingsFile_, this);
    list->selectButton->setEnabled(true);
    childScreens_.open<customers::TClientListForm>(list, [this](customers::TClientListForm& closed) {
        if (closed.bSelected && !closed.CodeHolder.isEmpty())
            customerCode->setText(closed.CodeHolder.trimmed());
    });
}

void TQELJobsForm::newCustomer()
{
    auto* screen = new customers::TNewClientForm(dataFolder_, this);
    screen->mode.set(ui::EditMode::Mode::Add);
    childScreens_.open<customers::TNewClientForm>(screen, [this](customers::TNewClientForm& closed) {
        if (!closed.bSaved)
            return;
        // The customer tables are read afresh, so that they hold the new customer.
        try {
            const std::filesystem::path folder = dataFolder_.toStdString();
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
    childScreens_.open<services::TListPOSServicesForm>(new services::TListPOSServicesForm(dataFolder_, settingsFile_, this),
                                                 [this](services::TListPOSServicesForm& closed) {
                                                     if (!closed.sServiceCode.trimmed().isEmpty())
                                                         service->setText(closed.sServiceCode.trimmed());
                                                 });
}

void TQELJobsForm::pickEmployee(QLineEdit* field)
{
    auto* list = new TEmpListForm(dataFolder_, settingsFile_, this);
    list->selectButton->setEnabled(!bBrowsing);
    childScreens_.open<TEmpListForm>(list, [field](TEmpListForm& closed) {
        if (closed.result() == QDialog::Accepted && closed.bSelected)
            field->setText(closed.CodeHolder);
    });
}

void TQELJobsForm::pickJobType()
{
    auto* list = new TWorkTypeForm(dataFolder_, settingsFile_, this);
    list->selectButton->setEnabled(!bBrowsing);
    childScreens_.open<TWorkTypeForm>(list, [this](TWorkTypeForm& closed) {
        if (closed.result() == QDialog::Accepted && closed.bSelected)
            jobType->setText(closed.CodeHolder);
    });
}

void TQELJobsForm::pickContact()
{
    if (shownCliCode_.isEmpty())
        return;  // contacts belong to a customer
    auto* list = new customers::TContactListForm(dataFolder_, settingsFile_, this);
    list->sCliCode = shownCliCode_;
    list->sClientCoy = shownClientCoy();
    list->setWindowTitle(QStringLiteral("Contacts of : ") + customerName->text());
    list->selectButton->setEnabled(!bBrowsing);
    childScreens_.open<customers::TContactListForm>(list, [this](customers::TContactListForm& closed) {
        if (closed.bSelected && !closed.CodeHolder.isEmpty())
            contactChosen(closed.CodeHolder);
    });
}

void TQELJobsForm::searchJobs()
{
    auto* list = new TListJobsForm(dataFolder_, settingsFile_, this);
    list->sClientCoy = shownClientCoy();
    list->newJobButton->setEnabled(false);
    list->bSelectAllowed = bBrowsing;
    childScreens_.open<TListJobsForm>(list, [this](TListJobsForm& closed) {
        if (closed.result() == QDialog::Accepted && !closed.sCliJobNo.isEmpty())
            goToJob(closed.sCliJobNo);
    });
}

void TQELJobsForm::openJobSheet()
{
    auto* screen = new TJobSheetForm(dataFolder_, settingsFile_, this);
    screen->sCliCode = shownCliCode_;
    childScreens_.open<TJobSheetForm>(screen);
}

void TQELJobsForm::printJobLabel()
{
    auto* screen = new TJobChangePrinterForm(dataFolder_, this, settingsFile_);
    screen->sJobNo = jobCode->text();
    childScreens_.open<TJobChangePrinterForm>(screen);
}

}  // namespace brevant::jobs
