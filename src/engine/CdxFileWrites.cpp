// Changes to a tag's tree. A writer can be killed between any two of its page writes, and the
// next program must still find every entry by a seek and by a walk, so the writes go in an
// order that keeps, at every moment:
// - every entry on the chain of leaves, in order (a split writes the new sibling, then the node
//   that links to it, then the next node's link back, and only then their parent);
// - no separator below a key of its child: before a node gets a new last entry, the separators
//   above it are raised (the root's first), so that a kill leaves at most a separator too large,
//   past which a seek goes on along the leaves;
// - no parent listing a page that is freed: an emptied node leaves its parent before its
//   neighbours' links and the free list.
// What a kill can leave (a parent that does not list a split's new node, a separator too large,
// an emptied node still on its level's chain) is mended by the next change along that path, or
// by the catch-up when a table opens (see CdxFileMending.cpp).

#include "engine/CdxFile.h"

#include "engine/EngineError.h"

#include <algorithm>

namespace brevant::engine {

namespace {

bool entryLess(const CdxEntry& e, const std::string& key, uint32_t recno)
{
    return compareCdxEntry(e.key, e.recno, key, recno) < 0;
}

}  // namespace

void CdxFile::unlink(const CdxTag& tag, const CdxNode& node)
{
    if (node.left != CdxLayout::kNone && node.left != 0) {
        CdxNode left = readNode(node.left, tag);
        left.right = node.right;
        writeNode(left, tag);
    }
    if (node.right != CdxLayout::kNone && node.right != 0) {
        CdxNode right = readNode(node.right, tag);
        right.left = node.left;
        writeNode(right, tag);
    }
    freePage(node.offset);
}

void CdxFile::insert(const CdxTag& tag, const std::string& key, uint32_t recno)
{
    if (key.size() != tag.keyLength)
        throw EngineError(EngineError::Kind::InvalidUse, path(), "a key of the wrong length for tag " + tag.name);
    auto steps = mendedPathTo(tag, key, recno);
    const int leafLevel = int(steps.size()) - 1;
    CdxNode& leaf = steps.back().node;
    auto& entries = leaf.entries;
    auto it = std::lower_bound(entries.begin(), entries.end(), std::make_pair(&key, recno),
                               [](const CdxEntry& e, const std::pair<const std::string*, uint32_t>& k) {
                                   return entryLess(e, *k.first, k.second);
                               });
    if (it != entries.end() && it->key == key && it->recno == recno)
        return;  // already there
    const bool atEnd = it == entries.end();
    entries.insert(it, CdxEntry{key, recno, 0});
    if (atEnd)
        raiseAbove(tag, steps, leafLevel, entries.back());

    uint8_t page[CdxLayout::kPageSize];
    if (encodeCdxNode(leaf, tag.keyLength, tag.trail, page)) {
        file_.writeAt(leaf.offset, page, sizeof page);
        return;
    }
    // Split: the upper half moves to a new right sibling.
    CdxNode right;
    right.offset = allocatePage();
    right.attributes = CdxNodeLayout::kLeaf;
    right.left = leaf.offset;
    right.right = leaf.right;
    const size_t half = entries.size() / 2;
    right.entries.assign(entries.begin() + long(half), entries.end());
    entries.resize(half);
    leaf.right = right.offset;
    leaf.attributes = CdxNodeLayout::kLeaf;
    splitWrites(tag, leaf, right);
    updateParent(tag, steps, leafLevel - 1, parentEntryFor(leaf), parentEntryFor(right));
}

void CdxFile::splitWrites(const CdxTag& tag, const CdxNode& node, const CdxNode& right)
{
    // In an order that a writer stopped anywhere leaves every entry on the chain of siblings: the
    // new sibling, out of reach until the node links to it; the node; then the next node's link
    // back. Only the parent, updated last, may lag.
    writeNode(right, tag);
    writeNode(node, tag);
    if (right.right != CdxLayout::kNone && right.right != 0) {
        CdxNode next = readNode(right.right, tag);
        next.left = right.offset;
        writeNode(next, tag);
    }
}

void CdxFile::raiseAbove(const CdxTag& tag, std::vector<Step>& steps, int level, const CdxEntry& last)
{
    for (int l = 0; l < level; ++l) {
        CdxEntry& separator = steps[size_t(l)].node.entries[steps[size_t(l)].index];
        if (compareCdxEntry(separator.key, separator.recno, last.key, last.recno) >= 0)
            continue;
        separator.key = last.key;
        separator.recno = last.recno;
        writeNode(steps[size_t(l)].node, tag);
    }
}

void CdxFile::updateParent(const CdxTag& tag, std::vector<Step>& steps, int level, const CdxEntry& childLast,
                           const std::optional<CdxEntry>& newRight)
{
    if (level < 0) {
        // The child was the root: a split makes a new root above the two halves.
        if (!newRight)
            return;
        CdxNode root;
        root.offset = allocatePage();
        root.attributes = CdxNodeLayout::kRoot;
        root.entries = {childLast, *newRight};
        writeNode(root, tag);
        setRoot(tag, root.offset);
        return;
    }
    CdxNode& parent = steps[size_t(level)].node;
    const size_t index = steps[size_t(level)].index;
    const CdxEntry oldLast = parent.entries.back();
    parent.entries[index].key = childLast.key;
    parent.entries[index].recno = childLast.recno;
    if (newRight)
        parent.entries.insert(parent.entries.begin() + long(index) + 1, *newRight);
    const CdxEntry newLast = parent.entries.back();
    const int change = compareCdxEntry(newLast.key, newLast.recno, oldLast.key, oldLast.recno);
    if (change > 0)
        raiseAbove(tag, steps, level, newLast);

    if (parent.entries.size() <= cdxInteriorCapacity(tag.keyLength)) {
        writeNode(parent, tag);
        if (change < 0)
            updateParent(tag, steps, level - 1, CdxEntry{newLast.key, newLast.recno, parent.offset}, std::nullopt);
        return;
    }
    CdxNode right;
    right.offset = allocatePage();
    right.attributes = 0;
    right.left = parent.offset;
    right.right = parent.right;
    const size_t half = parent.entries.size() / 2;
    right.entries.assign(parent.entries.begin() + long(half), parent.entries.end());
    parent.entries.resize(half);
    parent.right = right.offset;
    parent.attributes = 0;
    splitWrites(tag, parent, right);
    updateParent(tag, steps, level - 1, parentEntryFor(parent), parentEntryFor(right));
}

bool CdxFile::remove(const CdxTag& tag, const std::string& key, uint32_t recno)
{
    auto steps = mendedPathTo(tag, key, recno);
    const int leafLevel = int(steps.size()) - 1;
    CdxNode& leaf = steps.back().node;
    auto& entries = leaf.entries;
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const CdxEntry& e) { return e.key == key && e.recno == recno; });
    if (it == entries.end())
        return false;
    const bool wasLast = it + 1 == entries.end();
    entries.erase(it);
    if (entries.empty() && leafLevel > 0) {
        removeEmptied(tag, steps);
        return true;
    }
    writeNode(leaf, tag);
    // A smaller last entry: the separators above are lowered after the leaf, from below.
    if (wasLast && !entries.empty())
        updateParent(tag, steps, leafLevel - 1, parentEntryFor(leaf), std::nullopt);
    return true;
}

void CdxFile::removeEmptied(const CdxTag& tag, std::vector<Step>& steps)
{
    // The lowest ancestor that keeps other children stops listing the emptied branch first; the
    // branch's nodes then leave their levels' chains, the highest first. A writer stopped in
    // between leaves empty nodes on the chains that no parent lists: reads walk past them, and
    // the next change there takes them off.
    const int leafLevel = int(steps.size()) - 1;
    int keeper = leafLevel - 1;
    while (keeper > 0 && steps[size_t(keeper)].node.entries.size() == 1)
        --keeper;
    CdxNode& parent = steps[size_t(keeper)].node;
    const size_t index = steps[size_t(keeper)].index;
    const bool wasLast = index + 1 == parent.entries.size();
    parent.entries.erase(parent.entries.begin() + long(index));
    if (parent.entries.empty()) {
        // The root held only the emptied branch: the tag is empty again, its root an empty leaf.
        parent.attributes = CdxNodeLayout::kRoot | CdxNodeLayout::kLeaf;
        parent.left = parent.right = CdxLayout::kNone;
        writeNode(parent, tag);
    } else {
        writeNode(parent, tag);
        if (wasLast)
            updateParent(tag, steps, keeper - 1, parentEntryFor(parent), std::nullopt);
    }
    for (int level = keeper + 1; level <= leafLevel; ++level)
        unlink(tag, steps[size_t(level)].node);
}

}  // namespace brevant::engine
