#pragma once

// One open table of a data folder: a cursor over its records in physical order, with the
// Edit/Insert/Post/Cancel/Delete cycle of a data set. Deleted rows are hidden unless asked for.
//
// Writes are safe against other handles and processes working on the same files: a new row
// is numbered under the header lock with the record count and auto-increment counters re-read
// there; an edit re-reads its record under the record lock and changes only the columns that
// were set, so every other byte (columns that other programs own) stays as the file has it.

#include "engine/CodePage.h"
#include "engine/DbfHeader.h"
#include "engine/FieldCodec.h"
#include "engine/FileLock.h"
#include "engine/MappedFile.h"
#include "engine/MemoFile.h"
#include "engine/PosixFile.h"
#include "engine/TableIndex.h"
#include "engine/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brevant::engine {

class Table {
public:
    enum class Access { Shared, Exclusive, ReadOnly };
    enum class State { Browse, Edit, Insert };
    struct Options {
        Access access = Access::Shared;
        bool showDeleted = false;
        // Adds the index keys that the last records lack (see catchUpIndex()); off only where
        // the files must be seen as they are, as verify does.
        bool catchUpIndex = true;
    };
    using Bookmark = uint32_t;

    // Opens `name` (".dbf" added when it has no extension) in `folder`, in any letter case.
    static std::unique_ptr<Table> open(const std::filesystem::path& folder, std::string_view name, Options options);
    static std::unique_ptr<Table> open(const std::filesystem::path& folder, std::string_view name)
    {
        return open(folder, name, Options{});
    }
    static std::unique_ptr<Table> openFile(const std::filesystem::path& file, Options options);
    // A table whose files are open already (held in memory, say), read only: its memo and
    // index files are the ones given, never files found beside it by name.
    struct OpenFiles {
        PosixFile table;
        std::optional<PosixFile> memo;
        std::optional<PosixFile> index;
    };
    static std::unique_ptr<Table> openFiles(OpenFiles files, bool showDeleted);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::filesystem::path& path() const { return file_.path(); }
    const DbfHeader& header() const { return header_; }
    const CodePage& codePage() const { return *codePage_; }
    const MemoFile* memoFile() const { return memo_.get(); }
    Access access() const { return access_; }

    // The user-visible columns in stored order (without _NullFlags).
    std::vector<const Field*> columns() const { return header_.columns(); }
    const Field* findField(std::string_view name) const;
    // The column of that name (any letter case); throws InvalidUse when there is none.
    const Field& field(std::string_view name) const;

    void setShowDeleted(bool show) { showDeleted_ = show; }
    bool showDeleted() const { return showDeleted_; }

    // Records in the file, deleted ones included, as the header says now.
    uint32_t recordCount();

    // Positioning. Each returns true when it lands on a record. At either end the cursor stays
    // on the last record it had and sets the end flag; both flags set means no record at all.
    bool first();
    bool last();
    bool next();
    bool prior();
    bool go(uint32_t recno);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    bool isEmpty() const { return bof_ && eof_; }
    uint32_t recno() const { return recno_; }
    bool isDeleted() const;
    Bookmark bookmark() const { return recno_; }
    bool gotoBookmark(Bookmark bookmark) { return go(bookmark); }
    // Re-reads the current record from the file.
    void refresh();

    // Column values of the current record (or of the pending edit or insert).
    Value value(const Field& field) const;
    Value value(std::string_view name) const { return value(field(name)); }
    bool isNull(std::string_view name) const { return value(name).isNull(); }

    State state() const { return state_; }
    void edit();
    void insert();
    void setValue(const Field& field, const Value& value);
    void setValue(std::string_view name, const Value& value) { setValue(field(name), value); }
    // Writes the pending edit or insert. On failure it throws and the pending change stays, so
    // that the caller can cancel it.
    void post();
    void cancel();
    // Sets the pending record's values with `assign` (after edit() or insert()) and posts it. Any
    // failure on the way cancels the pending change, leaving the table browsing, and is passed on.
    void postChange(const std::function<void()>& assign);
    // Changes the current record from what it holds at the moment of the change: `change` runs
    // under the record's lock, reads the record as stored then and sets the columns to write. For
    // a counter that two workstations must never both take (read, increase, write back). Any
    // failure cancels the change, leaving the table browsing, and is passed on.
    void changeUnderLock(const std::function<void()>& change);
    // Posts the pending insert after `check` has run under the table's append lock, so that no
    // workstation adds a record between the check and this one (a key that must stay unique). The
    // check reads through any handle and throws to give up; the insert then stays pending.
    void postInsertChecked(const std::function<void()>& check);
    // Posts the pending insert or edit after `check` has run under the same append lock, so that
    // a value unique across the table's rows cannot be given to two rows at once by changing one
    // and adding or changing another. The check throws to give up; the change then stays pending.
    void postChecked(const std::function<void()>& check);
    // Marks the current record deleted.
    void remove();
    // Clears the deleted mark of the current record.
    void recall();

    // Removes deleted rows and compacts the memo file; needs exclusive use. The packed table,
    // memo and index (built for the packed rows) replace the old ones together: a failure or a
    // kill at any moment leaves the old files or the new ones (see PackCommit.h).
    void pack();

    // Index tags of the structural index (the CDX of the table's name), if it has one.
    const TableIndex* index() const { return index_.get(); }
    std::vector<std::string> tagNames() const;
    // Orders the cursor by a tag ("" for physical order) and goes to the first row.
    void setOrder(std::string_view tag);
    std::string order() const { return order_ ? order_->cdx.name : std::string(); }
    // The key bytes that `value` gives in the current tag; character values match as a prefix.
    std::string keyFor(const Value& value) const;
    // The same for any tag of the table.
    std::string keyFor(const TableIndex::Tag& tag, const Value& value) const;
    // Goes to the first row (in the current tag) whose key starts with the value's key; false,
    // and the cursor at the end, when there is none.
    bool seek(const Value& value);
    // Limits the cursor to the rows whose key in the current tag starts with the value's key
    // (a detail table linked to its master by a column), and goes to the first of them.
    void setRange(const Value& value);
    void clearRange();
    // Goes to the first row, in the current order, whose column equals `value` exactly
    // (text compared case-sensitively without trailing blanks).
    bool locate(std::string_view column, const Value& value);
    // The record numbers whose key in `tag` starts with `keyPrefix`, in tag order.
    std::vector<uint32_t> recnosWithKey(std::string_view tag, const std::string& keyPrefix) const;
    // Adds a tag to the structural index (creating it when the table has none); needs
    // exclusive use.
    void addTag(const TagDefinition& definition);
    // Builds the structural index again from the expressions it holds; needs exclusive use.
    void reindex();

    // Reading without moving the cursor (for the SQL layer): a record's bytes, and a column's
    // value in such bytes.
    // `sequential` reads ahead, for scans in record order; a new scan starts with
    // forgetRecordsReadAhead(), so that it sees what other handles wrote since the last.
    void forgetRecordsReadAhead()
    {
        if (!statementHold_)
            invalidateCache();
    }
    // The bytes of a record, or null when the file holds no such record. Once a statement
    // scans, they are read in place from the mapped file (the mapping is kept for later
    // statements) and stay valid until the statement ends; otherwise they are copied into
    // `spare`.
    const uint8_t* recordAt(uint32_t recno, bool sequential, std::vector<uint8_t>& spare);
    // The same for the many scattered lookups of one statement (the inner table of a join): in
    // place where the file can be mapped, else each record as a lookup reads it.
    const uint8_t* recordForManyLookups(uint32_t recno, std::vector<uint8_t>& spare);

    // For the length of one SQL statement, which may look records up thousands of times: the
    // record count is read once, the index is read-locked with its pages read once, and the
    // records are mapped for scans (or, where the file cannot be mapped, read in blocks and
    // kept).
    void holdForStatement();
    void releaseStatementHold();
    bool heldForStatement() const { return statementHold_; }
    // Counts the holds: what was read in place under one is not valid under the next.
    uint64_t holdNumber() const { return holdNumber_; }
    Value valueIn(const Field& field, const uint8_t* record) const;

    // The raw bytes of the current record (deletion flag first).
    const std::vector<uint8_t>& recordBytes() const { return record_; }

private:
    Table(PosixFile file, Access access);

    void loadHeader();
    void reloadHeaderLocked();
    void writeHeader();
    void touchLastUpdate();
    uint64_t recordOffset(uint32_t recno) const;
    LockLayout lockLayout() const;
    void requireWritable() const;
    void requireBrowse(const char* operation) const;
    // Writes the pending edit over the record as stored now; the caller holds the record lock.
    void writeEditLocked();
    // Takes a record's lock for a change, or throws Locked when another user keeps it.
    ScopedLock lockRecord(uint32_t recno, const char* operation);
    // Takes the header lock that appending needs, or throws Locked.
    ScopedLock lockHeaderToAppend();

    // Reads a record into `out`; false when it lies past the end of the file.
    bool readRecord(uint32_t recno, std::vector<uint8_t>& out);
    bool readRecordAt(uint32_t recno, std::vector<uint8_t>& out, bool sequential);
    // Maps the records for the statement, once; the mapping stays empty where that fails.
    void mapRecordsForStatement();
    const uint8_t* mappedRecord(uint32_t recno) const;
    void invalidateCache() { cacheCount_ = 0; }
    bool isVisible(const std::vector<uint8_t>& record) const;
    bool seekVisible(uint32_t from, int direction);
    bool landOnEdge(bool atStart);
    void setEmpty();

    // The steps of post().
    void postEdit();
    void postInsert(ScopedLock headerLock = {});
    void returnToBrowse();
    // Copies the columns set in the edit onto `fresh`, the record as the file holds it now.
    void carryOverChangedColumns(std::vector<uint8_t>& fresh) const;
    // Gives the auto-increment columns their next values; returns each column with the value
    // after it, for the header.
    std::vector<std::pair<const Field*, uint32_t>> numberAutoIncrementColumns(std::vector<uint8_t>& record) const;
    // Writes a new last record with the end-of-file mark after it.
    void appendRecord(uint32_t recno, std::vector<uint8_t>& record);
    std::vector<TableIndex::Change> planIndexChanges(const uint8_t* oldRecord, const uint8_t* newRecord,
                                                     uint32_t recno) const;
    // Runs `write` and applies the index changes under the index lock, so that no reader sees
    // the new record without its keys.
    // A new record's keys follow the record; a changed record gets its new keys before the write
    // and loses its old ones after it, so that a writer killed on the way leaves at most a key
    // too many, never one missing.
    void writeWithIndexChanges(const std::vector<TableIndex::Change>& changes, uint32_t recno,
                               const std::function<void()>& write, bool newRecord = false);
    void writePendingMemos(uint8_t* record);
    void openIndex();
    // A writer killed between a new record and its keys leaves the record out of its tags, and
    // one killed in the middle of a key's insert can leave the path to it lagging. Opening the
    // table looks at the last records' keys and at each tag's path to its end, and adds the keys
    // and mends the paths, under the append lock as an insert would; a read-only handle has a
    // writable one do it, where the files allow. Whatever stands in the way leaves it for the
    // next opening, or for repair.
    void catchUpIndex();
    // The lags of the last `records` records' keys, and of the tags' ends when `ends`.
    std::vector<TableIndex::Lag> indexLagsOfLastRecords(uint32_t records, bool ends);
    // Mends those; the caller holds the append lock.
    void mendIndexLagsOfLastRecords(uint32_t records, bool ends);
    // The memo or index file: the one given to openFiles(), else the file of the table's name
    // with that extension, if there is one.
    std::optional<PosixFile> openCompanion(std::optional<PosixFile>& given, std::string_view extension) const;
    void writeDeletionFlag(uint8_t flag, const char* operation);
    void rebuildIndex(const std::vector<TagDefinition>& definitions);
    void requireExclusive(const char* operation) const;
    // Reads one record without the read-ahead cache (for index order).
    bool readSingleRecord(uint32_t recno, std::vector<uint8_t>& out);
    // Tag-order navigation: the next visible row from (key, recno) on, in the tag's direction,
    // among the keys that start with `keyPrefix` (a seek's).
    bool tagStep(std::optional<CdxEntry> entry, bool forward, std::string_view keyPrefix = {});
    std::optional<CdxEntry> tagNeighbour(const std::string& key, uint32_t recno, bool forward) const;
    std::optional<CdxEntry> tagEdge(bool atStart) const;
    bool inRange(const std::string& key) const;
    std::string readMemo(const Field& field, const uint8_t* record) const;

    PosixFile file_;
    Access access_;
    DbfHeader header_;
    std::unique_ptr<CodePage> codePage_;
    std::unique_ptr<FieldCodec> codec_;
    std::unique_ptr<MemoFile> memo_;
    bool filesGiven_ = false;
    std::optional<PosixFile> givenMemo_;
    std::optional<PosixFile> givenIndex_;
    bool showDeleted_ = false;

    uint32_t recno_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<uint8_t> record_;

    State state_ = State::Browse;
    uint32_t recnoBeforeInsert_ = 0;
    std::vector<uint8_t> editRecord_;
    std::vector<bool> changed_;
    std::map<size_t, std::optional<std::string>> pendingMemos_;  // by field index

    std::unique_ptr<TableIndex> index_;
    const TableIndex::Tag* order_ = nullptr;
    std::optional<std::string> range_;
    std::string currentKey_;

    std::vector<uint8_t> cache_;
    uint32_t cacheFirst_ = 0;
    uint32_t cacheCount_ = 0;

    bool statementHold_ = false;
    uint64_t holdNumber_ = 0;
    bool countReadInStatement_ = false;
    // A block of records read during a statement; left uninitialised before the read fills it.
    struct RecordBlock {
        std::unique_ptr<uint8_t[]> bytes;
        size_t size = 0;
    };
    std::unordered_map<uint32_t, RecordBlock> statementBlocks_;  // by block number
    MappedFile statementRecords_;  // the records in place, once a statement scans; kept for the next
    bool mappingTried_ = false;
    uint32_t lastLookup_ = 0;
};

}  // namespace brevant::engine
