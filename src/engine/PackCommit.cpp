#include "engine/PackCommit.h"

#include "engine/DurableFiles.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/PosixFile.h"

#include <fstream>
#include <sstream>
#include <string>

namespace brevant::engine {

namespace {

constexpr const char* kFirstLine = "brevant pack 1";
constexpr const char* kLastLine = "end";

std::filesystem::path markerOf(const std::filesystem::path& table) { return sideFile(table, "packed"); }

// The marker's file pairs, and whether it was written to its end.
struct Marker {
    std::vector<PackedFile> files;
    bool whole = false;
};

Marker readMarker(const std::filesystem::path& marker)
{
    Marker result;
    std::ifstream in(marker, std::ios::binary);
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine)
        return result;
    const auto folder = marker.parent_path();
    while (std::getline(in, line)) {
        if (line == kLastLine) {
            result.whole = true;
            break;
        }
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
            break;
        result.files.push_back({folder / line.substr(0, tab), folder / line.substr(tab + 1)});
    }
    return result;
}

}  // namespace

std::filesystem::path packingFile(const std::filesystem::path& file) { return sideFile(file, "packing"); }

void putPackedFilesInPlace(const std::filesystem::path& table, const std::vector<PackedFile>& files)
{
    const auto folder = table.parent_path();
    const auto marker = markerOf(table);
    {
        std::ostringstream text;
        text << kFirstLine << "\n";
        for (const auto& f : files)
            text << f.packed.filename().string() << "\t" << f.original.filename().string() << "\n";
        text << kLastLine << "\n";
        const std::string bytes = text.str();
        PosixFile out(marker, PosixFile::Mode::CreateNew);
        out.writeAt(0, bytes.data(), bytes.size());
        out.sync();
    }
    syncFolder(folder);  // the marker is on the disk before the first rename
    for (const auto& f : files)
        std::filesystem::rename(f.packed, f.original);
    syncFolder(folder);
    std::filesystem::remove(marker);
    syncFolder(folder);
}

bool packInterrupted(const std::filesystem::path& table)
{
    std::error_code ec;
    return std::filesystem::exists(markerOf(table), ec);
}

PackRecovery finishInterruptedPack(const std::filesystem::path& table)
{
    if (!packInterrupted(table))
        return PackRecovery::Nothing;
    // The packer held the table for exclusive use; holding it so now shows that it is gone.
    PosixFile file(table, PosixFile::Mode::ReadWrite);
    if (!acquireLock(file, LockLayout::kPresenceByte, 1, LockType::Exclusive, std::chrono::milliseconds(0)))
        throw EngineError(EngineError::Kind::Locked, table, "the table is being packed by another user");
    ScopedLock lock(file, LockLayout::kPresenceByte, 1);

    const auto marker = markerOf(table);
    if (!packInterrupted(table))
        return PackRecovery::Nothing;  // another process finished it meanwhile
    const Marker m = readMarker(marker);
    const auto folder = table.parent_path();
    if (!m.whole) {
        // Cut short while it was written: no file was renamed yet.
        for (const auto& f : m.files)
            removeIfThere(f.packed);
        removeIfThere(marker);
        syncFolder(folder);
        return PackRecovery::Undone;
    }
    for (const auto& f : m.files) {
        std::error_code ec;
        if (std::filesystem::exists(f.packed, ec))
            std::filesystem::rename(f.packed, f.original);  // one not there was renamed before
    }
    syncFolder(folder);
    removeIfThere(marker);
    syncFolder(folder);
    return PackRecovery::Finished;
}

}  // namespace brevant::engine
