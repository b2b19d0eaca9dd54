#pragma once

// How a table of the data folder is laid out: its file name, its columns in stored order and
// its index tags. The definitions in this folder are the one source for creating tables (the
// demo folder, tests) and for the column names the screens use.

#include "engine/TableCreator.h"
#include "engine/TableIndex.h"

#include <filesystem>
#include <string>
#include <vector>

namespace brevant::data {

struct TableDefinition {
    std::string name;       // as statements name it, e.g. "VRBOOKING"
    std::string fileName;   // as data folders hold it, e.g. "VRBooking.dbf"
    bool optional = false;  // a part of the folder that may be absent (tested by file name)
    std::vector<engine::FieldSpec> columns;
    std::vector<engine::TagDefinition> tags;
};

// Creates the table and its structural index in `folder`; the file must not exist yet.
void createDefinedTable(const std::filesystem::path& folder, const TableDefinition& table);

// Creates the table in `folder` unless it is there (in any letter case). Other workstations see
// it appear whole, its index with it, or not at all; one made by another workstation meanwhile
// is kept as it is.
void createDefinedTableIfMissing(const std::filesystem::path& folder, const TableDefinition& table);

// Every table of a data folder, from all groups.
std::vector<TableDefinition> allTableDefinitions();

}  // namespace brevant::data
