#include "engine/TableVerifier.h"

#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/PackCommit.h"
#include "engine/Table.h"
#include "engine/TableRepair.h"

#include <algorithm>
#include <iterator>
#include <map>

namespace brevant::engine {

namespace {

constexpr int kMaxFindingsPerKind = 5;

struct MemoUse {
    uint64_t start;
    uint64_t end;
    uint32_t recno;
    std::string field;
};

}  // namespace

TableCheck checkTable(const std::filesystem::path& file)
{
    TableCheck check;
    if (packInterrupted(file)) {
        // Opening the table would finish the pack; a check only says so.
        check.packInterrupted = true;
        check.findings.push_back(file.string() + ": a pack stopped before all its files were in place");
        return check;
    }
    std::unique_ptr<Table> opened;
    try {
        opened = Table::openFile(file, Table::Options{Table::Access::ReadOnly, true, false});
    } catch (const EngineError& e) {
        check.findings.push_back(e.what());
        (wholeRecordsBelowCount(file) ? check.countPastEnd : check.otherDamage) = true;
        return check;
    }
    return checkTable(*opened);
}

TableCheck checkTable(Table& opened)
{
    TableCheck check;
    std::vector<std::string>& findings = check.findings;
    Table* const table = &opened;
    const std::string name = table->path().string();
    table->setShowDeleted(true);
    const DbfHeader& header = table->header();
    std::map<std::string, int> counts;
    auto report = [&](const std::string& kind, const std::string& message) {
        const bool ofIndex = kind.rfind("tag-", 0) == 0;
        (ofIndex ? check.indexDisagrees : check.otherDamage) = true;
        if (++counts[kind] <= kMaxFindingsPerKind)
            findings.push_back(name + ": " + message);
    };

    const MemoFile* memo = table->memoFile();
    uint64_t memoLimit = 0;
    if (memo && memo->format() == MemoFile::Format::Fpt) {
        try {
            memoLimit = uint64_t(memo->nextFreeBlock()) * memo->blockSize();
            const uint64_t size = memo->file().size();
            if (memoLimit > ((size + memo->blockSize() - 1) / memo->blockSize()) * memo->blockSize())
                report("memo-header", "the memo file's next free block lies past its end");
        } catch (const EngineError& e) {
            report("memo-header", e.detail());
        }
    }

    std::vector<MemoUse> uses;
    FieldCodec codec(header, table->codePage());
    const std::vector<const Field*> columns = header.columns();
    const uint32_t count = table->recordCount();
    for (uint32_t recno = 1; recno <= count; ++recno) {
        try {
            if (!table->go(recno))
                break;
        } catch (const EngineError& e) {
            report("record", e.detail());
            break;
        }
        const auto& record = table->recordBytes();
        if (record[0] != DbfLayout::kNotDeleted && record[0] != DbfLayout::kDeleted)
            report("flag", "record " + std::to_string(recno) + " has an unknown deletion flag");
        for (const Field* f : columns) {
            // Named only for a finding: most fields of most records have none.
            const auto where = [&] { return "record " + std::to_string(recno) + ", field " + f->name; };
            if (f->isMemo()) {
                const uint32_t block = codec.memoBlock(*f, record.data());
                if (block == 0 || !memo)
                    continue;
                try {
                    const uint64_t start = uint64_t(block) * memo->blockSize();
                    const uint64_t end = memo->extentOf(block);
                    if (memoLimit != 0 && end > memoLimit)
                        report("memo", where() + ": memo block " + std::to_string(block) + " runs past the memo file's used part");
                    uses.push_back({start, end, recno, f->name});
                } catch (const EngineError& e) {
                    report("memo", where() + ": " + e.detail());
                }
                continue;
            }
            const std::string_view raw(reinterpret_cast<const char*>(record.data()) + f->offset, f->length);
            const bool blank = raw.find_first_not_of(' ') == std::string_view::npos;
            if (blank || codec.isNull(*f, record.data()))
                continue;
            const Value v = codec.decode(*f, record.data());
            if ((f->type == 'D' || f->type == 'N' || f->type == 'F' || f->type == 'L') && v.isNull())
                report("value-" + f->name, where() + ": \"" + std::string(raw) + "\" is not a valid value of type " + f->type);
        }
    }

    std::sort(uses.begin(), uses.end(), [](const MemoUse& a, const MemoUse& b) { return a.start < b.start; });
    for (size_t i = 1; i < uses.size(); ++i)
        if (uses[i].start < uses[i - 1].end)
            report("memo-shared", "record " + std::to_string(uses[i].recno) + ", field " + uses[i].field +
                                      " shares memo blocks with record " + std::to_string(uses[i - 1].recno) + ", field " +
                                      uses[i - 1].field);
    // Every tag: its structure, and its entries against the keys recomputed from the records.
    if (const TableIndex* index = table->index()) {
        std::vector<std::vector<CdxEntry>> entriesPerTag;
        for (const auto& finding : index->file().check(&entriesPerTag)) {
            check.indexDisagrees = true;
            findings.push_back(finding);
        }
        for (size_t t = 0; t < index->tags().size() && t < entriesPerTag.size(); ++t) {
            const auto& tag = index->tags()[t];
            auto& actual = entriesPerTag[t];
            for (const auto& e : actual)
                if (e.recno == 0 || e.recno > count)
                    report("tag-" + tag.cdx.name, "tag " + tag.cdx.name + " points to record " + std::to_string(e.recno) +
                                                      ", which the table does not have");
            if (!tag.key)
                continue;
            std::vector<CdxEntry> expected;
            for (uint32_t recno = 1; recno <= count && table->go(recno); ++recno)
                if (auto key = index->keyOf(tag, table->recordBytes().data()))
                    expected.push_back(CdxEntry{*key, recno, 0});
            auto order = [](const CdxEntry& a, const CdxEntry& b) { return compareCdxEntry(a.key, a.recno, b.key, b.recno) < 0; };
            std::sort(expected.begin(), expected.end(), order);
            std::vector<CdxEntry> missing, extra;
            std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing), order);
            std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra), order);
            for (const auto& e : missing)
                report("tag-" + tag.cdx.name, "tag " + tag.cdx.name + " lacks the key of record " + std::to_string(e.recno));
            for (const auto& e : extra)
                report("tag-" + tag.cdx.name, "tag " + tag.cdx.name + " holds a key for record " + std::to_string(e.recno) +
                                                  " that the record does not have");
        }
    } else if (header.hasStructuralIndex()) {
        report("index", "the header announces an index file, but there is none");
    }

    for (const auto& [kind, n] : counts)
        if (n > kMaxFindingsPerKind)
            findings.push_back(name + ": " + std::to_string(n - kMaxFindingsPerKind) + " more findings of the same kind");
    return check;
}

std::vector<std::string> verifyTable(const std::filesystem::path& file) { return checkTable(file).findings; }

std::vector<std::string> verifyTable(Table& table) { return checkTable(table).findings; }

std::vector<std::filesystem::path> tablesInFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code ec;
        if (entry.is_regular_file(ec) && equalsIgnoringCase(entry.path().extension().string(), ".dbf"))
            tables.push_back(entry.path());
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

std::vector<std::string> verifyFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> tables;
    try {
        tables = tablesInFolder(folder);
    } catch (const std::filesystem::filesystem_error& e) {
        return {folder.string() + ": cannot read the folder: " + e.code().message()};
    }
    std::vector<std::string> findings;
    for (const auto& t : tables) {
        auto more = verifyTable(t);
        findings.insert(findings.end(), more.begin(), more.end());
    }
    return findings;
}

}  // namespace brevant::engine
