#pragma once

// The zip archive of a backup, written and read through libarchive: entries one after another,
// each file's bytes streamed, so that neither side holds a whole table in memory.

#include "engine/PosixFile.h"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

struct archive;

namespace brevant::tools {

// A file's size and SHA-256 (lower-case hex), as the manifest lists them.
struct FileDigest {
    uint64_t size = 0;
    std::string sha256;
};

class ArchiveWriter {
public:
    // Writes into `file`, which must not exist yet. Throws naming it.
    explicit ArchiveWriter(const std::filesystem::path& file);
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    // Adds the contents of `source` as `name`; returns what it added.
    FileDigest addFile(const std::string& name, const std::filesystem::path& source, std::time_t modified);
    void addText(const std::string& name, std::string_view text);
    void addFolder(const std::string& name);
    // Finishes the archive and flushes it to the disk.
    void close();

private:
    void fail(const std::string& what) const;

    engine::PosixFile file_;
    struct archive* archive_ = nullptr;
};

class ArchiveReader {
public:
    enum class Type { File, Folder, Other };
    struct Entry {
        std::string name;
        Type type = Type::Other;
        std::string what;  // for Other: a link, a device…
    };

    // Throws std::runtime_error naming the file when it is no archive that can be read.
    explicit ArchiveReader(const std::filesystem::path& file);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // The next entry; false at the end. Throws std::runtime_error when the archive breaks off.
    bool next(Entry& entry);
    // The current entry's bytes, piece by piece; throws std::runtime_error when they cannot
    // be read whole (a damaged or truncated archive).
    void read(const std::function<void(const char* bytes, size_t size)>& piece);

private:
    std::filesystem::path file_;
    struct archive* archive_ = nullptr;
};

}  // namespace brevant::tools
