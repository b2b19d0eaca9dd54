#pragma once

// A record as a list showed it: its record number and the values of the columns that make it
// that record (its company, its code). Between the list and a change, another program may have
// deleted the record, or given its record another key; the change must find it as listed.

#include "engine/Table.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace brevant::data {

struct ListedRecord {
    uint32_t recno = 0;
    std::vector<std::pair<std::string, engine::Value>> identity;  // column, value as listed
};

// Goes to the record; false when it is gone, deleted, or no longer holds a listed value (text
// compared without its trailing blanks, numbers as numbers).
bool goToListedRecord(engine::Table& table, const ListedRecord& listed);

// The record `table` stands on, with the values of `identity` as it holds them now: for a screen
// that shows one record at a time rather than a list.
ListedRecord listedRecordOf(const engine::Table& table, std::initializer_list<const char*> identity);

}  // namespace brevant::data
