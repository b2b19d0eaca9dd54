#pragma once

// Every record of a table file as an independent reader sees it: the values as python3-dbf
// reads them, with each column's bytes straight from the file beside, to show that a write left
// the columns it does not own as they were.

#include <QJsonObject>
#include <filesystem>
#include <functional>
#include <string>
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

// Checks that a deletion took exactly the rows of `before` that `gone` picks out and left every
// other row byte for byte as it was. A `packed` table holds only the others, in their order; an
// unpacked one still holds the gone rows, marked deleted and otherwise unchanged.
void expectOnlyRowsGone(const std::string& table, const std::vector<StoredRow>& before,
                        const std::vector<StoredRow>& after, const std::function<bool(const StoredRow&)>& gone,
                        bool packed);

// Checks that a write that was refused or failed left the table as it was: as many rows, each
// with its values and its deleted mark.
void expectRowsUnchanged(const std::vector<StoredRow>& before, const std::vector<StoredRow>& after);

}  // namespace brevant::test
