#include "engine/Table.h"

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/FptLayout.h"
#include "engine/LocalToday.h"
#include "engine/PackCommit.h"

#include <chrono>
#include <cstring>
#include <utility>

namespace brevant::engine {

namespace {

constexpr uint32_t kCacheRecords = 256;

}  // namespace

std::unique_ptr<Table> Table::open(const std::filesystem::path& folder, std::string_view name, Options options)
{
    const std::string fileName = withTableExtension(name);
    const auto file = findFileIgnoringCase(folder, fileName);
    if (!file)
        throw EngineError(EngineError::Kind::NotFound, folder / fileName, "table not found");
    return openFile(*file, options);
}

std::unique_ptr<Table> Table::openFile(const std::filesystem::path& path, Options options)
{
    // A pack cut short between its renames is finished first, so that no one reads a mix of
    // old and new files.
    finishInterruptedPack(path);
    PosixFile file(path, options.access == Access::ReadOnly ? PosixFile::Mode::ReadOnly : PosixFile::Mode::ReadWrite);
    const LockType presence = options.access == Access::Exclusive ? LockType::Exclusive : LockType::Shared;
    if (!acquireLock(file, LockLayout::kPresenceByte, 1, presence, std::chrono::milliseconds(0))) {
        throw EngineError(EngineError::Kind::Locked, path,
                          options.access == Access::Exclusive
                              ? "the table is in use by another user; it cannot be opened for exclusive use"
                              : "the table is opened for exclusive use by another user");
    }
    std::unique_ptr<Table> table(new Table(std::move(file), options.access));
    table->showDeleted_ = options.showDeleted;
    table->loadHeader();
    if (options.catchUpIndex)
        table->catchUpIndex();
    table->first();
    return table;
}

std::unique_ptr<Table> Table::openFiles(OpenFiles files, bool showDeleted)
{
    std::unique_ptr<Table> table(new Table(std::move(files.table), Access::ReadOnly));
    table->showDeleted_ = showDeleted;
    table->filesGiven_ = true;
    table->givenMemo_ = std::move(files.memo);
    table->givenIndex_ = std::move(files.index);
    table->loadHeader();
    table->first();
    return table;
}

Table::Table(PosixFile file, Access access) : file_(std::move(file)), access_(access) {}

Table::~Table() = default;

void Table::loadHeader()
{
    uint8_t prefix[DbfLayout::kPrefixSize] = {};
    const size_t got = file_.readAt(0, prefix, sizeof prefix);
    const uint16_t headerLength = DbfHeader::headerLengthOf(std::span<const uint8_t>(prefix, got));
    std::vector<uint8_t> bytes(std::max<size_t>(headerLength, got));
    const size_t read = file_.readAt(0, bytes.data(), bytes.size());
    bytes.resize(read);
    header_ = DbfHeader::parse(bytes, file_.size(), file_.path());
    codePage_ = std::make_unique<CodePage>(header_.codePageMark());
    codec_ = std::make_unique<FieldCodec>(header_, *codePage_);

    if (header_.hasMemoFields()) {
        auto memoFile = openCompanion(givenMemo_, header_.memoExtension());
        if (!memoFile)
            throw EngineError(EngineError::Kind::NotFound, file_.path(),
                              "the memo file (" + file_.path().stem().string() + header_.memoExtension() + ") is missing");
        const auto format = header_.memoExtension() == ".dbt" ? MemoFile::Format::Dbt : MemoFile::Format::Fpt;
        memo_ = std::make_unique<MemoFile>(std::move(*memoFile), format);
    }
    openIndex();
}

std::optional<PosixFile> Table::openCompanion(std::optional<PosixFile>& given, std::string_view extension) const
{
    if (filesGiven_)
        return std::exchange(given, std::nullopt);
    const auto path = findCompanionFile(file_.path(), extension);
    if (!path)
        return std::nullopt;
    const bool writable = access_ != Access::ReadOnly && header_.isWritable();
    return PosixFile(*path, writable ? PosixFile::Mode::ReadWrite : PosixFile::Mode::ReadOnly);
}

void Table::openIndex()
{
    order_ = nullptr;
    range_.reset();
    index_.reset();
    if (!header_.hasStructuralIndex())
        return;
    if (auto cdx = openCompanion(givenIndex_, ".cdx"))
        index_ = std::make_unique<TableIndex>(std::make_unique<CdxFile>(std::move(*cdx)), header_, *codec_);
}

void Table::reloadHeaderLocked()
{
    std::vector<uint8_t> bytes(header_.headerLength());
    file_.readExactly(0, bytes.data(), bytes.size(), "the table header");
    if (DbfHeader::headerLengthOf(bytes) != header_.headerLength())
        throw EngineError(EngineError::Kind::Corrupt, file_.path(), "the table header changed its length while open");
    // Same structure, fresher counters: keep the parsed fields (callers hold references to them).
    header_.raw() = DbfHeader::parse(bytes, file_.size(), file_.path()).raw();
}

void Table::writeHeader()
{
    file_.writeAt(0, header_.raw().data(), header_.raw().size());
}

void Table::touchLastUpdate()
{
    const Date now = localToday();
    if (header_.lastUpdate() == now)
        return;
    const LockLayout layout = lockLayout();
    if (!acquireLock(file_, layout.headerLockOffset(), 1, LockType::Exclusive, lockPatience()))
        return;  // the date is a courtesy; the next writer sets it
    ScopedLock lock(file_, layout.headerLockOffset(), 1);
    header_.setLastUpdate(now);
    file_.writeAt(DbfLayout::kLastUpdate, header_.raw().data() + DbfLayout::kLastUpdate, DbfLayout::kLastUpdateSize);
}

uint64_t Table::recordOffset(uint32_t recno) const
{
    return header_.headerLength() + uint64_t(recno - 1) * header_.recordLength();
}

LockLayout Table::lockLayout() const
{
    return LockLayout{header_.hasStructuralIndex(), header_.headerLength(), header_.recordLength()};
}

const Field* Table::findField(std::string_view name) const
{
    for (const auto& f : header_.fields())
        if (!f.isSystem() && equalsIgnoringCase(f.name, name))
            return &f;
    return nullptr;
}

const Field& Table::field(std::string_view name) const
{
    if (const Field* f = findField(name))
        return *f;
    throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "the table has no field " + std::string(name));
}

uint32_t Table::recordCount()
{
    if (statementHold_ && countReadInStatement_)
        return header_.recordCount();
    countReadInStatement_ = statementHold_;
    uint8_t count[4];
    file_.readExactly(DbfLayout::kRecordCount, count, sizeof count, "the record count");
    const uint32_t fresh = bytes::le32(count);
    if (fresh != header_.recordCount()) {
        // Another handle appended: trust only records that the file really holds.
        const uint64_t size = file_.size();
        const uint64_t room = size > header_.headerLength() ? (size - header_.headerLength()) / header_.recordLength() : 0;
        header_.setRecordCount(uint32_t(std::min<uint64_t>(fresh, room)));
        invalidateCache();
    }
    return header_.recordCount();
}

bool Table::readRecord(uint32_t recno, std::vector<uint8_t>& out)
{
    const uint32_t length = header_.recordLength();
    if (recno == 0 || recno > header_.recordCount())
        return false;
    if (recno < cacheFirst_ || recno >= cacheFirst_ + cacheCount_) {
        const uint32_t count = std::min(kCacheRecords, header_.recordCount() - recno + 1);
        cache_.resize(size_t(count) * length);
        const size_t got = file_.readAt(recordOffset(recno), cache_.data(), cache_.size());
        cacheFirst_ = recno;
        cacheCount_ = uint32_t(got / length);
        if (cacheCount_ == 0)
            throw EngineError(EngineError::Kind::Corrupt, file_.path(),
                              "record " + std::to_string(recno) + " lies past the end of the file");
    }
    const auto* start = cache_.data() + size_t(recno - cacheFirst_) * length;
    out.assign(start, start + length);
    return true;
}

bool Table::isVisible(const std::vector<uint8_t>& record) const
{
    return showDeleted_ || record.empty() || record[0] != DbfLayout::kDeleted;
}

void Table::setEmpty()
{
    recno_ = 0;
    bof_ = eof_ = true;
    record_.clear();
}

// Moves from `from` in `direction` (+1 or -1) to the first visible record.
bool Table::seekVisible(uint32_t from, int direction)
{
    std::vector<uint8_t> candidate;
    for (uint32_t r = from; r >= 1 && r <= header_.recordCount(); r = direction > 0 ? r + 1 : r - 1) {
        if (!readRecord(r, candidate))
            break;
        if (isVisible(candidate)) {
            recno_ = r;
            record_ = std::move(candidate);
            return true;
        }
    }
    return false;
}

bool Table::first()
{
    requireBrowse("move");
    invalidateCache();
    recordCount();
    return landOnEdge(true);
}

bool Table::last()
{
    requireBrowse("move");
    invalidateCache();
    recordCount();
    return landOnEdge(false);
}

// The first (or last) visible row in the current order, or no row at all.
bool Table::landOnEdge(bool atStart)
{
    const bool landed = order_ ? tagStep(tagEdge(atStart), atStart)
                               : seekVisible(atStart ? 1 : header_.recordCount(), atStart ? +1 : -1);
    if (!landed) {
        setEmpty();
        return false;
    }
    bof_ = eof_ = false;
    return true;
}

bool Table::next()
{
    requireBrowse("move");
    if (recno_ == 0 && isEmpty())
        return first();
    if (recno_ >= header_.recordCount())
        recordCount();
    if (order_) {
        if (tagStep(tagNeighbour(currentKey_, recno_, true), true))
            return true;
        eof_ = true;
        return false;
    }
    if (seekVisible(recno_ + 1, +1)) {
        bof_ = eof_ = false;
        return true;
    }
    eof_ = true;
    return false;
}

bool Table::prior()
{
    requireBrowse("move");
    if (order_) {
        if (recno_ != 0 && tagStep(tagNeighbour(currentKey_, recno_, false), false))
            return true;
        bof_ = true;
        return false;
    }
    if (recno_ > 1 && seekVisible(recno_ - 1, -1)) {
        bof_ = eof_ = false;
        return true;
    }
    bof_ = true;
    return false;
}

bool Table::go(uint32_t recno)
{
    requireBrowse("move");
    invalidateCache();
    if (recno > header_.recordCount())
        recordCount();
    std::vector<uint8_t> candidate;
    if (!readRecord(recno, candidate))
        return false;
    recno_ = recno;
    record_ = std::move(candidate);
    bof_ = eof_ = false;
    if (order_ && order_->key)
        currentKey_ = order_->key->key(record_.data());
    return true;
}

void Table::refresh()
{
    if (recno_ == 0)
        return;
    invalidateCache();
    std::vector<uint8_t> fresh;
    if (readRecord(recno_, fresh))
        record_ = std::move(fresh);
}

bool Table::isDeleted() const
{
    const auto& rec = state_ == State::Browse ? record_ : editRecord_;
    return !rec.empty() && rec[0] == DbfLayout::kDeleted;
}

std::string Table::readMemo(const Field& field, const uint8_t* record) const
{
    const uint32_t block = codec_->memoBlock(field, record);
    if (block == 0 || !memo_)
        return {};
    return memo_->read(block);
}

Value Table::valueIn(const Field& field, const uint8_t* record) const
{
    if (!field.isMemo())
        return codec_->decode(field, record);
    if (codec_->isNull(field, record) || codec_->memoBlock(field, record) == 0)
        return Value::null();
    const std::string stored = readMemo(field, record);
    return field.isBinary() ? Value(stored) : Value(codePage_->toUtf8(stored));
}

Value Table::value(const Field& field) const
{
    const bool pending = state_ != State::Browse;
    const auto& rec = pending ? editRecord_ : record_;
    if (rec.empty())
        return Value::null();
    if (!field.isMemo())
        return codec_->decode(field, rec.data());
    if (pending) {
        const auto it = pendingMemos_.find(size_t(&field - header_.fields().data()));
        if (it != pendingMemos_.end())
            return it->second ? Value(*it->second) : Value::null();
    }
    if (codec_->isNull(field, rec.data()) || codec_->memoBlock(field, rec.data()) == 0)
        return Value::null();
    const std::string stored = readMemo(field, rec.data());
    return field.isBinary() ? Value(stored) : Value(codePage_->toUtf8(stored));
}

}  // namespace brevant::engine
