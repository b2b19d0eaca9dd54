// Demo rows of the service tables: company 1's five services, two of them with a standard
// service menu, and two services of company 2.

#include "data/DemoFill.h"
#include "data/DemoFolder.h"
#include "data/ServiceTables.h"
#include "engine/Table.h"

#include <vector>

namespace brevant::data {

void fillServiceDemo(const std::filesystem::path& folder, const engine::Date& /*today*/)
{
    struct Service {
        int company;
        const char* code;
        const char* description;
        const char* start;
        const char* stop;
        std::vector<const char*> menu;  // the menu's items; none = no menu
    };
    const Service services[] = {
        {demo::kCompany, demo::kServices[0], "Cut and style", "09:00:00", "09:45:00",
         {"Consultation", "Wash and condition", "Cut", "Blow-dry and style"}},
        {demo::kCompany, demo::kServices[1], "Full colour with toner", "10:00:00", "11:30:00",
         {"Skin test 48 hours before", "Colour application", "Toner", "Wash and blow-dry"}},
        {demo::kCompany, demo::kServices[2], "Wash and blow-dry", "09:00:00", "09:30:00", {}},
        {demo::kCompany, demo::kServices[3], "Permanent wave", "13:00:00", "15:00:00", {}},
        {demo::kCompany, demo::kServices[4], "Manicure and nail polish", "14:00:00", "14:45:00", {}},
        {demo::kOtherCompany, "CUT", "Barber cut", "08:30:00", "09:00:00", {"Clipper cut", "Hot towel"}},
        {demo::kOtherCompany, "SHAVE", "Traditional wet shave", "10:00:00", "10:30:00", {}},
    };

    auto serviceTable = engine::Table::open(folder, vrservice::kTable);
    auto menuTable = engine::Table::open(folder, vrservmenu::kTable);
    auto itemTable = engine::Table::open(folder, vrmenu::kTable);
    for (const auto& s : services) {
        serviceTable->insert();
        serviceTable->setValue(vrservice::COYCODE, s.company);
        serviceTable->setValue(vrservice::SERVCODE, s.code);
        serviceTable->setValue(vrservice::SERVDESCR, s.description);
        serviceTable->setValue(vrservice::STARTTIME, s.start);
        serviceTable->setValue(vrservice::STOPTIME, s.stop);
        serviceTable->setValue(vrservice::HASMENU, s.menu.empty() ? 0 : 1);
        serviceTable->setValue(vrservice::SERVTYPE, "POS");
        serviceTable->post();
        if (s.menu.empty())
            continue;

        menuTable->insert();
        menuTable->setValue(vrservmenu::COYCODE, s.company);
        menuTable->setValue(vrservmenu::SERVICE, s.code);
        menuTable->setValue(vrservmenu::MENDESC, s.description);
        menuTable->post();
        const auto menuId = menuTable->value(vrservmenu::MENUID);  // numbered by the table
        for (const char* item : s.menu) {
            itemTable->insert();
            itemTable->setValue(vrmenu::COYCODE, s.company);
            itemTable->setValue(vrmenu::SERVCODE, s.code);
            itemTable->setValue(vrmenu::MENUID, menuId);
            itemTable->setValue(vrmenu::MATCODE, "");
            itemTable->setValue(vrmenu::MENDESC, item);
            itemTable->setValue(vrmenu::CURRENT, 1);
            itemTable->setValue(vrmenu::SPECIAL, 0);
            itemTable->setValue(vrmenu::DISCOUNT, 0.0);
            itemTable->setValue(vrmenu::KITCHENPR, 0);
            itemTable->post();
        }
    }
}

}  // namespace brevant::data
