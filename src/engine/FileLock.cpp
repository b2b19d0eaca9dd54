#include "engine/FileLock.h"

#include "engine/EngineError.h"
#include "engine/PosixFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>

namespace brevant::engine {

namespace {

std::chrono::milliseconds g_patience{3000};

bool tryLock(const PosixFile& file, uint64_t offset, uint64_t length, short type)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(offset);
    fl.l_len = off_t(length);
    fl.l_pid = 0;
    for (;;) {
        if (::fcntl(file.fd(), F_OFD_SETLK, &fl) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EACCES)
            return false;
        throw EngineError(EngineError::Kind::Io, file.path(),
                          std::string("cannot lock: ") + std::strerror(errno));
    }
}

}  // namespace

bool acquireLock(const PosixFile& file, uint64_t offset, uint64_t length, LockType type,
                 std::chrono::milliseconds patience)
{
    const short lockType = type == LockType::Exclusive ? F_WRLCK : F_RDLCK;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        if (tryLock(file, offset, length, lockType))
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(20000));
    }
}

void releaseLock(const PosixFile& file, uint64_t offset, uint64_t length)
{
    try {
        tryLock(file, offset, length, F_UNLCK);
    } catch (const EngineError&) {
        // Closing the handle drops the lock anyway; an unlock is never worth an exception.
    }
}

std::chrono::milliseconds lockPatience() { return g_patience; }
void setLockPatience(std::chrono::milliseconds patience) { g_patience = patience; }

}  // namespace brevant::engine
