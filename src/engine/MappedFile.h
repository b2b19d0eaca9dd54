#pragma once

// A read-only view of the first bytes of an open file, shared with the system's file cache:
// reading through it copies nothing, and what any handle writes to the file shows at once.
// A table keeps it from one statement to the next and reads through it only while a statement
// runs. A table only shrinks under exclusive use, which no one gets while a handle of ours is
// open, so the mapped bytes stay in the file while mapped.

#include <cstddef>
#include <cstdint>

namespace brevant::engine {

class PosixFile;

class MappedFile {
public:
    MappedFile() = default;
    // Maps up to `length` bytes, fewer when the file is shorter; empty when the system cannot
    // map the file (the caller then reads as before).
    MappedFile(const PosixFile& file, uint64_t length);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool empty() const { return bytes_ == nullptr; }
    // Whether files are mapped at all; turned off, tables read their records in blocks as on a
    // file system that cannot map them (for the tests of that way).
    static void setAllowed(bool allowed);
    static bool allowed();
    uint64_t size() const { return size_; }
    const uint8_t* data() const { return bytes_; }

private:
    void unmap();

    const uint8_t* bytes_ = nullptr;
    uint64_t size_ = 0;
};

}  // namespace brevant::engine
