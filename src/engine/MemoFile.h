#pragma once

// The memo file beside a table: FPT (FoxPro family: a 512-byte header with the next free block
// and the block size, then blocks each starting with a type and a length) or, read only, DBT
// (dBase III: 512-byte blocks, text ended by 0x1A).
//
// New values are always appended; a block that a row points to is never reused or overwritten,
// so that a reader in another process never sees a half-written value. Packing the table
// compacts the file.

#include "engine/FptLayout.h"
#include "engine/PosixFile.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace brevant::engine {

class MemoFile {
public:
    enum class Format { Fpt, Dbt };
    MemoFile(const std::filesystem::path& path, Format format, bool writable);
    MemoFile(PosixFile file, Format format);

    static void create(const std::filesystem::path& path, uint16_t blockSize);

    Format format() const { return format_; }
    uint32_t blockSize() const { return blockSize_; }
    const std::filesystem::path& path() const { return file_.path(); }
    const PosixFile& file() const { return file_; }

    // The stored bytes of the value starting at `block`; throws Corrupt when the block or its
    // length lies outside the file.
    std::string read(uint32_t block) const;
    // Where the value at `block` ends (in bytes from the start of the file), for checks.
    uint64_t extentOf(uint32_t block) const;
    // Appends a value under the memo file's lock and returns its first block.
    uint32_t append(std::string_view data, uint32_t type = FptLayout::kTextType);
    // The first block past the used part, as the header holds it now.
    uint32_t nextFreeBlock() const;
    void sync() { file_.sync(); }
    uint32_t firstDataBlock() const { return (FptLayout::kHeaderSize + blockSize_ - 1) / blockSize_; }

private:
    PosixFile file_;
    Format format_;
    uint32_t blockSize_ = 64;
};

}  // namespace brevant::engine
