#pragma once

// Writing demo rows: a row as column/value pairs, and the customer key shape.

#include "engine/Table.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace brevant::data::demo {

using Row = std::initializer_list<std::pair<const char*, engine::Value>>;

inline void set(engine::Table& table, Row row)
{
    for (const auto& [column, value] : row)
        table.setValue(column, value);
}

inline void add(engine::Table& table, Row row)
{
    table.insert();
    set(table, row);
    table.post();
}

// The customer key: the code, "-", the company number (SMITH-1).
inline std::string key(const std::string& code, int company) { return code + "-" + std::to_string(company); }

}  // namespace brevant::data::demo
