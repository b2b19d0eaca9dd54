#include "engine/CdxFile.h"

#include "engine/Bytes.h"
#include "engine/EngineError.h"
#include "engine/FileLock.h"
#include "engine/FolderFiles.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace brevant::engine {

namespace {

constexpr uint32_t kPage = CdxLayout::kPageSize;
constexpr uint32_t kTagHeaderSize = CdxTagHeaderLayout::kSize;
constexpr uint32_t kDirectoryKeyLength = CdxLayout::kTagNameLength;

[[noreturn]] void corrupt(const std::filesystem::path& file, const std::string& message)
{
    throw EngineError(EngineError::Kind::Corrupt, file, message);
}

std::string cString(const uint8_t* p, size_t max)
{
    return std::string(reinterpret_cast<const char*>(p), strnlen(reinterpret_cast<const char*>(p), max));
}

bool entryLess(const CdxEntry& e, const std::string& key, uint32_t recno)
{
    return compareCdxEntry(e.key, e.recno, key, recno) < 0;
}

// Counts the leaves a walk along a tag's siblings meets: more than the file has pages go round
// in a loop. The file's size is asked only once a walk is long, so that a lookup, which meets a
// leaf or two, costs no system call for it.
class LeafWalk {
public:
    explicit LeafWalk(const PosixFile& file) : file_(file) {}
    // Called before each leaf; true once the walk has met more leaves than the file has pages.
    bool goesRoundInALoop()
    {
        const uint64_t met = met_++;
        if (met < kShortWalk)
            return false;
        if (filePages_ == 0)
            filePages_ = file_.size() / kPage;
        return met > filePages_;
    }

private:
    static constexpr uint64_t kShortWalk = 64;
    const PosixFile& file_;
    uint64_t met_ = 0;
    uint64_t filePages_ = 0;
};

// A tag header: 512 bytes of description, then the expressions.
}  // namespace

CdxFile::Guard::Guard(const CdxFile& file, bool exclusive) : file_(file)
{
    if (file_.lockDepth_ > 0 && (file_.lockExclusive_ || !exclusive)) {
        ++file_.lockDepth_;
        took_ = true;
        return;
    }
    if (file_.lockDepth_ > 0)
        throw EngineError(EngineError::Kind::InvalidUse, file_.path(), "an index read lock cannot become a write lock");
    const auto type = exclusive ? LockType::Exclusive : LockType::Shared;
    if (!acquireLock(file_.file_, kLockOffset, 1, type, lockPatience()))
        throw EngineError(EngineError::Kind::Locked, file_.path(), "the index is locked by another user");
    file_.lockDepth_ = 1;
    file_.lockExclusive_ = exclusive;
    took_ = true;
}

CdxFile::Guard::~Guard()
{
    if (!took_)
        return;
    if (--file_.lockDepth_ == 0) {
        releaseLock(file_.file_, kLockOffset, 1);
        file_.lockExclusive_ = false;
    }
}

void CdxFile::holdReadLock() const
{
    if (heldGuard_)
        return;
    heldGuard_ = std::make_unique<Guard>(*this, false);
    pageCache_ = std::make_unique<std::unordered_map<uint64_t, std::array<uint8_t, kPage>>>();
}

void CdxFile::releaseReadLock() const
{
    pageCache_.reset();
    heldGuard_.reset();
}

void CdxFile::readPage(uint64_t offset, uint8_t* out, size_t size, const char* what) const
{
    const uint64_t start = offset / kPage * kPage;
    if (!pageCache_ || offset + size > start + kPage) {
        file_.readExactly(offset, out, size, what);
        return;
    }
    auto cached = pageCache_->find(start);
    if (cached == pageCache_->end()) {
        std::array<uint8_t, kPage> page;
        file_.readExactly(start, page.data(), kPage, what);
        cached = pageCache_->emplace(start, page).first;
    }
    std::memcpy(out, cached->second.data() + (offset - start), size);
}

CdxFile::CdxFile(PosixFile file) : file_(std::move(file))
{
    Guard guard(*this, false);
    loadDirectory();
}

CdxTag CdxFile::directoryTag() const
{
    CdxTag dir;
    dir.name = "(tag list)";
    dir.headerOffset = 0;
    dir.keyLength = kDirectoryKeyLength;
    dir.trail = ' ';
    return dir;
}

void CdxFile::loadDirectory()
{
    if (file_.size() < kTagHeaderSize + kPage)
        corrupt(path(), "the file is too short for an index (" + std::to_string(file_.size()) + " bytes)");
    uint8_t header[kPage];
    file_.readExactly(0, header, sizeof header, "the index header");
    CdxTag dir = directoryTag();
    dir.keyLength = bytes::le16(header + CdxTagHeaderLayout::kKeyLength);
    if (dir.keyLength == 0 || dir.keyLength > CdxLayout::kMaxKeyLength)
        corrupt(path(), "the tag list has an impossible key length");
    tags_.clear();
    for (const auto& e : entries(dir)) {
        if (e.recno % kPage != 0 || uint64_t(e.recno) + kTagHeaderSize > file_.size())
            corrupt(path(), "the tag list points outside the file");
        std::vector<uint8_t> h(kTagHeaderSize);
        file_.readExactly(e.recno, h.data(), h.size(), "a tag header");
        CdxTag tag;
        tag.name = e.key.substr(0, e.key.find_last_not_of(std::string(" \0", 2)) + 1);
        tag.headerOffset = e.recno;
        using L = CdxTagHeaderLayout;
        tag.keyLength = bytes::le16(h.data() + L::kKeyLength);
        tag.options = h[L::kOptions];
        tag.descending = bytes::le16(h.data() + L::kDescending) != 0;
        const uint16_t forPos = bytes::le16(h.data() + L::kForExpressionStart);
        const uint16_t keyPos = bytes::le16(h.data() + L::kKeyExpressionStart);
        if (tag.keyLength == 0 || tag.keyLength > CdxLayout::kMaxKeyLength)
            corrupt(path(), "tag " + tag.name + " has an impossible key length " + std::to_string(tag.keyLength));
        if (keyPos < L::kExpressionsSize)
            tag.keyExpression = cString(h.data() + L::kExpressions + keyPos, L::kExpressionsSize - keyPos);
        if (forPos < L::kExpressionsSize)
            tag.forExpression = cString(h.data() + L::kExpressions + forPos, L::kExpressionsSize - forPos);
        tags_.push_back(std::move(tag));
    }
}

const CdxTag* CdxFile::findTag(std::string_view name) const
{
    for (const auto& t : tags_)
        if (equalsIgnoringCase(t.name, name))
            return &t;
    return nullptr;
}

uint32_t CdxFile::rootOf(const CdxTag& tag) const
{
    uint8_t root[4];
    readPage(tag.headerOffset + CdxTagHeaderLayout::kRoot, root, sizeof root, "a tag header");
    const uint32_t offset = bytes::le32(root);
    if (offset % kPage != 0 || offset == 0)
        corrupt(path(), "the root of tag " + tag.name + " is not a node");
    return offset;
}

void CdxFile::setRoot(const CdxTag& tag, uint32_t root)
{
    uint8_t bytes4[4];
    bytes::putLe32(bytes4, root);
    file_.writeAt(tag.headerOffset + CdxTagHeaderLayout::kRoot, bytes4, sizeof bytes4);
}

CdxNode CdxFile::readNode(uint32_t offset, const CdxTag& tag) const
{
    // A node past the end of the file fails its read, which names it.
    if (offset % kPage != 0 || offset < kPage)
        corrupt(path(), "tag " + tag.name + " points to a node outside the file (" + std::to_string(offset) + ")");
    uint8_t page[kPage];
    readPage(offset, page, sizeof page, "an index node");
    return decodeCdxNode(page, offset, tag.keyLength, tag.trail, path());
}

void CdxFile::writeNode(const CdxNode& node, const CdxTag& tag)
{
    uint8_t page[kPage];
    if (!encodeCdxNode(node, tag.keyLength, tag.trail, page))
        throw EngineError(EngineError::Kind::Corrupt, path(), "an index node overflowed in tag " + tag.name);
    file_.writeAt(node.offset, page, sizeof page);
}

uint32_t CdxFile::allocatePage()
{
    uint8_t head[4];
    file_.readExactly(CdxLayout::kFreeList, head, sizeof head, "the index header");
    const uint32_t free = bytes::le32(head);
    if (free != 0 && free != CdxLayout::kNone && free % kPage == 0 && uint64_t(free) + kPage <= file_.size()) {
        uint8_t next[4];
        file_.readExactly(free, next, sizeof next, "a free index node");
        file_.writeAt(CdxLayout::kFreeList, next, sizeof next);
        return free;
    }
    const uint64_t size = file_.size();
    const uint64_t offset = (size + kPage - 1) / kPage * kPage;
    if (offset > 0xFFFFF000ull)
        throw EngineError(EngineError::Kind::InvalidUse, path(), "the index file is full");
    uint8_t zero[kPage] = {};
    file_.writeAt(offset, zero, sizeof zero);
    return uint32_t(offset);
}

void CdxFile::freePage(uint32_t offset)
{
    uint8_t page[kPage] = {};
    file_.readExactly(CdxLayout::kFreeList, page, 4, "the index header");
    file_.writeAt(offset, page, sizeof page);  // the old head of the list, then zeros
    uint8_t head[4];
    bytes::putLe32(head, offset);
    file_.writeAt(CdxLayout::kFreeList, head, sizeof head);
}

std::vector<CdxFile::Step> CdxFile::descend(const CdxTag& tag,
                                            const std::function<size_t(const CdxNode&)>& chooseChild) const
{
    std::vector<Step> steps;
    uint32_t offset = rootOf(tag);
    for (int depth = 0; depth < 64; ++depth) {
        Step step{readNode(offset, tag), 0};
        if (step.node.isLeaf()) {
            steps.push_back(std::move(step));
            return steps;
        }
        if (step.node.entries.empty())
            corrupt(path(), "tag " + tag.name + " has an empty interior node");
        step.index = chooseChild(step.node);
        offset = step.node.entries[step.index].child;
        steps.push_back(std::move(step));
    }
    corrupt(path(), "tag " + tag.name + " is deeper than any index can be (a loop?)");
}

std::vector<CdxFile::Step> CdxFile::pathTo(const CdxTag& tag, const std::string& key, uint32_t recno) const
{
    return descend(tag, [&](const CdxNode& node) { return cdxChildFor(node, key, recno); });
}

CdxNode CdxFile::leafFor(const CdxTag& tag, const std::string& key, uint32_t recno) const
{
    uint8_t page[kPage];
    const uint32_t offset = leafPageFor(tag, key, recno, page);
    return decodeCdxNode(page, offset, tag.keyLength, tag.trail, path());
}

uint32_t CdxFile::leafPageFor(const CdxTag& tag, const std::string& key, uint32_t recno, uint8_t* page) const
{
    uint32_t offset = rootOf(tag);
    const uint32_t entrySize = tag.keyLength + CdxNodeLayout::kInteriorEntryTail;
    for (int depth = 0; depth < 64; ++depth) {
        if (offset % kPage != 0 || offset < kPage)
            corrupt(path(), "tag " + tag.name + " points to a node outside the file (" + std::to_string(offset) + ")");
        readPage(offset, page, kPage, "an index node");
        const uint16_t attributes = bytes::le16(page + CdxNodeLayout::kAttributes);
        if (attributes & CdxNodeLayout::kLeaf)
            return offset;
        const uint16_t count = bytes::le16(page + CdxNodeLayout::kKeyCount);
        if (count == 0 || count > cdxInteriorCapacity(tag.keyLength))
            corrupt(path(), "tag " + tag.name + " has an interior node with " + std::to_string(count) + " keys");
        // The first entry not below (key, recno), or the last one.
        size_t low = 0, high = count;
        while (low < high) {
            const size_t mid = (low + high) / 2;
            const uint8_t* e = page + CdxNodeLayout::kInteriorHeaderSize + mid * entrySize;
            int c = std::memcmp(e, key.data(), std::min<size_t>(tag.keyLength, key.size()));
            if (c == 0 && key.size() < tag.keyLength)
                c = 1;
            if (c == 0) {
                const uint32_t r = bytes::be32(e + tag.keyLength + CdxNodeLayout::kInteriorRecnoAfterKey);
                c = r < recno ? -1 : r > recno ? 1 : 0;
            }
            if (c < 0)
                low = mid + 1;
            else
                high = mid;
        }
        if (low == count)
            low = count - 1;
        offset = bytes::be32(page + CdxNodeLayout::kInteriorHeaderSize + low * entrySize + tag.keyLength +
                             CdxNodeLayout::kInteriorChildAfterKey);
    }
    corrupt(path(), "tag " + tag.name + " is deeper than any index can be (a loop?)");
}

std::vector<CdxFile::Step> CdxFile::pathToEdge(const CdxTag& tag, bool rightmost) const
{
    return descend(tag, [rightmost](const CdxNode& node) { return rightmost ? node.entries.size() - 1 : 0; });
}

std::vector<CdxEntry> CdxFile::entries(const CdxTag& tag) const
{
    Guard guard(*this, false);
    std::vector<CdxEntry> result;
    CdxNode leaf = pathToEdge(tag, false).back().node;
    std::set<uint32_t> seen;
    for (;;) {
        if (!seen.insert(leaf.offset).second)
            corrupt(path(), "the leaves of tag " + tag.name + " link in a loop");
        for (auto& e : leaf.entries)
            result.push_back(std::move(e));
        if (leaf.right == CdxLayout::kNone || leaf.right == 0)
            return result;
        leaf = readNode(leaf.right, tag);
    }
}

void CdxFile::visitEntries(const CdxTag& tag, const std::function<void(const std::string& key, uint32_t recno)>& visit) const
{
    Guard guard(*this, false);
    uint32_t offset = pathToEdge(tag, false).back().node.offset;
    uint8_t page[kPage];
    LeafWalk walk(file_);
    while (offset != CdxLayout::kNone && offset != 0) {
        if (walk.goesRoundInALoop())
            corrupt(path(), "the leaves of tag " + tag.name + " link in a loop");
        if (offset % kPage != 0 || offset < kPage)
            corrupt(path(), "tag " + tag.name + " points to a node outside the file (" + std::to_string(offset) + ")");
        readPage(offset, page, kPage, "an index node");
        if (!(bytes::le16(page + CdxNodeLayout::kAttributes) & CdxNodeLayout::kLeaf))
            corrupt(path(), "tag " + tag.name + " links a leaf to an interior node");
        offset = walkCdxLeaf(page, offset, tag.keyLength, tag.trail, path(), [&visit](const std::string& key, uint32_t recno) {
            visit(key, recno);
            return true;
        });
    }
}

std::optional<CdxEntry> CdxFile::alongSiblings(const CdxTag& tag, uint32_t offset, bool backwards,
                                               const std::function<bool(const CdxEntry&)>& visit) const
{
    // Empty leaves, which a tag should not have but may, are walked past.
    LeafWalk walk(file_);
    while (offset != CdxLayout::kNone && offset != 0) {
        if (walk.goesRoundInALoop())
            corrupt(path(), "the leaves of tag " + tag.name + " link in a loop");
        const CdxNode node = readNode(offset, tag);
        if (!node.isLeaf())
            corrupt(path(), "tag " + tag.name + " links a leaf to an interior node");
        if (backwards) {
            for (auto it = node.entries.rbegin(); it != node.entries.rend(); ++it)
                if (visit(*it))
                    return *it;
        } else {
            for (const auto& e : node.entries)
                if (visit(e))
                    return e;
        }
        offset = backwards ? node.left : node.right;
    }
    return std::nullopt;
}

std::optional<CdxEntry> CdxFile::lowerBound(const CdxTag& tag, const std::string& key, uint32_t recno) const
{
    Guard guard(*this, false);
    const CdxNode leaf = leafFor(tag, key, recno);
    const auto notBelow = [&](const CdxEntry& e) { return !entryLess(e, key, recno); };
    for (const auto& e : leaf.entries)
        if (notBelow(e))
            return e;
    return alongSiblings(tag, leaf.right, false, notBelow);
}

std::optional<CdxEntry> CdxFile::before(const CdxTag& tag, const std::string& key, uint32_t recno) const
{
    Guard guard(*this, false);
    const CdxNode leaf = leafFor(tag, key, recno);
    const auto below = [&](const CdxEntry& e) { return entryLess(e, key, recno); };
    if (!leaf.entries.empty() && below(leaf.entries.back())) {
        // A whole leaf below the key is the tag's last, unless a split stopped before its parent
        // heard of the new sibling, which then holds the entries just below the key.
        std::optional<CdxEntry> last = leaf.entries.back();
        alongSiblings(tag, leaf.right, false, [&](const CdxEntry& e) {
            if (below(e))
                last = e;
            return !below(e);
        });
        return last;
    }
    for (auto it = leaf.entries.rbegin(); it != leaf.entries.rend(); ++it)
        if (below(*it))
            return *it;
    return alongSiblings(tag, leaf.left, true, below);
}

std::optional<CdxEntry> CdxFile::lastEntry(const CdxTag& tag) const
{
    Guard guard(*this, false);
    // The rightmost leaf holds the last entry, unless a split stopped before its parent heard of
    // the new sibling on its right, which then holds it.
    const CdxNode leaf = pathToEdge(tag, true).back().node;
    std::optional<CdxEntry> last;
    if (!leaf.entries.empty())
        last = leaf.entries.back();
    alongSiblings(tag, leaf.right, false, [&](const CdxEntry& e) {
        last = e;
        return false;
    });
    if (last)
        return last;
    return alongSiblings(tag, leaf.left, true, [](const CdxEntry&) { return true; });
}

std::vector<CdxEntry> CdxFile::rootEntries(const CdxTag& tag) const
{
    Guard guard(*this, false);
    return readNode(rootOf(tag), tag).entries;
}

size_t CdxFile::countKey(const CdxTag& tag, const std::string& key, size_t limit) const
{
    Guard guard(*this, false);
    CdxNode leaf = leafFor(tag, key, 0);
    size_t count = 0;
    for (int pages = 0; pages < 100000; ++pages) {
        for (const auto& e : leaf.entries) {
            if (e.key < key)
                continue;
            if (e.key != key || count >= limit)
                return count;
            ++count;
        }
        if (leaf.right == CdxLayout::kNone || leaf.right == 0)
            return count;
        leaf = readNode(leaf.right, tag);
    }
    return count;
}

std::vector<uint32_t> CdxFile::recnosWithPrefix(const CdxTag& tag, const std::string& prefix) const
{
    Guard guard(*this, false);
    std::vector<uint32_t> recnos;
    uint8_t page[kPage];
    uint32_t offset = leafPageFor(tag, prefix, 0, page);
    bool done = false;
    LeafWalk walk(file_);
    while (!done) {
        if (walk.goesRoundInALoop())
            corrupt(path(), "the leaves of tag " + tag.name + " link in a loop");
        done = collectCdxLeafPrefix(page, offset, tag.keyLength, tag.trail, path(), prefix, recnos);
        const uint32_t right = bytes::le32(page + CdxNodeLayout::kRight);
        if (done || right == CdxLayout::kNone || right == 0)
            break;
        offset = right;
        if (offset % kPage != 0 || offset < kPage)
            corrupt(path(), "tag " + tag.name + " points to a node outside the file (" + std::to_string(offset) + ")");
        readPage(offset, page, kPage, "an index node");
        if (!(bytes::le16(page + CdxNodeLayout::kAttributes) & CdxNodeLayout::kLeaf))
            corrupt(path(), "tag " + tag.name + " links a leaf to an interior node");
    }
    return recnos;
}

std::vector<CdxEntry> CdxFile::entriesWithPrefix(const CdxTag& tag, const std::string& prefix) const
{
    Guard guard(*this, false);
    std::vector<CdxEntry> result;
    CdxNode leaf = leafFor(tag, prefix, 0);
    std::set<uint32_t> seen;
    for (;;) {
        if (!seen.insert(leaf.offset).second)
            corrupt(path(), "the leaves of tag " + tag.name + " link in a loop");
        for (auto& e : leaf.entries) {
            if (compareCdxEntry(e.key, e.recno, prefix, 0) < 0)
                continue;
            if (e.key.compare(0, prefix.size(), prefix) != 0)
                return result;
            result.push_back(std::move(e));
        }
        if (leaf.right == CdxLayout::kNone || leaf.right == 0)
            return result;
        leaf = readNode(leaf.right, tag);
    }
}

}  // namespace brevant::engine
