#pragma once

// The structural index of a table as the table sees it: each tag of its CDX with the compiled
// key and FOR expressions, the key changes that a record write needs, and rebuilding.
//
// A tag whose expression cannot be evaluated (a function this engine lacks, the long column
// names of a database container) can still be read and sought, but any write to the table is
// refused with a message naming the tag, so that the index never disagrees with the table.

#include "engine/CdxFile.h"
#include "engine/KeyExpression.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brevant::engine {

class DbfHeader;
class FieldCodec;

// A tag to add or to keep when an index file is built.
struct TagDefinition {
    std::string name;
    std::string keyExpression;
    std::string forExpression;
    bool descending = false;
    uint8_t options = 0;  // CdxTag::kCandidate and the like; compact and compound are added
};

class TableIndex {
public:
    struct Tag {
        CdxTag cdx;
        std::optional<KeyExpression> key;
        std::optional<KeyExpression> filter;
        std::string problem;  // why this tag cannot be maintained, or ""
    };
    struct Change {
        size_t tag = 0;
        std::optional<std::string> oldKey;  // entry to remove
        std::optional<std::string> newKey;  // entry to add
    };

    TableIndex(std::unique_ptr<CdxFile> file, const DbfHeader& header, const FieldCodec& codec);

    CdxFile& file() { return *file_; }
    const CdxFile& file() const { return *file_; }
    const std::vector<Tag>& tags() const { return tags_; }
    const Tag* findTag(std::string_view name) const;

    // The key of a record in a tag, or nothing when the tag's FOR clause leaves it out.
    std::optional<std::string> keyOf(const Tag& tag, const uint8_t* record) const;
    // The index changes that writing `newRecord` over `oldRecord` (null for a new row) needs;
    // throws when a tag cannot be maintained or a candidate key would repeat.
    std::vector<Change> plan(const uint8_t* oldRecord, const uint8_t* newRecord, uint32_t recno) const;
    // Applies planned changes; the caller holds the index's exclusive guard.
    void apply(const std::vector<Change>& changes, uint32_t recno);
    // What a writer killed half way through writing a record's keys leaves behind in a tag: the
    // key missing, or the path to it lagging (see CdxFile::pathState).
    struct Lag {
        size_t tag = 0;
        std::string key;
        uint32_t recno = 0;
        bool entryWanted = true;  // false for a tag's path to its end, where no entry is looked for
    };
    // The lags of a record's keys. Tags that cannot be kept up to date are left alone.
    std::vector<Lag> lagsOf(const uint8_t* record, uint32_t recno) const;
    // The lags on each tag's path to its last entry, where new keys go.
    std::vector<Lag> lagsAtTheEnds() const;
    // Mends the path and adds the key if it is missing, as an insert adds it; the caller holds
    // the index's exclusive guard.
    void mend(const Lag& lag);

    // The definitions of the tags, to build the file again.
    std::vector<TagDefinition> definitions() const;

private:
    std::unique_ptr<CdxFile> file_;
    std::vector<Tag> tags_;
};

// Builds the key of every record for each definition and writes a new index file; `records`
// yields (recno, record bytes) for every record, deleted ones included.
void buildIndexFile(const std::filesystem::path& cdxPath, const std::vector<TagDefinition>& definitions,
                    const DbfHeader& header, const FieldCodec& codec,
                    const std::vector<std::pair<uint32_t, const uint8_t*>>& records);

}  // namespace brevant::engine
