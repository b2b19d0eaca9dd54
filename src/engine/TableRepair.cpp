#include "engine/TableRepair.h"

#include "engine/Bytes.h"
#include "engine/DbfHeader.h"
#include "engine/DbfLayout.h"
#include "engine/DurableFiles.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/FolderFiles.h"
#include "engine/PackCommit.h"
#include "engine/PosixFile.h"
#include "engine/Table.h"
#include "engine/TableVerifier.h"

#include <limits>

namespace brevant::engine {

namespace {

const char* const kInUse = ": another program has the table open; close it everywhere and run repair again";

std::optional<uint32_t> wholeRecordsBelowCount(const PosixFile& file)
{
    std::vector<uint8_t> prefix(DbfLayout::kPrefixSize);
    if (file.readAt(0, prefix.data(), prefix.size()) != prefix.size())
        return std::nullopt;
    std::vector<uint8_t> bytes(std::max<size_t>(DbfHeader::headerLengthOf(prefix), prefix.size()));
    bytes.resize(file.readAt(0, bytes.data(), bytes.size()));
    try {
        // Sound apart from the count: it parses as if the file were long enough.
        DbfHeader::parse(bytes, std::numeric_limits<uint64_t>::max(), file.path());
    } catch (const EngineError&) {
        return std::nullopt;
    }
    const uint64_t size = file.size();
    const uint32_t counted = bytes::le32(bytes.data() + DbfLayout::kRecordCount);
    const uint16_t headerLength = DbfHeader::headerLengthOf(bytes);
    const uint16_t recordLength = bytes::le16(bytes.data() + DbfLayout::kRecordLength);
    const uint64_t whole = size > headerLength ? (size - headerLength) / recordLength : 0;
    if (counted <= whole)
        return std::nullopt;
    return uint32_t(whole);
}

// The files that a pack or an index build writes beside a table's files before it puts them in
// place; any that are there when no one uses the table were left by one that never finished.
std::vector<std::filesystem::path> leftoverFiles(const std::filesystem::path& table)
{
    std::vector<std::filesystem::path> owned{table};
    for (const char* extension : {".fpt", ".cdx"})
        if (auto companion = findCompanionFile(table, extension))
            owned.push_back(*companion);
    std::vector<std::filesystem::path> found;
    for (const auto& file : owned)
        for (const auto& side : {packingFile(file), sideFile(file, "building"), sideFile(packingFile(file), "building")}) {
            std::error_code ec;
            if (std::filesystem::exists(side, ec))
                found.push_back(side);
        }
    return found;
}

// The steps that need the table to themselves at the file level (before it is opened).
void mendFiles(const std::filesystem::path& file, RepairReport& report)
{
    const std::string name = file.string();
    PosixFile raw(file, PosixFile::Mode::ReadWrite);
    if (!acquireLock(raw, LockLayout::kPresenceByte, 1, LockType::Exclusive, std::chrono::milliseconds(0))) {
        report.left.push_back(name + kInUse);
        return;
    }
    ScopedLock exclusive(raw, LockLayout::kPresenceByte, 1);
    for (const auto& side : leftoverFiles(file)) {
        std::filesystem::remove(side);
        report.done.push_back(name + ": removed " + side.filename().string() + ", left by a pack or an index build that never finished");
    }
    if (const auto whole = wholeRecordsBelowCount(raw)) {
        // Only the count changes: the bytes of a record cut short stay, and the next new
        // record is written over them.
        uint8_t count[4];
        raw.readExactly(DbfLayout::kRecordCount, count, sizeof count, "the record count");
        const uint32_t counted = bytes::le32(count);
        bytes::putLe32(count, *whole);
        raw.writeAt(DbfLayout::kRecordCount, count, sizeof count);
        raw.sync();
        report.done.push_back(name + ": the header counted " + std::to_string(counted) + " records, the file holds " +
                              std::to_string(*whole) + " whole ones; the count is now " + std::to_string(*whole));
    }
}

}  // namespace

std::optional<uint32_t> wholeRecordsBelowCount(const std::filesystem::path& file)
{
    try {
        return wholeRecordsBelowCount(PosixFile(file, PosixFile::Mode::ReadOnly));
    } catch (const EngineError&) {
        return std::nullopt;
    }
}

RepairReport repairTable(const std::filesystem::path& file)
{
    RepairReport report;
    const std::string name = file.string();
    try {
        switch (finishInterruptedPack(file)) {
        case PackRecovery::Finished:
            report.done.push_back(name + ": put in place the files of a pack that stopped between its renames");
            break;
        case PackRecovery::Undone:
            report.done.push_back(name + ": removed the files of a pack that stopped before they were complete; the table is as before it");
            break;
        case PackRecovery::Nothing:
            break;
        }
        mendFiles(file, report);
        if (!report.left.empty())
            return report;

        TableCheck check = checkTable(file);
        if (check.indexDisagrees) {
            std::unique_ptr<Table> table;
            try {
                table = Table::openFile(file, Table::Options{Table::Access::Exclusive, true});
            } catch (const EngineError& e) {
                if (e.kind() != EngineError::Kind::Locked)
                    throw;
                report.left.push_back(name + kInUse);
                return report;
            }
            table->reindex();
            report.done.push_back(name + ": rebuilt the index, which disagreed with the table (" + check.findings.front() + ")");
            table.reset();
            check = checkTable(file);
        }
        for (const auto& finding : check.findings)
            report.left.push_back(finding);
    } catch (const EngineError& e) {
        report.left.push_back(e.kind() == EngineError::Kind::Locked ? name + kInUse : std::string(e.what()));
    }
    return report;
}

RepairReport repairFolder(const std::filesystem::path& folder)
{
    RepairReport all;
    for (const auto& table : tablesInFolder(folder)) {
        RepairReport one = repairTable(table);
        all.done.insert(all.done.end(), one.done.begin(), one.done.end());
        all.left.insert(all.left.end(), one.left.begin(), one.left.end());
    }
    return all;
}

}  // namespace brevant::engine
