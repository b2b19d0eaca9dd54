#include "data/TableDefinition.h"

#include "data/BookingTables.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/ServiceTables.h"
#include "data/StaffTables.h"
#include "data/StockTables.h"
#include "engine/Table.h"

namespace brevant::data {

void createDefinedTable(const std::filesystem::path& folder, const TableDefinition& table)
{
    engine::createTable(folder / table.fileName, table.columns);
    if (table.tags.empty())
        return;
    auto created = engine::Table::openFile(folder / table.fileName,
                                           engine::Table::Options{engine::Table::Access::Exclusive, false});
    for (const auto& tag : table.tags)
        created->addTag(tag);
}

std::vector<TableDefinition> allTableDefinitions()
{
    std::vector<TableDefinition> all;
    for (auto group : {controlTables, bookingTables, staffTables, customerTables, jobTables, serviceTables, stockTables}) {
        auto tables = group();
        all.insert(all.end(), tables.begin(), tables.end());
    }
    return all;
}

}  // namespace brevant::data
