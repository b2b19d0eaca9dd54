// What a writer killed while it wrote a record's index keys leaves behind: keys left out (it
// was killed between the new record and its keys) and paths that lag (it was killed in the
// middle of a key's insert, between the writes of a split or of a new last key). Both are found
// among the last records' keys, and on each tag's path to its end, when a table opens and when a
// record is added, and are mended as the insert would have finished them.

#include "engine/EngineError.h"
#include "engine/Table.h"

namespace brevant::engine {

namespace {

// A killed insert leaves its record last; the next insert through this engine mends its keys.
// A few more cover records that other programs appended after it.
constexpr uint32_t kRecordsCheckedOnOpening = 4;

}  // namespace

std::vector<TableIndex::Lag> Table::indexLagsOfLastRecords(uint32_t records, bool ends)
{
    std::vector<TableIndex::Lag> lags;
    if (!index_)
        return lags;
    const uint32_t count = recordCount();
    std::vector<uint8_t> record;
    for (uint32_t recno = count > records ? count - records + 1 : 1; recno <= count; ++recno) {
        if (!readSingleRecord(recno, record))
            break;
        for (auto& lag : index_->lagsOf(record.data(), recno))
            lags.push_back(std::move(lag));
    }
    if (ends)
        for (auto& lag : index_->lagsAtTheEnds())
            lags.push_back(std::move(lag));
    return lags;
}

void Table::mendIndexLagsOfLastRecords(uint32_t records, bool ends)
{
    if (!index_)
        return;
    CdxFile::Guard indexLock(index_->file(), true);
    for (const auto& lag : indexLagsOfLastRecords(records, ends))
        index_->mend(lag);
}

void Table::catchUpIndex()
{
    if (!index_)
        return;
    try {
        if (indexLagsOfLastRecords(kRecordsCheckedOnOpening, true).empty())
            return;
        if (access_ == Access::ReadOnly || !header_.isWritable()) {
            // A writable handle of our own mends the files as it opens, where they may be written.
            if (!filesGiven_ && header_.isWritable())
                openFile(file_.path(), Options{Access::Shared, false, true});
            return;
        }
        ScopedLock appendLock = lockHeaderToAppend();
        mendIndexLagsOfLastRecords(kRecordsCheckedOnOpening, true);
    } catch (const EngineError&) {
        // Locked, read only or damaged: the table opens as it is, the next opening tries again,
        // and verify and repair deal with damage.
    }
    invalidateCache();
}

}  // namespace brevant::engine
