#pragma once

// A compound index file (CDX): a directory of tags, each a B+ tree of 512-byte nodes whose
// leaves hold every key with its record number, in key order and, for equal keys, in record
// order. The structural CDX of a table has the table's name and opens with it.
//
// The file is shared with the other programs of the series: readers take the index lock
// shared and writers exclusive (at the offset the family uses), and every operation reads the
// tag's root afresh from its header.

#include "engine/CdxNode.h"
#include "engine/PosixFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

namespace brevant::engine {

struct CdxTag {
    static constexpr uint8_t kUnique = 0x01;
    static constexpr uint8_t kCandidate = 0x04;
    static constexpr uint8_t kForClause = 0x08;
    static constexpr uint8_t kCompact = 0x20;
    static constexpr uint8_t kCompound = 0x40;

    std::string name;
    uint32_t headerOffset = 0;
    uint32_t keyLength = 0;
    uint8_t options = 0;
    bool descending = false;
    std::string keyExpression;
    std::string forExpression;
    char trail = ' ';  // what trailing-count compression stands for in this tag's keys
};

// A tag to build from scratch: its description and its entries in any order.
struct CdxTagBuild {
    CdxTag tag;
    std::vector<CdxEntry> entries;
};

class CdxFile {
public:
    static constexpr uint64_t kLockOffset = 0x7FFFFFFEull;

    explicit CdxFile(PosixFile file);

    // Writes a new index file holding the given tags (replacing any file of that name).
    static void create(const std::filesystem::path& path, std::vector<CdxTagBuild> tags);

    const std::filesystem::path& path() const { return file_.path(); }
    const PosixFile& file() const { return file_; }
    const std::vector<CdxTag>& tags() const { return tags_; }
    const CdxTag* findTag(std::string_view name) const;
    void setTrail(size_t tagIndex, char trail) { tags_[tagIndex].trail = trail; }

    // Every entry of a tag, in ascending order.
    std::vector<CdxEntry> entries(const CdxTag& tag) const;
    // Calls `visit` for every entry of a tag in ascending order, without a copy of each key.
    void visitEntries(const CdxTag& tag, const std::function<void(const std::string& key, uint32_t recno)>& visit) const;
    // The first entry at or after (key, recno) in ascending order, if any.
    std::optional<CdxEntry> lowerBound(const CdxTag& tag, const std::string& key, uint32_t recno) const;
    // The last entry before (key, recno) in ascending order, if any.
    std::optional<CdxEntry> before(const CdxTag& tag, const std::string& key, uint32_t recno) const;
    std::optional<CdxEntry> lastEntry(const CdxTag& tag) const;
    // The entries of the tag's root node: keys spread over the whole tag.
    std::vector<CdxEntry> rootEntries(const CdxTag& tag) const;
    // How many entries hold exactly `key`, counting no further than `limit`.
    size_t countKey(const CdxTag& tag, const std::string& key, size_t limit) const;
    // The record numbers of the entries whose key starts with `prefix`, in ascending order of
    // the entries.
    std::vector<uint32_t> recnosWithPrefix(const CdxTag& tag, const std::string& prefix) const;
    // Every entry whose key starts with `prefix`, in ascending order.
    std::vector<CdxEntry> entriesWithPrefix(const CdxTag& tag, const std::string& prefix) const;

    // Holds the index lock for a scope: exclusive for changes, shared for reads. Nested guards
    // inside an exclusive one take nothing more. Every public read takes a shared guard itself.
    class Guard {
    public:
        Guard(const CdxFile& file, bool exclusive);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        const CdxFile& file_;
        bool took_ = false;
    };

    // Keeps a shared guard until released, and meanwhile reads each index page from the file
    // only once: no one can change the index while the guard is held. For the many lookups of
    // one statement.
    void holdReadLock() const;
    void releaseReadLock() const;

    // Changes; the caller holds an exclusive guard. Each first mends the path it takes (see
    // mendPath), and writes its nodes in an order that leaves every entry found by a seek and by
    // a walk, whichever write a kill stops it at.
    void insert(const CdxTag& tag, const std::string& key, uint32_t recno);
    // Removes the entry; false when the tag did not hold it.
    bool remove(const CdxTag& tag, const std::string& key, uint32_t recno);

    // What the path from the root to where (key, recno) belongs shows. A writer stopped half way
    // through a change can leave it lagging: a split whose parent does not list the new node
    // yet (or a split root without the root above it), a separator above a child other than the
    // child's last key, an emptied node that a removal had not yet taken off its level's chain,
    // a link back that passes a node by. Seeks and walks find every entry meanwhile; verify
    // names it; mendPath, or the next change along that path, finishes what was stopped. What no
    // stopped writer leaves (a separator out of order with its neighbours) is Damaged: left for
    // repair, nothing mended or added there.
    enum class PathState { HoldsEntry, LacksEntry, Lags, Damaged };
    PathState pathState(const CdxTag& tag, const std::string& key, uint32_t recno) const;
    // Finishes on the path what a stopped writer left undone; the caller holds an exclusive guard.
    void mendPath(const CdxTag& tag, const std::string& key, uint32_t recno);

    // The check of `verify`: node structure, key order, sibling links, the free list. Each
    // finding is a sentence; `recnos` receives every record number per tag.
    std::vector<std::string> check(std::vector<std::vector<CdxEntry>>* entriesPerTag) const;
    // The same for the tree of one tag alone.
    std::vector<std::string> checkTag(const CdxTag& tag) const;

private:
    CdxTag directoryTag() const;
    void loadDirectory();
    // Walks the tree of `tag` for check(): the nodes it reaches go into `used`, what is wrong
    // into `findings`, and the entries of its leaves into `leafEntries` when given.
    void checkTree(const CdxTag& tag, std::set<uint32_t>& used, std::vector<std::string>& findings,
                   std::vector<CdxEntry>* leafEntries) const;
    uint32_t rootOf(const CdxTag& tag) const;
    void setRoot(const CdxTag& tag, uint32_t root);
    CdxNode readNode(uint32_t offset, const CdxTag& tag) const;
    void writeNode(const CdxNode& node, const CdxTag& tag);
    uint32_t allocatePage();
    void freePage(uint32_t offset);
    // One node on the way from the root to a leaf, with the entry taken to go down.
    struct Step {
        CdxNode node;
        size_t index = 0;
    };
    // From the root to a leaf, taking at each interior node the entry `chooseChild` picks.
    std::vector<Step> descend(const CdxTag& tag, const std::function<size_t(const CdxNode&)>& chooseChild) const;
    std::vector<Step> pathTo(const CdxTag& tag, const std::string& key, uint32_t recno) const;
    std::vector<Step> pathToEdge(const CdxTag& tag, bool rightmost) const;
    // The leaf where (key, recno) belongs, found without decoding the interior nodes on the way.
    CdxNode leafFor(const CdxTag& tag, const std::string& key, uint32_t recno) const;
    // The same, as the raw page; returns its offset.
    uint32_t leafPageFor(const CdxTag& tag, const std::string& key, uint32_t recno, uint8_t* page) const;
    // After the child at `level + 1` changed: sets its last entry in the parent at `level` and
    // adds `newRight` (a split-off sibling) after it, splitting upward as needed.
    void updateParent(const CdxTag& tag, std::vector<Step>& path, int level, const CdxEntry& childLast,
                      const std::optional<CdxEntry>& newRight);
    // Before the node at `level` gets `last` as its new last entry: raises the separators on the
    // path above it that are below `last`, the root's first.
    void raiseAbove(const CdxTag& tag, std::vector<Step>& path, int level, const CdxEntry& last);
    // Writes a node split in two: `node`, its lower half, linked to `right`, the upper half.
    void splitWrites(const CdxTag& tag, const CdxNode& node, const CdxNode& right);
    // Takes the leaf at the end of `path`, emptied, out of the tree with the ancestors that held
    // only it.
    void removeEmptied(const CdxTag& tag, std::vector<Step>& path);
    // Takes a node off its level's chain and frees its page.
    void unlink(const CdxTag& tag, const CdxNode& node);

    // What lags on a path (see pathState), found on the way down.
    struct Lag {
        enum class Kind { None, RootWithoutParent, UnlistedSibling, EmptiedSibling, Separator, LinkBack, Damage };
        Kind kind = Kind::None;
        CdxNode child;    // the node whose parent or neighbour lags (the root itself, for RootWithoutParent)
        CdxNode sibling;  // its right neighbour: unlisted, emptied or linking back elsewhere
    };
    // Descends to where (key, recno) belongs: `path` ends at the leaf when nothing lags, and
    // otherwise at the parent of the lagging child.
    Lag findLag(const CdxTag& tag, const std::string& key, uint32_t recno, std::vector<Step>& path) const;
    // The node that should follow the child that the path's last step takes: the parent's next
    // child, the first child of the parent's right neighbour, or none; nothing when that cannot be
    // told (the neighbour is no interior node).
    std::optional<uint32_t> expectedRightOf(const CdxTag& tag, const Step& parentStep) const;
    // Whether `node` is what a stopped removal leaves: an empty leaf, or an interior node whose
    // one child is such; `emptied` receives it and the nodes below it, the highest first.
    bool isEmptied(const CdxTag& tag, const CdxNode& node, std::vector<CdxNode>& emptied) const;
    void mend(const CdxTag& tag, std::vector<Step>& path, const Lag& lag);
    // The path to (key, recno), mended on the way.
    std::vector<Step> mendedPathTo(const CdxTag& tag, const std::string& key, uint32_t recno);
    // Shows `visit` the entries from the leaf at `offset` on along its right siblings (or left
    // ones, last entries first, `backwards`) until it returns true, and gives that entry, if any.
    // Lookups go on past the first entries of a neighbour: a writer stopped in the middle of a
    // split leaves entries of a key's range in a sibling that the parent does not know yet, and
    // an entry taken from before the key looked for would send a walk through the tag back where
    // it was, for ever.
    std::optional<CdxEntry> alongSiblings(const CdxTag& tag, uint32_t offset, bool backwards,
                                          const std::function<bool(const CdxEntry&)>& visit) const;

    // Reads through the page cache while a read lock is held.
    void readPage(uint64_t offset, uint8_t* out, size_t size, const char* what) const;

    PosixFile file_;
    std::vector<CdxTag> tags_;
    mutable std::unique_ptr<Guard> heldGuard_;
    mutable std::unique_ptr<std::unordered_map<uint64_t, std::array<uint8_t, CdxLayout::kPageSize>>> pageCache_;
    mutable int lockDepth_ = 0;
    mutable bool lockExclusive_ = false;
};

}  // namespace brevant::engine
