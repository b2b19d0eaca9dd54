// Keys left out by a writer killed between writing a new record and writing its index keys:
// found among the last records when a table opens and when a record is added, and added as the
// insert would have added them.

#include "engine/EngineError.h"
#include "engine/Table.h"

#include <map>

namespace brevant::engine {

namespace {

// A killed insert leaves its record last; the next insert through this engine adds its keys.
// A few more cover records that other programs appended after it.
constexpr uint32_t kRecordsCheckedOnOpening = 4;

}  // namespace

std::vector<std::pair<uint32_t, TableIndex::Change>> Table::missingKeysOfLastRecords(uint32_t records)
{
    std::vector<std::pair<uint32_t, TableIndex::Change>> missing;
    if (!index_)
        return missing;
    const uint32_t count = recordCount();
    std::vector<uint8_t> record;
    for (uint32_t recno = count > records ? count - records + 1 : 1; recno <= count; ++recno) {
        if (!readSingleRecord(recno, record))
            break;
        for (auto& change : index_->missingKeys(record.data(), recno))
            missing.emplace_back(recno, std::move(change));
    }
    return missing;
}

void Table::addMissingKeysOfLastRecords(uint32_t records)
{
    if (!index_)
        return;
    CdxFile::Guard indexLock(index_->file(), true);
    const auto missing = missingKeysOfLastRecords(records);
    // Keys that seem missing from a damaged tree (a writer stopped in the middle of one of its
    // splits) are no lag to mend: nothing is written into it, and verify and repair deal with
    // it. The other tags get the keys that the same writer never reached.
    std::map<size_t, bool> sound;
    for (const auto& [recno, change] : missing) {
        auto [tag, first] = sound.try_emplace(change.tag, false);
        if (first)
            tag->second = index_->file().checkTag(index_->tags()[change.tag].cdx).empty();
        if (tag->second)
            index_->apply({change}, recno);
    }
}

void Table::catchUpIndex()
{
    if (!index_)
        return;
    try {
        if (missingKeysOfLastRecords(kRecordsCheckedOnOpening).empty())
            return;
        if (access_ == Access::ReadOnly || !header_.isWritable()) {
            // A writable handle of our own mends the files as it opens, where they may be written.
            if (!filesGiven_ && header_.isWritable())
                openFile(file_.path(), Options{Access::Shared, false, true});
            return;
        }
        ScopedLock appendLock = lockHeaderToAppend();
        addMissingKeysOfLastRecords(kRecordsCheckedOnOpening);
    } catch (const EngineError&) {
        // Locked, read only or damaged: the table opens as it is, the next opening tries again,
        // and verify and repair deal with damage.
    }
    invalidateCache();
}

}  // namespace brevant::engine
