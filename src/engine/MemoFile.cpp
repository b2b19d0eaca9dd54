#include "engine/MemoFile.h"

#include "engine/Bytes.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"

#include <cstring>
#include <vector>

namespace brevant::engine {

namespace {

constexpr uint64_t kMemoLockOffset = 0;
// A single memo value is never larger than this; a longer length in a block header is damage.
constexpr uint32_t kMaxValue = 512u * 1024u * 1024u;

[[noreturn]] void corrupt(const std::filesystem::path& file, const std::string& message)
{
    throw EngineError(EngineError::Kind::Corrupt, file, message);
}

}  // namespace

MemoFile::MemoFile(const std::filesystem::path& path, Format format, bool writable)
    : MemoFile(PosixFile(path, writable ? PosixFile::Mode::ReadWrite : PosixFile::Mode::ReadOnly), format)
{
}

MemoFile::MemoFile(PosixFile file, Format format) : file_(std::move(file)), format_(format)
{
    uint8_t header[FptLayout::kBlockSize + 2];
    file_.readExactly(0, header, sizeof header, "the memo file header");
    if (format_ == Format::Dbt) {
        blockSize_ = DbtLayout::kBlockSize;
        return;
    }
    blockSize_ = bytes::be16(header + FptLayout::kBlockSize);
    if (blockSize_ == 0)
        corrupt(file_.path(), "the memo block size is 0");
}

void MemoFile::create(const std::filesystem::path& path, uint16_t blockSize)
{
    PosixFile file(path, PosixFile::Mode::CreateNew);
    std::vector<uint8_t> header(FptLayout::kHeaderSize, 0);
    const uint32_t first = (FptLayout::kHeaderSize + blockSize - 1) / blockSize;
    bytes::putBe32(header.data() + FptLayout::kNextFreeBlock, first);
    bytes::putBe16(header.data() + FptLayout::kBlockSize, blockSize);
    file.writeAt(0, header.data(), header.size());
}

uint32_t MemoFile::nextFreeBlock() const
{
    uint8_t next[4];
    file_.readExactly(FptLayout::kNextFreeBlock, next, sizeof next, "the memo file header");
    return bytes::be32(next);
}

uint64_t MemoFile::extentOf(uint32_t block) const
{
    const uint64_t start = uint64_t(block) * blockSize_;
    if (block < firstDataBlock())
        corrupt(file_.path(), "a memo pointer (" + std::to_string(block) + ") points into the memo file header");
    if (format_ == Format::Dbt)
        return start + read(block).size() + 1;
    uint8_t head[FptLayout::kValueHeadSize];
    file_.readExactly(start, head, sizeof head, ("memo block " + std::to_string(block)).c_str());
    const uint32_t length = bytes::be32(head + FptLayout::kValueLength);
    const uint64_t end = start + FptLayout::kValueHeadSize + length;
    if (length > kMaxValue || end > file_.size())
        corrupt(file_.path(), "memo block " + std::to_string(block) + " claims " + std::to_string(length) +
                                  " bytes, past the end of the memo file");
    return end;
}

std::string MemoFile::read(uint32_t block) const
{
    const uint64_t start = uint64_t(block) * blockSize_;
    if (block < firstDataBlock())
        corrupt(file_.path(), "a memo pointer (" + std::to_string(block) + ") points into the memo file header");
    if (format_ == Format::Dbt) {
        std::string data;
        char chunk[DbtLayout::kBlockSize];
        uint64_t offset = start;
        for (;;) {
            const size_t n = file_.readAt(offset, chunk, sizeof chunk);
            if (n == 0)
                corrupt(file_.path(), "memo block " + std::to_string(block) + " lies past the end of the memo file");
            const void* end = std::memchr(chunk, DbtLayout::kEndOfValue, n);
            if (end) {
                data.append(chunk, size_t(static_cast<const char*>(end) - chunk));
                return data;
            }
            data.append(chunk, n);
            offset += n;
            if (data.size() > kMaxValue)
                corrupt(file_.path(), "memo block " + std::to_string(block) + " has no end mark");
        }
    }
    const uint64_t end = extentOf(block);
    std::string data(size_t(end - start - FptLayout::kValueHeadSize), '\0');
    file_.readExactly(start + FptLayout::kValueHeadSize, data.data(), data.size(), "a memo value");
    return data;
}

uint32_t MemoFile::append(std::string_view data, uint32_t type)
{
    if (format_ == Format::Dbt)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "dBase III memo files are read only");
    if (data.size() > kMaxValue)
        throw EngineError(EngineError::Kind::InvalidValue, file_.path(), "a memo value is larger than 512 MB");
    if (!acquireLock(file_, kMemoLockOffset, 1, LockType::Exclusive, lockPatience()))
        throw EngineError(EngineError::Kind::Locked, file_.path(), "the memo file is locked by another user");
    ScopedLock lock(file_, kMemoLockOffset, 1);

    uint32_t block = nextFreeBlock();
    // Append right after what the file holds, whatever the header says: never over values in
    // use, and never (for a damaged header) far out past the end.
    const uint64_t fileBlocks = (file_.size() + blockSize_ - 1) / blockSize_;
    if (block < firstDataBlock() || block != fileBlocks)
        block = uint32_t(std::max<uint64_t>(firstDataBlock(), fileBlocks));
    const uint64_t total = FptLayout::kValueHeadSize + data.size();
    const uint64_t blocks = (total + blockSize_ - 1) / blockSize_;
    if (uint64_t(block) + blocks > 0xFFFFFFFFull)
        throw EngineError(EngineError::Kind::InvalidValue, file_.path(), "the memo file is full");

    std::vector<uint8_t> buffer(size_t(blocks * blockSize_), 0);
    bytes::putBe32(buffer.data() + FptLayout::kValueType, type);
    bytes::putBe32(buffer.data() + FptLayout::kValueLength, uint32_t(data.size()));
    std::memcpy(buffer.data() + FptLayout::kValueHeadSize, data.data(), data.size());
    file_.writeAt(uint64_t(block) * blockSize_, buffer.data(), buffer.size());

    uint8_t next[4];
    bytes::putBe32(next, uint32_t(block + blocks));
    file_.writeAt(FptLayout::kNextFreeBlock, next, sizeof next);
    return block;
}

}  // namespace brevant::engine
