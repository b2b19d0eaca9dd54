// Packing: the table, its memo file and its index are written beside the originals without the
// deleted rows and without unused memo blocks, flushed, and then put in place together (see
// PackCommit.h), so that a failure or a kill at any moment leaves either the old files or the
// new ones.

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/DurableFiles.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/FptLayout.h"
#include "engine/PackCommit.h"
#include "engine/Table.h"

#include <sys/stat.h>
#include <unistd.h>

namespace brevant::engine {

namespace {

// Copies the permission bits of `from` to `to`.
void copyMode(const PosixFile& from, const std::filesystem::path& to)
{
    struct stat st {};
    if (::fstat(from.fd(), &st) == 0)
        (void)::chmod(to.c_str(), st.st_mode & 07777);
}

}  // namespace

void Table::pack()
{
    requireWritable();
    requireBrowse("pack");
    if (access_ != Access::Exclusive)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "packing needs the table open for exclusive use");
    // The index is built again for the packed rows: every tag must be one this engine can build.
    const std::vector<TagDefinition> tags = index_ ? index_->definitions() : std::vector<TagDefinition>{};
    std::optional<std::filesystem::path> cdxPath;
    if (index_) {
        for (const auto& t : index_->tags())
            if (!t.problem.empty())
                throw EngineError(EngineError::Kind::InvalidUse, file_.path(),
                                  "the table cannot be packed here because index tag " + t.cdx.name + " cannot be rebuilt: " + t.problem);
        cdxPath = index_->file().path();
    }

    const uint32_t count = recordCount();
    const uint32_t length = header_.recordLength();
    std::vector<uint8_t> all(size_t(count) * length);
    file_.readExactly(header_.headerLength(), all.data(), all.size(), "the records");

    const auto tablePath = file_.path();
    std::vector<PackedFile> files;  // the table last: while it is the old one, the old table is in use
    if (memo_)
        files.push_back({packingFile(memo_->path()), memo_->path()});
    if (cdxPath)
        files.push_back({packingFile(*cdxPath), *cdxPath});
    files.push_back({packingFile(tablePath), tablePath});
    for (const auto& f : files)
        removeIfThere(f.packed);  // left by a pack that failed before it was put in place

    try {
        std::unique_ptr<MemoFile> newMemo;
        if (memo_) {
            MemoFile::create(files.front().packed, uint16_t(memo_->blockSize()));
            newMemo = std::make_unique<MemoFile>(files.front().packed, MemoFile::Format::Fpt, true);
        }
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
        if (newMemo) {
            newMemo->sync();
            copyMode(memo_->file(), newMemo->path());
        }

        DbfHeader newHeader = header_;
        newHeader.setRecordCount(kept);
        if (cdxPath) {
            std::vector<std::pair<uint32_t, const uint8_t*>> records;
            for (uint32_t i = 0; i < kept; ++i)
                records.emplace_back(i + 1, packed.data() + size_t(i) * length);
            buildIndexFile(packingFile(*cdxPath), tags, newHeader, *codec_, records);  // written whole and flushed
            copyMode(index_->file().file(), packingFile(*cdxPath));
        }

        packed.push_back(DbfLayout::kEndOfFile);
        PosixFile out(files.back().packed, PosixFile::Mode::CreateNew);
        copyMode(file_, out.path());
        out.writeAt(0, newHeader.raw().data(), newHeader.raw().size());
        out.writeAt(newHeader.raw().size(), packed.data(), packed.size());
        out.sync();
    } catch (...) {
        for (const auto& f : files)
            removeIfThere(f.packed);
        throw;
    }

    index_.reset();
    order_ = nullptr;
    memo_.reset();
    putPackedFilesInPlace(tablePath, files);

    // Reopen the new files and take exclusive use of them again.
    PosixFile reopened(tablePath, PosixFile::Mode::ReadWrite);
    if (!acquireLock(reopened, LockLayout::kPresenceByte, 1, LockType::Exclusive, lockPatience()))
        acquireLock(reopened, LockLayout::kPresenceByte, 1, LockType::Shared, lockPatience());
    file_ = std::move(reopened);
    loadHeader();
    invalidateCache();
    first();
}

}  // namespace brevant::engine
