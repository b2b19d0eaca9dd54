#include "data/KeyedRows.h"

namespace brevant::data {

namespace {

// Text columns keep their padding; keys are compared without it.
bool holdsKey(const engine::Table& table, std::string_view column, std::string_view key)
{
    std::string stored = table.value(column).asString();
    while (!stored.empty() && stored.back() == ' ')
        stored.pop_back();
    return stored == key;
}

// Puts the table on the rows whose tag key starts with `key`; false when `key` is empty.
bool rangeOnKey(engine::Table& table, std::string_view column, std::string_view key)
{
    if (key.empty())
        return false;
    table.setOrder(column);
    table.setRange(engine::Value(std::string(key)));
    return true;
}

}  // namespace

std::vector<uint32_t> rowsWithKey(engine::Table& table, std::string_view column, std::string_view key)
{
    std::vector<uint32_t> rows;
    if (!rangeOnKey(table, column, key))
        return rows;
    for (bool more = table.first(); more; more = table.next())
        if (holdsKey(table, column, key))
            rows.push_back(table.recno());
    return rows;
}

bool anyRowWithKey(engine::Table& table, std::string_view column, std::string_view key,
                   const std::function<bool(const engine::Table&)>& test)
{
    if (!rangeOnKey(table, column, key))
        return false;
    for (bool more = table.first(); more; more = table.next())
        if (holdsKey(table, column, key) && test(table))
            return true;
    return false;
}

void deleteRowsWithKey(engine::Table& table, std::string_view column, std::string_view key)
{
    for (const uint32_t row : rowsWithKey(table, column, key))
        if (table.go(row) && !table.isDeleted())  // another workstation may have deleted it meanwhile
            table.remove();
}

bool anyRowWithKey(const std::filesystem::path& folder, std::string_view table, std::string_view column,
                   std::string_view key, const std::function<bool(const engine::Table&)>& test)
{
    auto opened = engine::Table::open(folder, table);
    return anyRowWithKey(*opened, column, key, test);
}

void deleteRowsWithKey(const std::filesystem::path& folder, std::string_view table, std::string_view column,
                       std::string_view key)
{
    auto opened = engine::Table::open(folder, table);
    deleteRowsWithKey(*opened, column, key);
}

}  // namespace brevant::data
