#include "data/TablePacking.h"

#include "engine/Table.h"

#include <exception>

namespace brevant::data {

bool PackTheTable(const std::filesystem::path& folder, const std::string& table)
{
    try {
        auto exclusive = engine::Table::open(folder, table, {.access = engine::Table::Access::Exclusive});
        exclusive->pack();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::string> packTables(const std::filesystem::path& folder, const std::vector<std::string>& tables)
{
    std::vector<std::string> skipped;
    for (const std::string& table : tables)
        if (!PackTheTable(folder, table))
            skipped.push_back(table);
    return skipped;
}

}  // namespace brevant::data
