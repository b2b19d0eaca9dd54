#include "data/TableDefinition.h"

#include "data/BookingTables.h"
#include "data/ControlTables.h"
#include "data/CustomerTables.h"
#include "data/JobTables.h"
#include "data/ServiceTables.h"
#include "data/StaffTables.h"
#include "data/StockTables.h"
#include "engine/DurableFiles.h"
#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"

#include <unistd.h>

namespace brevant::data {

void createDefinedTable(const std::filesystem::path& folder, const TableDefinition& table)
{
    engine::createTable(folder / table.fileName, table.columns);
    if (table.tags.empty())
        return;
    auto created = engine::Table::openFile(folder / table.fileName,
                                           engine::Table::Options{engine::Table::Access::Exclusive, false});
    for (const auto& tag : table.tags)
        created->addTag(tag);
}

void createDefinedTableIfMissing(const std::filesystem::path& folder, const TableDefinition& table)
{
    namespace fs = std::filesystem;
    if (engine::fileExistsIgnoringCase(folder, table.fileName))
        return;
    // Made whole in a hidden folder of this process beside it (the other programs look for
    // tables by name and never go in there), then put in place: the index first, so that the
    // table never shows without it, and the table last.
    const fs::path making = engine::sideFile(folder / table.fileName, "making." + std::to_string(::getpid()));
    struct RemovedAfter {
        fs::path folder;
        ~RemovedAfter()
        {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removedAfter{making};
    std::error_code error;
    fs::remove_all(making, error);
    if (!fs::create_directory(making, error))
        throw engine::EngineError(engine::EngineError::Kind::Io, folder / table.fileName,
                                  "cannot make the table: " + (error ? error.message() : std::string("the folder is there")));
    createDefinedTable(making, table);
    for (const auto& entry : fs::directory_iterator(making, error)) {
        const fs::path file = entry.path();
        if (file.filename() != table.fileName && !engine::fileExistsIgnoringCase(folder, file.filename().string()))
            engine::renameWithoutReplacing(file, folder / file.filename());
    }
    engine::renameWithoutReplacing(making / table.fileName, folder / table.fileName);
    engine::syncFolder(folder);
}

std::vector<TableDefinition> allTableDefinitions()
{
    std::vector<TableDefinition> all;
    for (auto group : {controlTables, bookingTables, staffTables, customerTables, jobTables, serviceTables, stockTables}) {
        auto tables = group();
        all.insert(all.end(), tables.begin(), tables.end());
    }
    return all;
}

}  // namespace brevant::data
