// A table's records as one SQL statement reads them: in place from the mapped file once it
// scans, in kept blocks where lookups follow each other closely, and record by record where they
// are scattered; with the record count and the index pages read once for the whole statement.

#include "engine/Table.h"

#include "engine/EngineError.h"

#include <algorithm>

namespace brevant::engine {

namespace {

// Record blocks kept while a statement runs: about 64 KB each, at most 256 of them. Lookups
// that follow the file's order (a customer's rows in two tables were written together) then
// read each stretch of the file once.
constexpr uint32_t kStatementBlockBytes = 64 * 1024;
constexpr size_t kStatementBlocksKept = 256;
// How far ahead of the last lookup the next may lie for the stretch between to be read at once.
constexpr uint32_t kNearbyRecords = 4;

}  // namespace

bool Table::readRecordAt(uint32_t recno, std::vector<uint8_t>& out, bool sequential)
{
    if (sequential)
        return readRecord(recno, out);
    if (!statementHold_)
        return readSingleRecord(recno, out);
    // Lookups during a statement. When they move forward through the file record by record or
    // nearly (a customer's rows in two tables were written together), the stretch ahead is read
    // once and kept; lookups scattered over the file, even a few dozen records apart, read just
    // their record.
    if (recno == 0 || recno > recordCount())
        return false;
    const uint32_t length = header_.recordLength();
    const uint32_t recordsPerBlock = std::max<uint32_t>(1, kStatementBlockBytes / length);
    const uint32_t block = (recno - 1) / recordsPerBlock;
    const uint32_t previous = lastLookup_;
    lastLookup_ = recno;
    auto found = statementBlocks_.find(block);
    if (found == statementBlocks_.end()) {
        const bool forward = previous != 0 && recno > previous && recno - previous <= kNearbyRecords;
        if (!forward)
            return readSingleRecord(recno, out);
        if (statementBlocks_.size() >= kStatementBlocksKept)
            statementBlocks_.clear();
        const uint32_t first = block * recordsPerBlock + 1;
        const uint32_t count = std::min(recordsPerBlock, header_.recordCount() - first + 1);
        RecordBlock read{std::make_unique_for_overwrite<uint8_t[]>(size_t(count) * length), 0};
        read.size = file_.readAt(recordOffset(first), read.bytes.get(), size_t(count) * length) / length * length;
        found = statementBlocks_.emplace(block, std::move(read)).first;
    }
    const size_t at = size_t(recno - 1 - block * recordsPerBlock) * length;
    if (at + length > found->second.size)
        return false;
    const uint8_t* start = found->second.bytes.get() + at;
    out.assign(start, start + length);
    return true;
}

void Table::mapRecordsForStatement()
{
    if (statementHold_ && !mappingTried_) {
        mappingTried_ = true;
        // The mapping of an earlier statement serves while it covers the records: the file's
        // pages are already in place then, where mapping afresh would fault every page in
        // again and take it out at the end (for a large table, most of a scan's time).
        const uint64_t wanted = header_.headerLength() + uint64_t(recordCount()) * header_.recordLength();
        if (statementRecords_.size() < wanted || !MappedFile::allowed())
            statementRecords_ = MappedFile(file_, wanted);
    }
}

const uint8_t* Table::mappedRecord(uint32_t recno) const
{
    if (recno == 0 || recno > header_.recordCount())
        return nullptr;
    const uint64_t at = recordOffset(recno);
    if (at + header_.recordLength() > statementRecords_.size())
        return nullptr;
    return statementRecords_.data() + at;
}

const uint8_t* Table::recordAt(uint32_t recno, bool sequential, std::vector<uint8_t>& spare)
{
    // A scan maps the records (or finds them mapped by an earlier statement); scattered lookups
    // in a large file read just their records, which costs less than mapping it, unless the
    // file is mapped already. A record past the mapping (added since) is read.
    if (sequential)
        mapRecordsForStatement();
    if (statementHold_)
        if (const uint8_t* mapped = mappedRecord(recno))
            return mapped;
    return readRecordAt(recno, spare, sequential) ? spare.data() : nullptr;
}

const uint8_t* Table::recordForManyLookups(uint32_t recno, std::vector<uint8_t>& spare)
{
    mapRecordsForStatement();
    if (statementHold_)
        if (const uint8_t* mapped = mappedRecord(recno))
            return mapped;
    return readRecordAt(recno, spare, false) ? spare.data() : nullptr;
}

void Table::holdForStatement()
{
    if (statementHold_)
        return;
    statementHold_ = true;
    ++holdNumber_;
    countReadInStatement_ = false;
    invalidateCache();
    if (index_)
        index_->file().holdReadLock();
}

void Table::releaseStatementHold()
{
    if (!statementHold_)
        return;
    statementHold_ = false;
    countReadInStatement_ = false;
    lastLookup_ = 0;
    statementBlocks_.clear();
    mappingTried_ = false;  // the mapping itself is kept for the next statement
    invalidateCache();
    if (index_)
        index_->file().releaseReadLock();
}

bool Table::readSingleRecord(uint32_t recno, std::vector<uint8_t>& out)
{
    if (recno == 0)
        return false;
    if (recno > header_.recordCount() && recno > recordCount())
        return false;
    out.resize(header_.recordLength());
    return file_.readAt(recordOffset(recno), out.data(), out.size()) == out.size();
}

}  // namespace brevant::engine
