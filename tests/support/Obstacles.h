#pragma once

// What another workstation, another program or the system puts in the way of a write, for the
// tables of cases of the models' writes: each obstacle stands for as long as what it answers is
// kept, and the changes made meanwhile are made through a table handle of their own.

#include "engine/Table.h"
#include "support/LockHolder.h"
#include "support/ReadOnlyFile.h"
#include "support/TableHolder.h"

#include <filesystem>
#include <memory>
#include <string>

namespace brevant::test {

using Obstacle = std::shared_ptr<void>;

// Another workstation using the table alone (a real process).
inline Obstacle usedAlone(const std::filesystem::path& folder, const std::string& table)
{
    return std::make_shared<TableHolder>(folder, table, TableHolder::Use::Exclusive);
}

// Another workstation appending to the table: its header lock held.
inline Obstacle appending(const std::filesystem::path& folder, const std::string& tableFile)
{
    return std::make_shared<LockHolder>(folder, tableFile, LockHolder::headerLock());
}

// Another workstation changing record `recno` of a table with a structural index: its lock held.
inline Obstacle changing(const std::filesystem::path& folder, const std::string& tableFile, const std::string& table,
                         uint32_t recno)
{
    return std::make_shared<LockHolder>(folder, tableFile, LockHolder::recordLock(folder, table, recno));
}

// A file this program may read but not write.
inline Obstacle readOnly(const std::filesystem::path& file) { return std::make_shared<ReadOnlyFile>(file); }

// Another program gives record `recno` another value in `column`, or deletes it.
inline void changeMeanwhile(const std::filesystem::path& folder, const std::string& table, uint32_t recno,
                            const std::string& column, const engine::Value& value)
{
    auto another = engine::Table::open(folder, table);
    another->go(recno);
    another->edit();
    another->setValue(column, value);
    another->post();
}

inline void deleteMeanwhile(const std::filesystem::path& folder, const std::string& table, uint32_t recno)
{
    auto another = engine::Table::open(folder, table);
    another->go(recno);
    another->remove();
}

}  // namespace brevant::test
