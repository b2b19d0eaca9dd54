// The job screen's tables: showing a customer and its jobs, and mapping the job card to and from
// the jobs model for starting, saving and deleting a job and for the job's contact link.

#include "jobs/screens/TQELJobsForm.h"

#include "core/Clock.h"
#include "core/TextValue.h"
#include "customers/model/CustomerRecord.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "engine/EngineError.h"
#include "jobs/model/JobContactLink.h"
#include "jobs/model/JobDeletion.h"
#include "jobs/model/JobNumbers.h"
#include "jobs/model/JobRecord.h"
#include "ui/common/BusyPointer.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/LimitedTextBox.h"
#include "ui/common/Prompts.h"
#include "ui/common/ShowResult.h"
#include "ui/common/TableNavigator.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace brevant::jobs {

namespace {

// Limits the job cursor to the customer's jobs; no customer has none (no key starts with 0x01).
void rangeOnCustomer(engine::Table& jobs, const QString& clientCoy)
{
    if (clientCoy.isEmpty())
        jobs.setRange(engine::Value(std::string(1, '\x01')));
    else
        jobs.setRange(core::paddedToColumn(jobs, data::clijobs::CLIENTCOY, clientCoy.trimmed()));
}

}  // namespace

void TQELJobsForm::OpenTables()
{
    const std::filesystem::path folder = this->folder();
    table(data::qmcntrl::kTable);  // deleted rows hidden
    ClientCursor = engine::Table::open(folder, data::clients::kTable);
    data::linkToCompany(*ClientCursor, iCoyCode);
    ClientsByKey = engine::Table::open(folder, data::clients::kTable);
    JobCursor = engine::Table::open(folder, data::clijobs::kTable);
    JobCursor->setOrder(data::clijobs::CLIENTCOY);
    rangeOnCustomer(*JobCursor, {});  // until a customer is shown
    // Opened at once, so that a table that cannot be opened stops the opening.
    for (const char* name : {data::cliwip::kTable, data::qminvcon::kTable, data::contacts::kTable})
        table(name);
    connection();
    bTablesOpen = true;
    limitFieldsToColumns();

    mode.set(ui::EditMode::Mode::Browse);
    for (QLabel* label : {staffName, jobTypeDescription, serviceDescription})
        label->clear();
    GetCompany();
    SetControls();
    if (!sCliCode.trimmed().isEmpty()) {
        customerCode->setText(sCliCode.trimmed());  // its lookup shows the customer
    } else {
        ClientCursor->first();
        DisplayClient();
    }
}

void TQELJobsForm::limitFieldsToColumns()
{
    using namespace data::clijobs;
    ui::limitToColumn(customerCode, *ClientsByKey, data::clients::CLICODE);
    // A new job's code is made from the customer's and may run past its column: "Save" refuses
    // it with a message saying so, where a limit would cut it.
    ui::keepToCodePage(jobCode, *JobCursor, JOBNO);
    const std::pair<QLineEdit*, const char*> fields[] = {
        {barCode, CLIJOBNO},      {description, DESC},     {registration, REGIOID},
        {service, REASON},       {staff, EMPCODE},         {checkedBy, CHECKBY},    {testedBy, TESTBY},
        {contact, CONTACT},      {jobType, WORKTYPE},      {delivery[0], LOCATION1}, {delivery[1], LOCATION2},
        {delivery[2], LOCATION3}, {fixedPrice, BUDGET}};
    for (const auto& [field, column] : fields)
        ui::limitToColumn(field, *JobCursor, column);
    ui::limitToColumn(notes, *JobCursor, JOBNOTES);
}

void TQELJobsForm::closeTables()
{
    bTablesOpen = false;
    for (auto* cursor : {&JobCursor, &ClientsByKey, &ClientCursor})
        cursor->reset();
}

void TQELJobsForm::GetCompany()
{
    engine::Table& control = table(data::qmcntrl::kTable);
    QString busName;
    bHasBudgets = false;
    if (data::seekCompany(control, iCoyCode)) {
        busName = core::trimmedText(control, data::qmcntrl::BUSNAME);
        // A control table of an older layout, without the column, has no fixed prices.
        bHasBudgets = control.findField(data::qmcntrl::BUDGETON) && control.value(data::qmcntrl::BUDGETON).asInt() == 1;
    }
    setWindowTitle(QStringLiteral("Maintaining customer job cards for :  ") + busName);
}

void TQELJobsForm::customerCodeChanged(const QString& text)
{
    if (showingCustomer_ || !bTablesOpen || text.isEmpty())
        return;
    try {
        // The exact code among the company's customers.
        if (!customers::findCustomerByCode(*ClientsByKey, iCoyCode, text)) {
            customerName->setText(kCustomerNotFound);
            return;
        }
        ClientCursor->go(ClientsByKey->recno());
        DisplayClient();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TQELJobsForm::DisplayClient()
{
    using namespace data::clients;
    shownCliCode_.clear();
    bCustClosed = false;
    if (ClientCursor->isEmpty() || ClientCursor->eof()) {
        customerName->clear();
    } else {
        shownCliCode_ = core::trimmedText(*ClientCursor, CLICODE);
        bCustClosed = ClientCursor->value(CANBILL).asInt() == 0;
        const QString name = core::trimmedText(*ClientCursor, FULLNAME);
        customerName->setText(bCustClosed ? name + QStringLiteral(" is closed.") : name);
    }
    showingCustomer_ = true;
    customerCode->setText(shownCliCode_);
    showingCustomer_ = false;
    customerNavigator->updateButtons();

    // The job cursor over the customer's jobs, on the first.
    rangeOnCustomer(*JobCursor, shownClientCoy());
    DisplayJob();
}

void TQELJobsForm::DisplayJob()
{
    sNewContact.clear();
    if (!JobCursor || JobCursor->isEmpty() || JobCursor->eof()) {
        InitFlds();
        jobNavigator->updateButtons();
        return;
    }
    showEntry(jobEntryOf(*JobCursor, bHasBudgets));
    try {
        contact->setText(FindContact(table(data::qminvcon::kTable), table(data::contacts::kTable), shownClientCoy(),
                                     jobCode->text()));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    jobNavigator->updateButtons();
}

void TQELJobsForm::showEntry(const JobEntry& entry)
{
    jobCode->setText(entry.code);
    barCode->setText(entry.barCode);
    description->setText(entry.description);
    priority[int(entry.priority)]->setChecked(true);
    registration->setText(entry.registration);
    workBay->setValue(entry.bay);
    service->setText(entry.service);
    staff->setText(entry.staff);
    checkedBy->setText(entry.checkedBy);
    testedBy->setText(entry.testedBy);
    contact->setText(entry.contactName);
    jobType->setText(entry.workType);
    delivery[0]->setText(entry.location1);
    delivery[1]->setText(entry.location2);
    delivery[2]->setText(entry.location3);
    plannedStart->setDate(entry.start);
    plannedFinish->setDate(entry.finish);
    fixedPriceCaption->setVisible(bHasBudgets);
    fixedPrice->setVisible(bHasBudgets);
    fixedPrice->setText(entry.fixedPrice.value_or(QStringLiteral("0.00")));
    notes->setPlainText(entry.notes);
    jobClosed->setChecked(entry.closed);
}

JobEntry TQELJobsForm::entryOfFields() const
{
    JobEntry entry;
    entry.code = jobCode->text();
    entry.barCode = barCode->text();
    entry.description = description->text();
    entry.priority = priority[2]->isChecked() ? Priority::High : priority[1]->isChecked() ? Priority::Medium : Priority::Low;
    entry.registration = registration->text();
    entry.bay = workBay->value();
    entry.service = service->text();
    entry.staff = staff->text();
    entry.checkedBy = checkedBy->text();
    entry.testedBy = testedBy->text();
    entry.contactName = contact->text();
    entry.workType = jobType->text();
    entry.location1 = delivery[0]->text();
    entry.location2 = delivery[1]->text();
    entry.location3 = delivery[2]->text();
    if (bHasBudgets)
        entry.fixedPrice = fixedPrice->text();
    entry.start = plannedStart->date();
    entry.finish = plannedFinish->date();
    entry.notes = notes->toPlainText();
    entry.closed = jobClosed->isChecked();
    return entry;
}

QWidget* TQELJobsForm::fieldOf(JobField field) const
{
    switch (field) {
    case JobField::Code: return jobCode;
    case JobField::BarCode: return barCode;
    case JobField::FixedPrice: return fixedPrice;
    case JobField::PlannedStart: return plannedStart;
    case JobField::PlannedFinish: return plannedFinish;
    }
    return nullptr;
}

void TQELJobsForm::InitFlds() { showCard(blankJobEntry(core::today())); }

void TQELJobsForm::showCard(const JobEntry& entry)
{
    showEntry(entry);
    sNewContact.clear();
    for (QLabel* label : {staffName, checkerName, testerName, jobTypeDescription})
        label->clear();
}

void TQELJobsForm::showDescription(QLabel* label, const QString& code,
                                   QString (*lookUp)(engine::SqlDatabase&, int, const QString&))
{
    if (code.isEmpty() || !bTablesOpen) {
        label->clear();
        return;
    }
    try {
        label->setText(lookUp(connection(), iCoyCode, code));
    } catch (const engine::EngineError& e) {
        label->clear();
        ui::showError(this, e);
    }
}

void TQELJobsForm::NewClick()
{
    const auto fieldWidget = [this](JobField f) { return fieldOf(f); };
    if (const auto refusal = checkNewJob(*ClientsByKey, shownCustomer())) {
        ui::showResult<JobField>(this, *refusal, fieldWidget, 2);
        return;
    }
    NewJob job;
    try {
        job = newJob(*ClientsByKey, table(data::cliwip::kTable), shownCustomer(), core::today());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
        return;
    }
    iJobNo = job.sequence;
    mode.set(ui::EditMode::Mode::Add);
    SetControls();
    showCard(job.entry);
}

void TQELJobsForm::EditClick()
{
    if (JobCursor->isEmpty() || JobCursor->eof()) {
        ui::prompts().message(this, ui::Prompts::Kind::Information, QStringLiteral("Nothing to edit."));
        return;
    }
    mode.set(ui::EditMode::Mode::Edit);
    SetControls();
}

void TQELJobsForm::CancelClick()
{
    mode.set(ui::EditMode::Mode::Browse);
    DisplayJob();
    SetControls();
}

void TQELJobsForm::GenerateBarCodeClick() { barCode->setText(newBarCode()); }

void TQELJobsForm::SaveClick()
{
    const JobEntry entry = entryOfFields();
    const JobWrite saved = bAdding ? addJob(folder(), entry, shownCustomer(), iJobNo)
                                   : changeJob(folder(), entry, shownCustomer(), shownJob(*JobCursor));
    if (!ui::showResult<JobField>(this, saved, [this](JobField f) { return fieldOf(f); }))
        return;  // the mode stays adding or editing
    if (!contact->text().isEmpty() && !sNewContact.isEmpty())
        writeContactLink(entry.code);
    mode.set(ui::EditMode::Mode::Browse);
    try {
        JobCursor->go(*saved.record());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    DisplayJob();
    SetControls();
}

void TQELJobsForm::DeleteJob()
{
    const JobStep deleted = [this] {
        ui::BusyPointer busy;
        return deleteJob(folder(), *JobCursor);
    }();
    ui::showResult(this, deleted);
    // The job the cursor now stands on, or empty fields.
    DisplayJob();
}

void TQELJobsForm::contactChosen(const QString& contactCode)
{
    sNewContact = contactCode.trimmed();
    try {
        contact->setText(
            contactNameOf(table(data::contacts::kTable), shownClientCoy(), sNewContact).value_or(QString()));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
    if (!jobCode->text().isEmpty())
        writeContactLink(jobCode->text());
}

void TQELJobsForm::contactEdited(const QString& text)
{
    if (!text.isEmpty())
        return;
    sNewContact.clear();
    if (!jobCode->text().isEmpty())
        writeContactLink(jobCode->text());
}

void TQELJobsForm::writeContactLink(const QString& forJobCode)
{
    ui::showResult(this, SaveContact(folder(), {.cliCode = shownCliCode_,
                                                .openerCliCode = sCliCode,
                                                .iCoyCode = iCoyCode,
                                                .jobCode = forJobCode,
                                                .contactCode = sNewContact}));
}

void TQELJobsForm::goToJob(const QString& code)
{
    const QString wanted = code.trimmed();
    for (bool more = JobCursor->first(); more; more = JobCursor->next())
        if (core::trimmedText(*JobCursor, data::clijobs::JOBNO) == wanted)
            break;
    if (JobCursor->eof())
        JobCursor->first();
    DisplayJob();
}

}  // namespace brevant::jobs
