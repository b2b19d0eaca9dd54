// Exclusive upkeep of a table's index: adding a tag and building the structural index again
// from the expressions it holds.

#include "engine/EngineError.h"
#include "engine/FolderFiles.h"
#include "engine/Table.h"

#include <algorithm>

namespace brevant::engine {

void Table::requireExclusive(const char* operation) const
{
    requireWritable();
    requireBrowse(operation);
    if (access_ != Access::Exclusive)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), std::string(operation) + " needs the table open for exclusive use");
}

void Table::rebuildIndex(const std::vector<TagDefinition>& definitions)
{
    const uint32_t count = recordCount();
    const uint32_t length = header_.recordLength();
    std::vector<uint8_t> all(size_t(count) * length);
    file_.readExactly(header_.headerLength(), all.data(), all.size(), "the records");
    std::vector<std::pair<uint32_t, const uint8_t*>> records;
    records.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        records.emplace_back(i + 1, all.data() + size_t(i) * length);

    std::filesystem::path cdxPath;
    if (const auto existing = findCompanionFile(file_.path(), ".cdx"))
        cdxPath = *existing;
    else
        cdxPath = file_.path().parent_path() / (file_.path().stem().string() + (file_.path().extension() == ".DBF" ? ".CDX" : ".cdx"));
    index_.reset();
    order_ = nullptr;
    buildIndexFile(cdxPath, definitions, header_, *codec_, records);
    if (!header_.hasStructuralIndex()) {
        uint8_t& flags = header_.raw()[DbfLayout::kTableFlags];
        flags = uint8_t(flags | DbfLayout::kFlagStructuralIndex);
        file_.writeAt(DbfLayout::kTableFlags, &flags, 1);
    }
    openIndex();
    first();
}

void Table::addTag(const TagDefinition& definition)
{
    requireExclusive("adding an index tag");
    std::vector<TagDefinition> definitions = index_ ? index_->definitions() : std::vector<TagDefinition>{};
    for (const auto& d : definitions)
        if (equalsIgnoringCase(d.name, definition.name))
            throw EngineError(EngineError::Kind::InvalidValue, file_.path(), "the index already has a tag " + definition.name);
    definitions.push_back(definition);
    rebuildIndex(definitions);
}

void Table::reindex()
{
    requireExclusive("reindexing");
    if (!index_)
        throw EngineError(EngineError::Kind::NotFound, file_.path(), "the table has no index to rebuild");
    rebuildIndex(index_->definitions());
}

}  // namespace brevant::engine
