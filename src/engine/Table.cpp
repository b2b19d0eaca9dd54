#include "engine/Table.h"

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/FptLayout.h"
#include "engine/PackCommit.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <utility>

namespace brevant::engine {

namespace {

constexpr uint32_t kCacheRecords = 256;

Date today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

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
    const Date now = today();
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

void Table::requireWritable() const
{
    if (access_ == Access::ReadOnly)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "the table is open read only");
    if (!header_.isWritable())
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "tables of this version are read only here");
}

void Table::requireBrowse(const char* operation) const
{
    if (state_ != State::Browse)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(),
                          std::string("cannot ") + operation + " while a record is being edited or added; post or cancel first");
}

ScopedLock Table::lockRecord(uint32_t recno, const char* operation)
{
    const auto offset = lockLayout().recordLockOffset(recno);
    if (!acquireLock(file_, offset, 1, LockType::Exclusive, lockPatience()))
        throw EngineError(EngineError::Kind::Locked, file_.path(),
                          "record " + std::to_string(recno) + " is locked by another user; cannot " + operation);
    return ScopedLock(file_, offset, 1);
}

void Table::edit()
{
    requireWritable();
    requireBrowse("edit");
    if (recno_ == 0 || record_.empty())
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "there is no current record to edit");
    refresh();
    editRecord_ = record_;
    changed_.assign(header_.fields().size(), false);
    pendingMemos_.clear();
    state_ = State::Edit;
}

void Table::insert()
{
    requireWritable();
    requireBrowse("insert");
    const std::string blank = codec_->blankRecord();
    editRecord_.assign(blank.begin(), blank.end());
    changed_.assign(header_.fields().size(), false);
    pendingMemos_.clear();
    recnoBeforeInsert_ = recno_;
    state_ = State::Insert;
}

void Table::setValue(const Field& field, const Value& value)
{
    if (state_ == State::Browse)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(),
                          "cannot set " + field.name + " outside an edit or insert");
    if (field.isAutoIncrement())
        throw EngineError(EngineError::Kind::InvalidValue, file_.path(),
                          "field " + field.name + " is numbered by the table and cannot be set");
    const size_t index = size_t(&field - header_.fields().data());
    if (index >= header_.fields().size() || field.isSystem())
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "unknown field");
    if (field.isMemo()) {
        if (value.isNull()) {
            pendingMemos_[index] = std::nullopt;
        } else {
            const std::string text = value.asString();
            try {
                pendingMemos_[index] = field.isBinary() ? text : codec_->storedText(field, text);
            } catch (const EngineError& e) {
                throw EngineError(e.kind(), file_.path(), e.detail());  // the codec does not know the file
            }
        }
    } else {
        try {
            codec_->encode(field, value, editRecord_.data());
        } catch (const EngineError& e) {
            throw EngineError(e.kind(), file_.path(), e.detail());  // the codec does not know the file
        }
    }
    changed_[index] = true;
}

void Table::writePendingMemos(uint8_t* record)
{
    for (const auto& [index, stored] : pendingMemos_) {
        const Field* field = &header_.fields()[index];
        if (!stored || stored->empty()) {
            codec_->setMemoBlock(*field, record, 0);
            codec_->setNullFlag(*field, record, !stored && field->isNullable());
            continue;
        }
        if (!memo_)
            throw EngineError(EngineError::Kind::NotFound, file_.path(), "the memo file is missing");
        const uint32_t type = field->type == 'M' ? FptLayout::kTextType : FptLayout::kPictureType;
        codec_->setMemoBlock(*field, record, memo_->append(*stored, type));
        codec_->setNullFlag(*field, record, false);
    }
}

void Table::post()
{
    if (state_ == State::Browse)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "nothing to post");
    requireWritable();
    if (state_ == State::Edit)
        postEdit();
    else
        postInsert();
    returnToBrowse();
}

void Table::postEdit()
{
    ScopedLock recordLock = lockRecord(recno_, "save the change");
    writeEditLocked();
    recordLock.release();
    touchLastUpdate();
}

void Table::changeUnderLock(const std::function<void()>& change)
{
    requireWritable();
    requireBrowse("change");
    if (recno_ == 0 || record_.empty())
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "there is no current record to change");
    ScopedLock recordLock = lockRecord(recno_, "save the change");
    try {
        refresh();
        editRecord_ = record_;
        changed_.assign(header_.fields().size(), false);
        pendingMemos_.clear();
        state_ = State::Edit;
        change();
        writeEditLocked();
    } catch (...) {
        if (state_ != State::Browse)
            cancel();
        throw;
    }
    recordLock.release();
    touchLastUpdate();
    returnToBrowse();
}

void Table::writeEditLocked()
{
    std::vector<uint8_t> fresh(header_.recordLength());
    file_.readExactly(recordOffset(recno_), fresh.data(), fresh.size(), "the record being saved");
    const std::vector<uint8_t> old = fresh;
    carryOverChangedColumns(fresh);
    const auto changes = planIndexChanges(old.data(), fresh.data(), recno_);
    writePendingMemos(fresh.data());
    writeWithIndexChanges(changes, recno_, [&] { file_.writeAt(recordOffset(recno_), fresh.data(), fresh.size()); });
    record_ = std::move(fresh);
}

void Table::postInsertChecked(const std::function<void()>& check)
{
    if (state_ != State::Insert)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "there is no new record to post");
    requireWritable();
    ScopedLock headerLock = lockHeaderToAppend();
    check();
    postInsert(std::move(headerLock));
    returnToBrowse();
}

void Table::postChecked(const std::function<void()>& check)
{
    if (state_ == State::Insert) {
        postInsertChecked(check);
        return;
    }
    if (state_ != State::Edit)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "nothing to post");
    requireWritable();
    ScopedLock headerLock = lockHeaderToAppend();
    check();
    postEdit();
    headerLock.release();
    returnToBrowse();
}

void Table::postInsert(ScopedLock headerLock)
{
    if (!headerLock.held())
        headerLock = lockHeaderToAppend();
    reloadHeaderLocked();
    const uint32_t recno = header_.recordCount() + 1;
    if (recno == 0)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "the table is full");
    ScopedLock recordLock = lockRecord(recno, "add a record");

    std::vector<uint8_t> record = editRecord_;
    const auto numbered = numberAutoIncrementColumns(record);
    const auto changes = planIndexChanges(nullptr, record.data(), recno);
    writePendingMemos(record.data());
    writeWithIndexChanges(changes, recno, [&] {
        appendRecord(recno, record);
        for (const auto& [f, next] : numbered)
            header_.setAutoIncrementNext(*f, next);
        header_.setRecordCount(recno);
        header_.setLastUpdate(today());
        writeHeader();
    });
    recordLock.release();
    headerLock.release();
    recno_ = recno;
    record_ = std::move(record);
    bof_ = eof_ = false;
}

void Table::returnToBrowse()
{
    invalidateCache();
    state_ = State::Browse;
    editRecord_.clear();
    pendingMemos_.clear();
    if (order_ && order_->key)
        currentKey_ = order_->key->key(record_.data());
}

ScopedLock Table::lockHeaderToAppend()
{
    const uint64_t offset = lockLayout().headerLockOffset();
    if (!acquireLock(file_, offset, 1, LockType::Exclusive, lockPatience()))
        throw EngineError(EngineError::Kind::Locked, file_.path(),
                          "the table is locked by another user; the new record was not saved");
    return ScopedLock(file_, offset, 1);
}

void Table::carryOverChangedColumns(std::vector<uint8_t>& fresh) const
{
    // Only the set columns, with their null and length bits: another handle's changes to the
    // other columns since the edit began stay.
    const Field* flags = header_.nullFlags();
    for (size_t i = 0; i < header_.fields().size(); ++i) {
        if (!changed_[i])
            continue;
        const Field& f = header_.fields()[i];
        if (!f.isMemo())
            std::memcpy(fresh.data() + f.offset, editRecord_.data() + f.offset, f.length);
        for (int bit : {f.nullBit, f.varLengthBit}) {
            if (bit < 0 || !flags)
                continue;
            const size_t at = flags->offset + size_t(bit) / 8;
            const uint8_t mask = uint8_t(1u << (bit % 8));
            fresh[at] = uint8_t((fresh[at] & ~mask) | (editRecord_[at] & mask));
        }
    }
}

std::vector<std::pair<const Field*, uint32_t>> Table::numberAutoIncrementColumns(std::vector<uint8_t>& record) const
{
    std::vector<std::pair<const Field*, uint32_t>> numbered;
    for (const auto& f : header_.fields()) {
        if (!f.isAutoIncrement())
            continue;
        const uint32_t next = header_.autoIncrementNext(f);
        codec_->encode(f, Value(int64_t(int32_t(next))), record.data());
        numbered.emplace_back(&f, next + header_.autoIncrementStep(f));
    }
    return numbered;
}

void Table::appendRecord(uint32_t recno, std::vector<uint8_t>& record)
{
    record.push_back(DbfLayout::kEndOfFile);
    file_.writeAt(recordOffset(recno), record.data(), record.size());
    record.pop_back();
}

std::vector<TableIndex::Change> Table::planIndexChanges(const uint8_t* oldRecord, const uint8_t* newRecord,
                                                        uint32_t recno) const
{
    return index_ ? index_->plan(oldRecord, newRecord, recno) : std::vector<TableIndex::Change>{};
}

void Table::writeWithIndexChanges(const std::vector<TableIndex::Change>& changes, uint32_t recno,
                                  const std::function<void()>& write)
{
    std::optional<CdxFile::Guard> indexLock;
    if (!changes.empty())
        indexLock.emplace(index_->file(), true);
    write();
    if (!changes.empty())
        index_->apply(changes, recno);
}

void Table::postChange(const std::function<void()>& assign)
{
    try {
        assign();
        post();
    } catch (...) {
        if (state_ != State::Browse)
            cancel();
        throw;
    }
}

void Table::cancel()
{
    if (state_ == State::Insert && recnoBeforeInsert_ == 0)
        setEmpty();
    state_ = State::Browse;
    editRecord_.clear();
    pendingMemos_.clear();
    if (recno_ != 0)
        refresh();
}

void Table::remove()
{
    writeDeletionFlag(DbfLayout::kDeleted, "delete");
    if (showDeleted_)
        return;
    // The cursor moves on to the next row, or the one before when the last one went.
    const uint32_t gone = recno_;
    if (order_) {
        const std::string goneKey = currentKey_;
        if (tagStep(tagNeighbour(goneKey, gone, true), true) || tagStep(tagNeighbour(goneKey, gone, false), false))
            return;
        setEmpty();
        return;
    }
    if (seekVisible(gone + 1, +1) || seekVisible(gone - 1, -1)) {
        bof_ = eof_ = false;
        return;
    }
    setEmpty();
}

void Table::recall()
{
    writeDeletionFlag(DbfLayout::kNotDeleted, "recall");
}

void Table::writeDeletionFlag(uint8_t flag, const char* operation)
{
    requireWritable();
    requireBrowse(operation);
    if (recno_ == 0 || record_.empty())
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), std::string("there is no current record to ") + operation);
    ScopedLock recordLock = lockRecord(recno_, (std::string(operation) + " it").c_str());
    std::vector<uint8_t> old(header_.recordLength());
    file_.readExactly(recordOffset(recno_), old.data(), old.size(), "the record");
    std::vector<uint8_t> updated = old;
    updated[0] = flag;
    const auto changes = planIndexChanges(old.data(), updated.data(), recno_);
    writeWithIndexChanges(changes, recno_, [&] { file_.writeAt(recordOffset(recno_), &flag, 1); });
    recordLock.release();
    touchLastUpdate();
    invalidateCache();
    record_[0] = flag;
}

}  // namespace brevant::engine
