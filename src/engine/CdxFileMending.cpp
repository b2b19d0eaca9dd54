// A path through a tag that a writer stopped half way through a change left lagging, found and
// mended: on the way down, each child taken is compared with its parent's separator and with
// its right neighbour, and what the stopped change left undone is done as it would have done it.
// Every change mends the path it takes first, so that nothing is put into a tree beside a node
// that its parent does not list yet; a table's catch-up mends the paths of its last records.

#include "engine/CdxFile.h"

#include "engine/Bytes.h"
#include "engine/EngineError.h"

namespace brevant::engine {

namespace {

constexpr int kMaxDepth = 64;
// Each pass mends one thing and starts again from the root; a path that still lags after this
// many is damage of another kind, left for repair.
constexpr int kMendingPasses = 16;

bool isNode(uint32_t link) { return link != CdxLayout::kNone && link != 0; }

}  // namespace

std::optional<uint32_t> CdxFile::expectedRightOf(const CdxTag& tag, const Step& parentStep) const
{
    const CdxNode& parent = parentStep.node;
    if (parentStep.index + 1 < parent.entries.size())
        return parent.entries[parentStep.index + 1].child;
    if (!isNode(parent.right))
        return CdxLayout::kNone;
    const CdxNode next = readNode(parent.right, tag);
    if (next.isLeaf() || next.entries.empty())
        return std::nullopt;
    return next.entries.front().child;
}

bool CdxFile::isEmptied(const CdxTag& tag, const CdxNode& node, std::vector<CdxNode>& emptied) const
{
    // A removal leaves one entry in each interior node above the emptied leaf.
    const CdxNode* at = &node;
    CdxNode below;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        emptied.push_back(*at);
        if (at->isLeaf())
            return at->entries.empty();
        if (at->entries.size() != 1)
            return false;
        below = readNode(at->entries.front().child, tag);
        at = &below;
    }
    return false;
}

CdxFile::Lag CdxFile::findLag(const CdxTag& tag, const std::string& key, uint32_t recno, std::vector<Step>& steps) const
{
    steps.clear();
    CdxNode node = readNode(rootOf(tag), tag);
    if (isNode(node.right)) {
        CdxNode sibling = readNode(node.right, tag);
        if (sibling.left == node.offset && sibling.isLeaf() == node.isLeaf() && !node.entries.empty() &&
            !sibling.entries.empty())
            return Lag{Lag::Kind::RootWithoutParent, std::move(node), std::move(sibling)};
    }
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        if (node.isLeaf()) {
            steps.push_back(Step{std::move(node), 0});
            return {};
        }
        if (node.entries.empty())
            throw EngineError(EngineError::Kind::Corrupt, path(), "tag " + tag.name + " has an empty interior node");
        const size_t index = cdxChildFor(node, key, recno);
        steps.push_back(Step{std::move(node), index});
        const CdxNode& parent = steps.back().node;
        CdxNode child = readNode(parent.entries[index].child, tag);
        // An empty child, or a neighbour that does not link back to it, is damage of another
        // kind: left as it is, for repair.
        if (!child.entries.empty()) {
            const std::optional<uint32_t> expected = expectedRightOf(tag, steps.back());
            if (expected && isNode(child.right) && child.right != *expected) {
                CdxNode sibling = readNode(child.right, tag);
                std::vector<CdxNode> emptied;
                if (sibling.left == child.offset && sibling.isLeaf() == child.isLeaf()) {
                    if (isEmptied(tag, sibling, emptied))
                        return Lag{Lag::Kind::EmptiedSibling, std::move(child), std::move(sibling)};
                    if (!sibling.entries.empty())
                        return Lag{Lag::Kind::UnlistedSibling, std::move(child), std::move(sibling)};
                }
            }
            const CdxEntry& last = child.entries.back();
            const CdxEntry& separator = parent.entries[index];
            if (last.key != separator.key || last.recno != separator.recno) {
                // A stopped writer leaves a separator too large or too small for its child, never
                // one out of order with its neighbours, nor one that the child's last key would put
                // out of order.
                const auto below = [](const CdxEntry& a, const CdxEntry& b) {
                    return compareCdxEntry(a.key, a.recno, b.key, b.recno) < 0;
                };
                const bool afterPrevious = index == 0 || below(parent.entries[index - 1], last);
                const bool beforeNext = index + 1 == parent.entries.size() ||
                                        (below(last, parent.entries[index + 1]) &&
                                         below(separator, parent.entries[index + 1]));
                if (!afterPrevious || !beforeNext)
                    return Lag{Lag::Kind::Damage, std::move(child), {}};
                return Lag{Lag::Kind::Separator, std::move(child), {}};
            }
            if (expected && isNode(*expected) && child.right == *expected) {
                uint8_t left[4];
                readPage(uint64_t(*expected) + CdxNodeLayout::kLeft, left, sizeof left, "an index node");
                if (bytes::le32(left) != child.offset)
                    return Lag{Lag::Kind::LinkBack, std::move(child), readNode(*expected, tag)};
            }
        }
        node = std::move(child);
    }
    throw EngineError(EngineError::Kind::Corrupt, path(), "tag " + tag.name + " is deeper than any index can be (a loop?)");
}

CdxFile::PathState CdxFile::pathState(const CdxTag& tag, const std::string& key, uint32_t recno) const
{
    Guard guard(*this, false);
    std::vector<Step> steps;
    const Lag::Kind lag = findLag(tag, key, recno, steps).kind;
    if (lag == Lag::Kind::Damage)
        return PathState::Damaged;
    if (lag != Lag::Kind::None)
        return PathState::Lags;
    for (const auto& e : steps.back().node.entries)
        if (e.key == key && e.recno == recno)
            return PathState::HoldsEntry;
    return PathState::LacksEntry;
}

void CdxFile::mendPath(const CdxTag& tag, const std::string& key, uint32_t recno) { mendedPathTo(tag, key, recno); }

std::vector<CdxFile::Step> CdxFile::mendedPathTo(const CdxTag& tag, const std::string& key, uint32_t recno)
{
    std::vector<Step> steps;
    for (int pass = 0; pass < kMendingPasses; ++pass) {
        const Lag lag = findLag(tag, key, recno, steps);
        if (lag.kind == Lag::Kind::None)
            return steps;
        if (lag.kind == Lag::Kind::Damage)
            break;
        mend(tag, steps, lag);
    }
    return pathTo(tag, key, recno);
}

void CdxFile::mend(const CdxTag& tag, std::vector<Step>& steps, const Lag& lag)
{
    const int parentLevel = int(steps.size()) - 1;
    switch (lag.kind) {
    case Lag::Kind::None:
    case Lag::Kind::Damage:
        return;
    case Lag::Kind::RootWithoutParent: {
        // The root split, and the writer stopped before the new root above the two halves.
        CdxNode root;
        root.offset = allocatePage();
        root.attributes = CdxNodeLayout::kRoot;
        root.entries = {parentEntryFor(lag.child), parentEntryFor(lag.sibling)};
        if (lag.child.isRoot()) {
            CdxNode half = lag.child;
            half.attributes = uint16_t(half.attributes & ~CdxNodeLayout::kRoot);
            writeNode(half, tag);
        }
        writeNode(root, tag);
        setRoot(tag, root.offset);
        return;
    }
    case Lag::Kind::UnlistedSibling: {
        // A split stopped before its parent heard of the new node: the node after it links back
        // to it, then the parent lists both with their last entries, as the split would have.
        if (isNode(lag.sibling.right)) {
            CdxNode next = readNode(lag.sibling.right, tag);
            if (next.left != lag.sibling.offset) {
                next.left = lag.sibling.offset;
                writeNode(next, tag);
            }
        }
        updateParent(tag, steps, parentLevel, parentEntryFor(lag.child), parentEntryFor(lag.sibling));
        return;
    }
    case Lag::Kind::EmptiedSibling: {
        // A removal stopped after the parent let the emptied branch go: off the chains with it.
        std::vector<CdxNode> emptied;
        if (isEmptied(tag, lag.sibling, emptied))
            for (const auto& node : emptied)
                unlink(tag, readNode(node.offset, tag));
        return;
    }
    case Lag::Kind::Separator:
        updateParent(tag, steps, parentLevel, parentEntryFor(lag.child), std::nullopt);
        return;
    case Lag::Kind::LinkBack: {
        // A removal stopped between the two links around an emptied node: the link back is put
        // right, and the emptied branch, which nothing reaches any more, goes to the free list.
        CdxNode next = lag.sibling;
        const uint32_t passed = next.left;
        next.left = lag.child.offset;
        writeNode(next, tag);
        if (!isNode(passed) || passed == lag.child.offset)
            return;
        std::vector<CdxNode> emptied;
        try {
            const CdxNode node = readNode(passed, tag);
            if (node.left != lag.child.offset || node.right != next.offset || !isEmptied(tag, node, emptied))
                return;
        } catch (const EngineError&) {
            return;  // no node of a removal: left as it is
        }
        freePage(passed);
        for (size_t i = 1; i < emptied.size(); ++i)
            unlink(tag, readNode(emptied[i].offset, tag));
        return;
    }
    }
}

}  // namespace brevant::engine
