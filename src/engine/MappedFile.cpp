#include "engine/MappedFile.h"

#include "engine/PosixFile.h"

#include <algorithm>
#include <sys/mman.h>
#include <utility>

namespace brevant::engine {

namespace {
bool mappingAllowed = true;
}

void MappedFile::setAllowed(bool allowed) { mappingAllowed = allowed; }
bool MappedFile::allowed() { return mappingAllowed; }

MappedFile::MappedFile(const PosixFile& file, uint64_t length)
{
    if (!mappingAllowed)
        return;
    const uint64_t wanted = std::min(length, file.size());
    if (wanted == 0)
        return;
    void* mapped = ::mmap(nullptr, size_t(wanted), PROT_READ, MAP_SHARED, file.fd(), 0);
    if (mapped == MAP_FAILED)
        return;
    bytes_ = static_cast<const uint8_t*>(mapped);
    size_ = wanted;
}

MappedFile::~MappedFile() { unmap(); }

MappedFile::MappedFile(MappedFile&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        unmap();
        bytes_ = std::exchange(other.bytes_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

void MappedFile::unmap()
{
    if (bytes_)
        ::munmap(const_cast<uint8_t*>(bytes_), size_t(size_));
    bytes_ = nullptr;
    size_ = 0;
}

}  // namespace brevant::engine
