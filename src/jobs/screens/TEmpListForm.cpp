#include "jobs/screens/TEmpListForm.h"

#include "data/CompanyContext.h"
#include "data/StaffTables.h"
#include "jobs/screens/EmployeeListColumns.h"
#include "ui/common/ScreenColours.h"

namespace brevant::jobs {

namespace {

// The caption names the company by its control record's BUSNAME; "" when it has none.
QString captionFor(engine::SqlDatabase& folder, int iCoyCode)
{
    return QStringLiteral("List/select employees and vehicles for :") +
           QString::fromStdString(data::companyName(folder, iCoyCode));
}

}  // namespace

TEmpListForm::TEmpListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("EmpListForm"),
                    .listName = QStringLiteral("Employees and vehicles"),
                    .helpPage = QStringLiteral("employees.md"),
                    .selectCaption = QStringLiteral("&Select"),
                    .exitCaption = QStringLiteral("E&xit"),
                    .columns = employeeListColumns(),
                    .statement = employeeListStatement(),
                    .codeOf = ui::trimmedCode(data::timcode::EMPCODE),
                    .caption = captionFor},
                   parent)
{
    ui::setBackgroundColour(this, ui::kMoccasin);
}

}  // namespace brevant::jobs
