#pragma once

// Byte-range locks shared with the other programs of the series. The locks are open-file-
// description locks: two handles on one table conflict even inside one process, and closing
// one handle never drops the locks of another.

#include <chrono>
#include <cstdint>

namespace brevant::engine {

class PosixFile;

enum class LockType { Shared, Exclusive };

// Offsets of the Visual FoxPro locking scheme.
struct LockLayout {
    static constexpr uint64_t kTaggedBase = 0x7FFFFFFEull;   // tables with a structural index
    static constexpr uint64_t kUntaggedBase = 0x40000000ull; // tables without one
    // One byte that every open handle holds shared; exclusive use holds it exclusively.
    static constexpr uint64_t kPresenceByte = 0x7FFFFFFFull;

    bool tagged = false;
    uint64_t headerLength = 0;
    uint64_t recordLength = 0;

    uint64_t headerLockOffset() const { return tagged ? kTaggedBase : kUntaggedBase; }
    uint64_t recordLockOffset(uint32_t recno) const
    {
        return tagged ? kTaggedBase - recno : kUntaggedBase + headerLength + uint64_t(recno - 1) * recordLength;
    }
};

// Takes one byte-range lock, waiting up to `patience` while another handle holds it.
// Returns false when the range stayed locked.
bool acquireLock(const PosixFile& file, uint64_t offset, uint64_t length, LockType type,
                 std::chrono::milliseconds patience);
void releaseLock(const PosixFile& file, uint64_t offset, uint64_t length);

// A lock held for one scope.
class ScopedLock {
public:
    ScopedLock() = default;
    ScopedLock(const PosixFile& file, uint64_t offset, uint64_t length)
        : file_(&file), offset_(offset), length_(length)
    {
    }
    ~ScopedLock() { release(); }
    ScopedLock(ScopedLock&& other) noexcept { *this = std::move(other); }
    ScopedLock& operator=(ScopedLock&& other) noexcept
    {
        if (this != &other) {
            release();
            file_ = other.file_;
            offset_ = other.offset_;
            length_ = other.length_;
            other.file_ = nullptr;
        }
        return *this;
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;
    bool held() const { return file_ != nullptr; }
    void release()
    {
        if (file_)
            releaseLock(*file_, offset_, length_);
        file_ = nullptr;
    }

private:
    const PosixFile* file_ = nullptr;
    uint64_t offset_ = 0;
    uint64_t length_ = 0;
};

// How long writers wait for a lock that another user holds before giving up.
std::chrono::milliseconds lockPatience();
void setLockPatience(std::chrono::milliseconds patience);

}  // namespace brevant::engine
