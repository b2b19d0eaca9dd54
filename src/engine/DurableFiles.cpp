#include "engine/DurableFiles.h"

#include "engine/EngineError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace brevant::engine {

std::filesystem::path sideFile(const std::filesystem::path& file, std::string_view purpose)
{
    // Appended in turn: GCC 12 at -O3 takes "." + a temporary string for an overlapping copy.
    std::string name = ".";
    name += file.filename().string();
    name += '.';
    name += purpose;
    return file.parent_path() / name;
}

void syncFolder(const std::filesystem::path& folder)
{
    const auto path = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw EngineError(EngineError::Kind::Io, path, std::string("cannot open the folder: ") + std::strerror(errno));
    const bool synced = ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!synced)
        throw EngineError(EngineError::Kind::Io, path, std::string("cannot flush the folder: ") + std::strerror(error));
}

void removeIfThere(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void renameDurably(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw EngineError(EngineError::Kind::Io, to, "cannot put " + from.filename().string() + " in place: " + std::strerror(errno));
    syncFolder(to.parent_path());
}

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to)
{
    auto cannot = [&](int error) {
        return EngineError(EngineError::Kind::Io, to,
                           "cannot put " + from.filename().string() + " in place: " + std::strerror(error));
    };
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        throw cannot(errno);
    // A file system without the no-replace rename: a hard link is made only where no file is.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        throw cannot(errno);
    }
    ::unlink(from.c_str());
    return true;
}

}  // namespace brevant::engine
