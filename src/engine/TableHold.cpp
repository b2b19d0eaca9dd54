#include "engine/TableHold.h"

#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/FolderFiles.h"
#include "engine/PackCommit.h"

#include <sys/stat.h>
#include <thread>

namespace brevant::engine {

namespace {

// Every lock offset of both locking schemes, the byte of exclusive use included: from the
// start of the file to the end of the lock space.
constexpr uint64_t kEveryLockOffset = 0;
constexpr uint64_t kToTheEnd = 0;

// True when `path` names the file open as `file` (no pack has put another in its place).
bool namesOpenFile(const std::filesystem::path& path, const PosixFile& file)
{
    struct stat named {}, open {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(file.fd(), &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

}  // namespace

TableHold::TableHold(const std::filesystem::path& table, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const auto left = [&] {
        return std::max(std::chrono::milliseconds(0),
                        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
    };
    for (;;) {
        try {
            finishInterruptedPack(table);
            PosixFile file(table, PosixFile::Mode::ReadOnly);
            if (acquireLock(file, kEveryLockOffset, kToTheEnd, LockType::Shared, left())) {
                // A pack that put its files in place while this waited holds the new table now.
                if (namesOpenFile(table, file) && !packInterrupted(table)) {
                    files_.push_back(std::move(file));
                    break;
                }
                releaseLock(file, kEveryLockOffset, kToTheEnd);
            }
        } catch (const EngineError& e) {
            if (e.kind() != EngineError::Kind::Locked)
                throw;
        }
        if (left().count() == 0)
            throw EngineError(EngineError::Kind::Locked, table,
                              "the table stayed locked by another user; it could not be copied");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Memo and index files are opened now: a pack replaces them only under exclusive use.
    for (const char* extension : {".fpt", ".dbt", ".cdx"})
        if (const auto companion = findCompanionFile(table, extension))
            files_.emplace_back(*companion, PosixFile::Mode::ReadOnly);
}

TableHold::~TableHold()
{
    if (!files_.empty())
        releaseLock(files_.front(), kEveryLockOffset, kToTheEnd);
}

}  // namespace brevant::engine
