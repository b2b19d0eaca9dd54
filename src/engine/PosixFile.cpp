#include "engine/PosixFile.h"

#include "engine/EngineError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevant::engine {

namespace {
std::string systemMessage(const char* action)
{
    return std::string(action) + ": " + std::strerror(errno);
}
}  // namespace

PosixFile::PosixFile(const std::filesystem::path& path, Mode mode) : path_(path)
{
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::ReadOnly: flags |= O_RDONLY; break;
    case Mode::ReadWrite: flags |= O_RDWR; break;
    case Mode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
    }
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0) {
        const auto kind = errno == ENOENT ? EngineError::Kind::NotFound : EngineError::Kind::Io;
        throw EngineError(kind, path, errno == ENOENT ? "file not found" : systemMessage("cannot open"));
    }
    writable_ = mode != Mode::ReadOnly;
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw EngineError(EngineError::Kind::NotFound, path, "is a folder, not a file");
    }
}

PosixFile PosixFile::inMemory(const std::filesystem::path& name, std::span<const uint8_t> bytes)
{
    PosixFile file;
    file.path_ = name;
    file.fd_ = ::memfd_create(name.filename().c_str(), MFD_CLOEXEC);
    if (file.fd_ < 0)
        throw EngineError(EngineError::Kind::Io, name, systemMessage("cannot make a file in memory"));
    file.writeAt(0, bytes.data(), bytes.size());
    return file;
}

PosixFile::~PosixFile() { close(); }

PosixFile::PosixFile(PosixFile&& other) noexcept
    : fd_(other.fd_), writable_(other.writable_), path_(std::move(other.path_))
{
    other.fd_ = -1;
}

PosixFile& PosixFile::operator=(PosixFile&& other) noexcept
{
    if (this != &other) {
        close();
        fd_ = other.fd_;
        writable_ = other.writable_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

void PosixFile::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

uint64_t PosixFile::size() const
{
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        throw EngineError(EngineError::Kind::Io, path_, systemMessage("cannot read the file size"));
    return uint64_t(st.st_size);
}

size_t PosixFile::readAt(uint64_t offset, void* buffer, size_t length) const
{
    size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < length) {
        const ssize_t n = ::pread(fd_, out + done, length - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EngineError(EngineError::Kind::Io, path_, systemMessage("read failed"));
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    return done;
}

void PosixFile::readExactly(uint64_t offset, void* buffer, size_t length, const char* what) const
{
    if (readAt(offset, buffer, length) != length)
        throw EngineError(EngineError::Kind::Corrupt, path_,
                          std::string(what) + " lies past the end of the file (offset " + std::to_string(offset) +
                              ", " + std::to_string(length) + " bytes)");
}

void PosixFile::writeAt(uint64_t offset, const void* buffer, size_t length)
{
    size_t done = 0;
    const auto* in = static_cast<const char*>(buffer);
    while (done < length) {
        const ssize_t n = ::pwrite(fd_, in + done, length - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw EngineError(EngineError::Kind::Io, path_, systemMessage("write failed"));
        }
        done += size_t(n);
    }
}

void PosixFile::truncate(uint64_t length)
{
    if (::ftruncate(fd_, off_t(length)) != 0)
        throw EngineError(EngineError::Kind::Io, path_, systemMessage("cannot set the file length"));
}

void PosixFile::sync()
{
    if (::fsync(fd_) != 0)
        throw EngineError(EngineError::Kind::Io, path_, systemMessage("cannot flush the file"));
}

}  // namespace brevant::engine
