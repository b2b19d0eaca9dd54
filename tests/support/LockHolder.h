#pragma once

// Another program holding a lock on a table file, for as long as the object lives; the
// program's writers give up after a short wait meanwhile.

#include "engine/FileLock.h"
#include "engine/PosixFile.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace brevant::test {

class LockHolder {
public:
    // `tableFile` is the file's name in the folder, e.g. "VRService.dbf".
    LockHolder(const std::filesystem::path& folder, const std::string& tableFile, uint64_t offset);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // The lock offset of one record of the table, and of the table's header.
    static uint64_t recordLock(const std::filesystem::path& folder, const std::string& table, uint32_t recno);
    static uint64_t headerLock();

private:
    std::chrono::milliseconds saved_ = engine::lockPatience();
    engine::PosixFile file_;
    uint64_t offset_;
};

}  // namespace brevant::test
