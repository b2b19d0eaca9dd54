#pragma once

// The column kinds the table definitions are written in, so that each kind has one width
// everywhere. Widths the tables leave open are chosen here.

#include "engine/TableCreator.h"
#include "engine/TableIndex.h"

namespace brevant::data::columns {

inline engine::FieldSpec text(const char* name, uint32_t width) { return {name, 'C', width}; }
// An integer read as 32 bits: N(10) holds every code, count and flag the tables keep (width chosen here).
inline engine::FieldSpec integer(const char* name) { return {name, 'N', 10}; }
// A small integer read as 16 bits: N(5) holds its positive range (width chosen here).
inline engine::FieldSpec smallInt(const char* name) { return {name, 'N', 5}; }
// A number read as floating point, stored in decimal: N(12,2) unless a column needs other
// decimals (width chosen here).
inline engine::FieldSpec number(const char* name, uint32_t width = 12, uint8_t decimals = 2)
{
    return {name, 'N', width, decimals};
}
// A column the tables call "floating": F(12,2) unless a column needs other decimals (width chosen here).
inline engine::FieldSpec floating(const char* name, uint32_t width = 12, uint8_t decimals = 2)
{
    return {name, 'F', width, decimals};
}
inline engine::FieldSpec date(const char* name) { return {name, 'D'}; }
inline engine::FieldSpec logical(const char* name) { return {name, 'L'}; }
// A tag named after the one column it orders by.
inline engine::TagDefinition tag(const char* column) { return {column, column, "", false, 0}; }

}  // namespace brevant::data::columns
