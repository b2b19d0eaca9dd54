// Packing: the table and its memo file are rewritten beside the originals without the deleted
// rows and without unused memo blocks, flushed, and then renamed over them, so that a failure
// while writing leaves the old files untouched.

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/FptLayout.h"
#include "engine/EngineError.h"
#include "engine/Table.h"

#include <sys/stat.h>
#include <unistd.h>

namespace brevant::engine {

namespace {

std::filesystem::path packingPath(const std::filesystem::path& file)
{
    return file.parent_path() / ("." + file.filename().string() + ".packing");
}

// Copies the permission bits of `from` to `to`.
void copyMode(const PosixFile& from, const PosixFile& to)
{
    struct stat st {};
    if (::fstat(from.fd(), &st) == 0)
        (void)::fchmod(to.fd(), st.st_mode & 07777);
}

}  // namespace

void Table::pack()
{
    requireWritable();
    requireBrowse("pack");
    if (access_ != Access::Exclusive)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "packing needs the table open for exclusive use");
    // The index is built again afterwards: every tag must be one this engine can build.
    const std::vector<TagDefinition> tags = index_ ? index_->definitions() : std::vector<TagDefinition>{};
    if (index_)
        for (const auto& t : index_->tags())
            if (!t.problem.empty())
                throw EngineError(EngineError::Kind::InvalidUse, file_.path(),
                                  "the table cannot be packed here because index tag " + t.cdx.name + " cannot be rebuilt: " + t.problem);
    index_.reset();
    order_ = nullptr;

    const uint32_t count = recordCount();
    const uint32_t length = header_.recordLength();
    std::vector<uint8_t> all(size_t(count) * length);
    file_.readExactly(header_.headerLength(), all.data(), all.size(), "the records");

    const auto tablePath = file_.path();
    const auto tableTemp = packingPath(tablePath);
    std::filesystem::path memoTemp;
    std::unique_ptr<MemoFile> newMemo;
    std::error_code ignored;
    std::filesystem::remove(tableTemp, ignored);
    if (memo_) {
        memoTemp = packingPath(memo_->path());
        std::filesystem::remove(memoTemp, ignored);
        MemoFile::create(memoTemp, uint16_t(memo_->blockSize()));
        newMemo = std::make_unique<MemoFile>(memoTemp, MemoFile::Format::Fpt, true);
    }

    try {
        std::vector<uint8_t> packed;
        packed.reserve(all.size() + 1);
        uint32_t kept = 0;
        for (uint32_t i = 0; i < count; ++i) {
            uint8_t* record = all.data() + size_t(i) * length;
            if (record[0] == DbfLayout::kDeleted)
                continue;
            for (const auto& f : header_.fields()) {
                if (!f.isMemo() || !newMemo)
                    continue;
                const uint32_t block = codec_->memoBlock(f, record);
                if (block == 0)
                    continue;
                const uint64_t start = uint64_t(block) * memo_->blockSize();
                uint8_t type[4];
                memo_->file().readExactly(start + FptLayout::kValueType, type, sizeof type, "a memo block");
                codec_->setMemoBlock(f, record, newMemo->append(memo_->read(block), bytes::be32(type)));
            }
            packed.insert(packed.end(), record, record + length);
            ++kept;
        }
        packed.push_back(DbfLayout::kEndOfFile);

        PosixFile out(tableTemp, PosixFile::Mode::CreateNew);
        copyMode(file_, out);
        DbfHeader newHeader = header_;
        newHeader.setRecordCount(kept);
        out.writeAt(0, newHeader.raw().data(), newHeader.raw().size());
        out.writeAt(newHeader.raw().size(), packed.data(), packed.size());
        out.sync();
        if (newMemo) {
            newMemo->sync();
            PosixFile memoMode(memoTemp, PosixFile::Mode::ReadWrite);
            copyMode(memo_->file(), memoMode);
        }
    } catch (...) {
        std::filesystem::remove(tableTemp, ignored);
        if (!memoTemp.empty())
            std::filesystem::remove(memoTemp, ignored);
        throw;
    }

    // Two renames are not one atomic step: a crash between them leaves the packed table in its
    // ".packing" file, from where it can be renamed by hand.
    if (memo_) {
        const auto memoPath = memo_->path();
        newMemo.reset();
        std::filesystem::rename(memoTemp, memoPath);
    }
    std::filesystem::rename(tableTemp, tablePath);

    // Reopen the new files and take exclusive use of them again.
    PosixFile reopened(tablePath, PosixFile::Mode::ReadWrite);
    if (!acquireLock(reopened, LockLayout::kPresenceByte, 1, LockType::Exclusive, lockPatience()))
        acquireLock(reopened, LockLayout::kPresenceByte, 1, LockType::Shared, lockPatience());
    file_ = std::move(reopened);
    memo_.reset();
    loadHeader();
    invalidateCache();
    if (!tags.empty())
        rebuildIndex(tags);
    first();
}

}  // namespace brevant::engine
