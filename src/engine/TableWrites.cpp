// Changing a table's rows: edit, insert, post, cancel, delete and recall, each under the locks
// the other programs of the series honour, with the memo blocks and index keys written with
// the record.

#include "engine/Table.h"

#include "engine/Bytes.h"
#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/FptLayout.h"
#include "engine/LocalToday.h"

#include <cstring>
#include <utility>

namespace brevant::engine {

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
    // A writer killed before it wrote its record's keys left them to the next one to append.
    // Whatever stops that (a damaged tree) is this insert's to meet, or not, as before.
    try {
        mendIndexLagsOfLastRecords(1, false);
    } catch (const EngineError&) {
    }
    const uint32_t recno = header_.recordCount() + 1;
    if (recno == 0)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "the table is full");
    ScopedLock recordLock = lockRecord(recno, "add a record");

    std::vector<uint8_t> record = editRecord_;
    const auto numbered = numberAutoIncrementColumns(record);
    const auto changes = planIndexChanges(nullptr, record.data(), recno);
    writePendingMemos(record.data());
    writeWithIndexChanges(
        changes, recno,
        [&] {
            appendRecord(recno, record);
            for (const auto& [f, next] : numbered)
                header_.setAutoIncrementNext(*f, next);
            header_.setRecordCount(recno);
            header_.setLastUpdate(localToday());
            writeHeader();
        },
        true);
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
                                  const std::function<void()>& write, bool newRecord)
{
    if (changes.empty()) {
        write();
        return;
    }
    CdxFile::Guard indexLock(index_->file(), true);
    if (newRecord) {
        write();
        index_->apply(changes, recno);
        return;
    }
    std::vector<TableIndex::Change> additions, removals;
    for (const auto& change : changes) {
        if (change.newKey)
            additions.push_back({change.tag, std::nullopt, change.newKey});
        if (change.oldKey)
            removals.push_back({change.tag, change.oldKey, std::nullopt});
    }
    index_->apply(additions, recno);
    write();
    index_->apply(removals, recno);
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
