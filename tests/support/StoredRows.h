#pragma once

// Every record of a table file as an independent reader sees it: the values as python3-dbf
// reads them, with each column's bytes straight from the file beside, to show that a write left
// the columns it does not own as they were.

#include <QJsonObject>
#include <filesystem>
#include <vector>

namespace brevant::test {

struct StoredRow {
    int recno = 0;
    bool deleted = false;
    QJsonObject values;  // by column name; text without trailing blanks
    QJsonObject bytes;   // by column name; the column's bytes in the file, in hex
};

// In record order.
std::vector<StoredRow> storedRows(const std::filesystem::path& tableFile);

}  // namespace brevant::test
