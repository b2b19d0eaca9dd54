#include "support/LockHolder.h"

#include "engine/Table.h"

#include <gtest/gtest.h>

namespace brevant::test {

LockHolder::LockHolder(const std::filesystem::path& folder, const std::string& tableFile, uint64_t offset)
    : file_(folder / tableFile, engine::PosixFile::Mode::ReadWrite), offset_(offset)
{
    engine::setLockPatience(std::chrono::milliseconds(50));
    EXPECT_TRUE(engine::acquireLock(file_, offset_, 1, engine::LockType::Exclusive, std::chrono::milliseconds(0)));
}

LockHolder::~LockHolder()
{
    engine::releaseLock(file_, offset_, 1);
    engine::setLockPatience(saved_);
}

uint64_t LockHolder::recordLock(const std::filesystem::path& folder, const std::string& table, uint32_t recno)
{
    auto opened = engine::Table::open(folder, table);
    const engine::LockLayout layout{true, opened->header().headerLength(), opened->header().recordLength()};
    return layout.recordLockOffset(recno);
}

uint64_t LockHolder::headerLock() { return engine::LockLayout{true, 0, 0}.headerLockOffset(); }

}  // namespace brevant::test
