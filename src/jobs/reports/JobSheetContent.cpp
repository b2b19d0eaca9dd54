#include "jobs/reports/JobSheetContent.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "jobs/model/JobLookups.h"
#include "services/model/ServiceMenus.h"

namespace brevant::jobs {

namespace {

// CLIENTS and CLIJOBS hold the company as decimal text (":sCoyCode"); QMCNTRL, TIMCODE and
// INVNOTES as a number (":iCoyCode"). The service's items are its menu's, read as the menu
// screens read them.
const char* const kCompany = "SELECT * FROM QMCNTRL WHERE COYCODE =:iCoyCode";
const char* const kCustomer =
    "SELECT * FROM CLIENTS C, CLIWIP W WHERE C.COYCODE =:sCoyCode AND C.CLICODE =:sCliCode "
    "AND W.CLIENTCOY = C.CLIENTCOY";
const char* const kJob = "SELECT * FROM CLIJOBS WHERE COYCODE =:sCoyCode AND JOBNO =:sJobNo";
const char* const kNotes = "SELECT NOTE FROM INVNOTES WHERE COYCODE =:iCoyCode AND DEPTCODE =:sCode ORDER BY _RECNO";

const QString kNobody = QStringLiteral("[________]");

QString firstRowText(const engine::SqlResult& result, const char* column)
{
    return core::withoutTrailingBlanks(core::cellText(result, 0, column));
}

}  // namespace

QString JobSheetContent::customerText(const char* column) const { return firstRowText(customer, column); }

QString JobSheetContent::jobText(const char* column) const { return firstRowText(job, column); }

engine::Value JobSheetContent::jobValue(const char* column) const
{
    const int index = job.columnIndex(column);
    return index < 0 || job.empty() ? engine::Value() : job.rows[0][size_t(index)];
}

int64_t JobSheetContent::jobNumber(const char* column) const { return jobValue(column).asInt(); }

QDate JobSheetContent::jobDate(const char* column) const { return core::qDateOf(jobValue(column)); }

JobSheetContent readJobSheet(engine::SqlDatabase& database, const JobSheetInput& input)
{
    JobSheetContent sheet;
    const QString cliCode = input.sCliCode.trimmed();
    const QString jobNo = input.sJobNo.trimmed();
    sheet.withCustomer = !cliCode.isEmpty();

    engine::SqlParameters parameters;
    data::setCompany(parameters, input.iCoyCode)
        .set("sCoyCode", engine::Value(std::to_string(input.iCoyCode)))
        .set("sCliCode", core::textValue(cliCode))
        .set("sJobNo", core::textValue(jobNo));
    sheet.company = database.query(kCompany, parameters);
    if (sheet.withCustomer)
        sheet.customer = database.query(kCustomer, parameters);
    if (!jobNo.isEmpty())
        sheet.job = database.query(kJob, parameters);

    using namespace data::clijobs;
    if (const QString service = sheet.jobText(REASON).trimmed(); !service.isEmpty())
        sheet.serviceItems =
            database.query(services::menuItemsStatement(), services::menuItemsParameters(input.iCoyCode, service));
    // Nobody's name is looked up for an empty code.
    auto nameOf = [&](const char* column) {
        const QString code = sheet.jobText(column).trimmed();
        return code.isEmpty() ? QString() : findEmployeeName(database, input.iCoyCode, code).value_or(QString());
    };
    sheet.workByName = nameOf(EMPCODE);
    sheet.checkedByName = nameOf(CHECKBY);
    sheet.testedByName = nameOf(TESTBY);

    if (input.bIncNotes) {
        engine::SqlParameters notes = parameters;
        notes.set("sCode", engine::Value("JOB"));
        const engine::SqlResult rows = database.query(kNotes, notes);
        for (size_t row = 0; row < rows.size(); ++row)
            sheet.notes << core::withoutTrailingBlanks(core::cellText(rows, row, data::invnotes::NOTE));
    }
    return sheet;
}

QString customerLine(const JobSheetContent& sheet)
{
    using namespace data::clients;
    const QString code = sheet.customerText(CLICODE).trimmed();
    const QString name = sheet.customerText(FULLNAME).trimmed();
    return QStringLiteral("Code/Name : ") + code + (code.isEmpty() || name.isEmpty() ? QString() : QStringLiteral("  ")) +
           name;
}

std::array<QString, 3> addressLines(const JobSheetContent& sheet)
{
    if (sheet.hasCustomerAndJob()) {
        using namespace data::clijobs;
        return {sheet.jobText(LOCATION1), sheet.jobText(LOCATION2), sheet.jobText(LOCATION3)};
    }
    if (sheet.withCustomer) {
        using namespace data::cliwip;
        return {sheet.customerText(ADDRESS1), sheet.customerText(ADDRESS2), sheet.customerText(ADDRESS3)};
    }
    return {};
}

QString priorityWord(const JobSheetContent& sheet)
{
    if (!sheet.hasCustomerAndJob())
        return {};
    switch (sheet.jobNumber(data::clijobs::PRIORITY)) {
    case 0: return QStringLiteral("Low");
    case 1: return QStringLiteral("Medium");
    case 2: return QStringLiteral("High");
    }
    return {};
}

QString jobCardLine(const JobSheetContent& sheet)
{
    if (!sheet.hasJob())
        return QStringLiteral("Job card :");
    return QStringLiteral("Job card : ") + sheet.jobText(data::clijobs::JOBNO).trimmed();
}

QString jobStateText(const JobSheetContent& sheet)
{
    if (!sheet.hasCustomerAndJob())
        return {};
    return sheet.jobNumber(data::clijobs::JOBOPEN) == 1 ? QStringLiteral("Open job") : QStringLiteral("Closed job");
}

QString staffLine(const QString& label, const QString& code, const QString& name)
{
    return label + (code.trimmed().isEmpty() ? kNobody : name);
}

}  // namespace brevant::jobs
