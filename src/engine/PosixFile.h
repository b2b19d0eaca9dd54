#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace brevant::engine {

// An open file descriptor with whole reads and writes at offsets; every failure throws an
// EngineError that names the file.
class PosixFile {
public:
    enum class Mode { ReadOnly, ReadWrite, CreateNew };

    PosixFile() = default;
    PosixFile(const std::filesystem::path& path, Mode mode);
    // A read-only file that lives in memory with a copy of `bytes`, named `name` in messages:
    // reads, locks and mappings behave as on a file on disk (for the fuzz targets).
    static PosixFile inMemory(const std::filesystem::path& name, std::span<const uint8_t> bytes);
    ~PosixFile();
    PosixFile(PosixFile&& other) noexcept;
    PosixFile& operator=(PosixFile&& other) noexcept;
    PosixFile(const PosixFile&) = delete;
    PosixFile& operator=(const PosixFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool writable() const { return writable_; }
    const std::filesystem::path& path() const { return path_; }

    uint64_t size() const;
    // Reads up to `length` bytes; returns how many were there before the end of the file.
    size_t readAt(uint64_t offset, void* buffer, size_t length) const;
    // Reads exactly `length` bytes or throws a Corrupt error that names `what`.
    void readExactly(uint64_t offset, void* buffer, size_t length, const char* what) const;
    void writeAt(uint64_t offset, const void* buffer, size_t length);
    void truncate(uint64_t length);
    void sync();
    void close();

private:
    int fd_ = -1;
    bool writable_ = false;
    std::filesystem::path path_;
};

}  // namespace brevant::engine
