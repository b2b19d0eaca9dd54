#include "data/ServiceTables.h"

#include "data/ColumnTypes.h"

namespace brevant::data {

namespace {

using namespace columns;

using engine::FieldSpec;

TableDefinition serviceTable()
{
    using namespace vrservice;
    return {kTable, kFile, false,
            {
                integer(COYCODE),
                text(SERVCODE, 30),
                text(SERVDESCR, 250),
                text(STARTTIME, 20),
                text(STOPTIME, 10),
                integer(HASMENU),
                text(SERVTYPE, 10),
            },
            {tag(COYCODE), tag(SERVCODE)}};
}

TableDefinition menuTable()
{
    using namespace vrservmenu;
    return {kTable, kFile, false,
            {
                integer(COYCODE),
                text(SERVICE, 30),   // holds a whole service code; width chosen here
                text(MENDESC, 250),  // proposed from the service's description; width chosen here
                // The table numbers each new header: the menu screens never write it.
                {.name = MENUID, .type = 'I', .autoIncrement = true},
            },
            {tag(COYCODE)}};
}

TableDefinition menuItemTable()
{
    using namespace vrmenu;
    return {kTable, kFile, false,
            {
                integer(COYCODE),
                text(SERVCODE, 25),
                integer(MENUID),
                text(MATCODE, 50),
                text(MENDESC, 200),
                integer(CURRENT),
                integer(SPECIAL),
                {.name = DISCOUNT, .type = 'F', .length = 12, .decimals = 2},  // width chosen here
                integer(KITCHENPR),
            },
            {tag(SERVCODE), tag(COYCODE)}};
}

}  // namespace

std::vector<TableDefinition> serviceTables()
{
    return {serviceTable(), menuTable(), menuItemTable()};
}

}  // namespace brevant::data
