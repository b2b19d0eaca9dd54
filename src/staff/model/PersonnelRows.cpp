#include "staff/model/PersonnelRows.h"

#include "core/TextValue.h"
#include "data/FolderSides.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "staff/model/StaffDetails.h"

namespace brevant::staff {

namespace {

void createEmployee(const std::filesystem::path& folder, const StaffProfileEntry& entry, int iCoyCode)
{
    namespace employee = data::timcode;
    auto employees = engine::Table::open(folder, employee::kTable);
    employees->insert();
    employees->postChange([&] {
        employees->setValue(employee::COYCODE, engine::Value(iCoyCode));
        employees->setValue(employee::EMPCODE, core::textValue(entry.id));
        employees->setValue(employee::EMPCOY,
                            core::textValue(entry.id.trimmed() + QLatin1Char('-') + QString::number(iCoyCode)));
        employees->setValue(employee::EMPFNAME, core::textValue(entry.firstName));
        employees->setValue(employee::EMPLNAME, core::textValue(entry.lastName));
        employees->setValue(employee::EMPFULLNA, core::textValue(entry.firstName + QLatin1Char(' ') + entry.lastName));
        employees->setValue(employee::INVLINENO, engine::Value(1));
        employees->setValue(employee::ACTIVE, engine::Value(1));
    });
}

}  // namespace

PersonnelWrite createPersonnelRows(const std::filesystem::path& folder, const StaffProfileEntry& entry, int iCoyCode)
{
    const data::FolderSides sides = data::folderSides(folder);
    if (!sides.staffDetails)
        return PersonnelWrite::written();
    const QString id = entry.id.trimmed();
    try {
        auto staff = engine::Table::open(folder, data::vrstaff::kTable);
        if (const auto existing = findStaffDetails(*staff, id))
            return PersonnelWrite::written(existing->recno);
        staff->insert();
        staff->postChange([&] { staff->setValue(data::vrstaff::STAFFID, core::textValue(id)); });
        const uint32_t added = staff->recno();
        if (sides.jobSide)
            createEmployee(folder, entry, iCoyCode);
        return PersonnelWrite::written(added);
    } catch (const engine::EngineError& e) {
        return PersonnelWrite::failed(e, kNoStaffDetails);
    }
}

}  // namespace brevant::staff
