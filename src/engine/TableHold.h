#pragma once

// Keeps a table still while its files are copied, for a backup. Every writer of the series
// locks a byte of the table file before it changes anything: the header byte to add a record,
// the record's byte to change or delete one, the byte that every handle holds to use the table
// exclusively (pack, reindex, repair). The hold takes one shared lock over all of them, so that
// every writer waits for the copy of this one table, while readers, which lock nothing there,
// go on; two holds (two backups) do not stand in each other's way.
//
// A pack cut short between its renames is finished first, as opening the table does; and the
// hold is taken on the file the table's name leads to once the lock is held, so that the copy
// is of all the old files of a pack or all the new, never a mix.

#include "engine/PosixFile.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace brevant::engine {

class TableHold {
public:
    // Holds `table` (its .dbf file), waiting up to `patience` while writers or an exclusive
    // user keep it; throws a Locked error naming the table when it stayed busy.
    TableHold(const std::filesystem::path& table, std::chrono::milliseconds patience);
    ~TableHold();
    TableHold(const TableHold&) = delete;
    TableHold& operator=(const TableHold&) = delete;

    // The table's files while held, open for reading: the table first, then its memo and index
    // files, where it has them.
    const std::vector<PosixFile>& files() const { return files_; }

private:
    std::vector<PosixFile> files_;
};

}  // namespace brevant::engine
