#include "engine/TableIndex.h"

#include "engine/DbfHeader.h"
#include "engine/EngineError.h"
#include "engine/FieldCodec.h"
#include "engine/FolderFiles.h"

#include <cctype>
#include <set>

namespace brevant::engine {

namespace {

// Compiles a tag's expressions; returns the reason when they cannot be used.
std::string compileTag(TableIndex::Tag& tag, const DbfHeader& header, const FieldCodec& codec)
{
    try {
        tag.key = KeyExpression::compile(tag.cdx.keyExpression, header, codec);
        if (tag.key->keyLength() != tag.cdx.keyLength)
            return "its key expression \"" + tag.cdx.keyExpression + "\" makes keys of " +
                   std::to_string(tag.key->keyLength()) + " bytes where the tag holds " + std::to_string(tag.cdx.keyLength);
        if (!tag.cdx.forExpression.empty()) {
            tag.filter = KeyExpression::compile(tag.cdx.forExpression, header, codec);
            if (tag.filter->type() != ExprValue::Type::Logical)
                return "its FOR clause \"" + tag.cdx.forExpression + "\" is not a condition";
        }
    } catch (const ExpressionError& e) {
        tag.key.reset();
        tag.filter.reset();
        return e.message;
    }
    if (tag.cdx.options & CdxTag::kUnique)
        return "it is a UNIQUE index, which this program does not keep up to date";
    return {};
}

char trailFor(const TableIndex::Tag& tag)
{
    if (tag.key)
        return tag.key->type() == ExprValue::Type::Character ? ' ' : '\0';
    // Without a usable expression: numeric, date and integer keys are 8 or 4 bytes long.
    return tag.cdx.keyLength == 4 || tag.cdx.keyLength == 8 ? '\0' : ' ';
}

}  // namespace

TableIndex::TableIndex(std::unique_ptr<CdxFile> file, const DbfHeader& header, const FieldCodec& codec)
    : file_(std::move(file))
{
    for (size_t i = 0; i < file_->tags().size(); ++i) {
        Tag tag;
        tag.cdx = file_->tags()[i];
        tag.problem = compileTag(tag, header, codec);
        tag.cdx.trail = trailFor(tag);
        file_->setTrail(i, tag.cdx.trail);
        tags_.push_back(std::move(tag));
    }
}

const TableIndex::Tag* TableIndex::findTag(std::string_view name) const
{
    for (const auto& t : tags_)
        if (equalsIgnoringCase(t.cdx.name, name))
            return &t;
    return nullptr;
}

std::optional<std::string> TableIndex::keyOf(const Tag& tag, const uint8_t* record) const
{
    if (tag.filter && !tag.filter->test(record))
        return std::nullopt;
    return tag.key->key(record);
}

std::vector<TableIndex::Change> TableIndex::plan(const uint8_t* oldRecord, const uint8_t* newRecord, uint32_t recno) const
{
    std::vector<Change> changes;
    for (size_t i = 0; i < tags_.size(); ++i) {
        const Tag& tag = tags_[i];
        if (!tag.problem.empty())
            throw EngineError(EngineError::Kind::InvalidUse, file_->path(),
                              "the table cannot be changed here because index tag " + tag.cdx.name + " cannot be kept up to date: " +
                                  tag.problem);
        Change change{i, oldRecord ? keyOf(tag, oldRecord) : std::nullopt, keyOf(tag, newRecord)};
        if (change.oldKey == change.newKey)
            continue;
        if ((tag.cdx.options & CdxTag::kCandidate) && change.newKey) {
            const auto found = file_->lowerBound(tag.cdx, *change.newKey, 0);
            if (found && found->key == *change.newKey && found->recno != recno)
                throw EngineError(EngineError::Kind::InvalidValue, file_->path(),
                                  "the value would repeat a key of index tag " + tag.cdx.name + ", which must be unique");
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

void TableIndex::apply(const std::vector<Change>& changes, uint32_t recno)
{
    for (const auto& change : changes) {
        const CdxTag& tag = tags_[change.tag].cdx;
        if (change.oldKey && !file_->remove(tag, *change.oldKey, recno)) {
            // The entry was not where its key says: find it by record number and take it out.
            for (const auto& e : file_->entries(tag))
                if (e.recno == recno) {
                    file_->remove(tag, e.key, recno);
                    break;
                }
        }
        if (change.newKey)
            file_->insert(tag, *change.newKey, recno);
    }
}

std::vector<TableIndex::Lag> TableIndex::lagsOf(const uint8_t* record, uint32_t recno) const
{
    std::vector<Lag> lags;
    for (size_t i = 0; i < tags_.size(); ++i) {
        const Tag& tag = tags_[i];
        if (!tag.problem.empty())
            continue;
        auto key = keyOf(tag, record);
        if (!key)
            continue;
        const CdxFile::PathState state = file_->pathState(tag.cdx, *key, recno);
        if (state == CdxFile::PathState::LacksEntry || state == CdxFile::PathState::Lags)
            lags.push_back(Lag{i, std::move(*key), recno, true});
    }
    return lags;
}

std::vector<TableIndex::Lag> TableIndex::lagsAtTheEnds() const
{
    std::vector<Lag> lags;
    for (size_t i = 0; i < tags_.size(); ++i) {
        const Tag& tag = tags_[i];
        if (!tag.problem.empty())
            continue;
        const std::string end(tag.cdx.keyLength, char(0xFF));
        if (file_->pathState(tag.cdx, end, 0xFFFFFFFFu) == CdxFile::PathState::Lags)
            lags.push_back(Lag{i, end, 0xFFFFFFFFu, false});
    }
    return lags;
}

void TableIndex::mend(const Lag& lag)
{
    const CdxTag& tag = tags_[lag.tag].cdx;
    file_->mendPath(tag, lag.key, lag.recno);
    // A path that still lags is damaged in another way: nothing is put into it, for repair.
    if (lag.entryWanted && file_->pathState(tag, lag.key, lag.recno) == CdxFile::PathState::LacksEntry)
        file_->insert(tag, lag.key, lag.recno);
}

std::vector<TagDefinition> TableIndex::definitions() const
{
    std::vector<TagDefinition> result;
    for (const auto& t : tags_)
        result.push_back(TagDefinition{t.cdx.name, t.cdx.keyExpression, t.cdx.forExpression, t.cdx.descending,
                                       uint8_t(t.cdx.options & (CdxTag::kCandidate | CdxTag::kUnique))});
    return result;
}

void buildIndexFile(const std::filesystem::path& cdxPath, const std::vector<TagDefinition>& definitions,
                    const DbfHeader& header, const FieldCodec& codec,
                    const std::vector<std::pair<uint32_t, const uint8_t*>>& records)
{
    std::vector<CdxTagBuild> builds;
    for (const auto& def : definitions) {
        if (def.name.empty() || def.name.size() > 10)
            throw EngineError(EngineError::Kind::InvalidValue, cdxPath, "\"" + def.name + "\" is not a valid tag name (1 to 10 characters)");
        TableIndex::Tag tag;
        tag.cdx.name = def.name;
        for (auto& c : tag.cdx.name)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        tag.cdx.keyExpression = def.keyExpression;
        tag.cdx.forExpression = def.forExpression;
        tag.cdx.descending = def.descending;
        tag.cdx.options = uint8_t(CdxTag::kCompact | CdxTag::kCompound | def.options |
                                  (def.forExpression.empty() ? 0 : CdxTag::kForClause));
        try {
            tag.key = KeyExpression::compile(def.keyExpression, header, codec);
            if (!def.forExpression.empty())
                tag.filter = KeyExpression::compile(def.forExpression, header, codec);
        } catch (const ExpressionError& e) {
            throw EngineError(EngineError::Kind::InvalidValue, cdxPath, "tag " + tag.cdx.name + ": " + e.message);
        }
        if (tag.filter && tag.filter->type() != ExprValue::Type::Logical)
            throw EngineError(EngineError::Kind::InvalidValue, cdxPath, "tag " + tag.cdx.name + ": the FOR clause is not a condition");
        tag.cdx.keyLength = tag.key->keyLength();
        if (tag.cdx.keyLength == 0 || tag.cdx.keyLength > CdxLayout::kMaxKeyLength)
            throw EngineError(EngineError::Kind::InvalidValue, cdxPath, "tag " + tag.cdx.name + ": keys of " +
                                                                            std::to_string(tag.cdx.keyLength) + " bytes are not possible");
        tag.cdx.trail = trailFor(tag);
        CdxTagBuild build{tag.cdx, {}};
        std::set<std::string> seen;
        for (const auto& [recno, record] : records) {
            if (tag.filter && !tag.filter->test(record))
                continue;
            std::string key = tag.key->key(record);
            if ((def.options & CdxTag::kCandidate) && !seen.insert(key).second)
                throw EngineError(EngineError::Kind::InvalidValue, cdxPath,
                                  "tag " + tag.cdx.name + " must be unique, but two records share a key");
            build.entries.push_back(CdxEntry{std::move(key), recno, 0});
        }
        builds.push_back(std::move(build));
    }
    CdxFile::create(cdxPath, std::move(builds));
}

}  // namespace brevant::engine
