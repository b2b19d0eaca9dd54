// The verifier's look at an index file: node structure, key order, sibling links and the free
// list, each finding a sentence.

#include "engine/CdxFile.h"

#include "engine/Bytes.h"
#include "engine/EngineError.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace brevant::engine {

namespace {

constexpr uint32_t kPage = CdxLayout::kPageSize;

}  // namespace

void CdxFile::checkTree(const CdxTag& tag, std::set<uint32_t>& used, std::vector<std::string>& findings,
                        std::vector<CdxEntry>* leafEntries) const
{
    auto note = [&](const std::string& s) { findings.push_back(path().string() + ": " + s); };
    // Level by level: every node once, keys in order, children's last keys equal to their
    // parent's entries, sibling links consistent.
    std::vector<uint32_t> level{rootOf(tag)};
    for (int depth = 0; depth < 64 && !level.empty(); ++depth) {
        std::vector<uint32_t> children;
        const CdxEntry* previous = nullptr;
        CdxEntry previousCopy;
        uint32_t expectedLeft = CdxLayout::kNone;
        for (size_t i = 0; i < level.size(); ++i) {
            if (!used.insert(level[i]).second) {
                note("tag " + tag.name + ": node " + std::to_string(level[i]) + " is used twice");
                return;
            }
            const CdxNode node = readNode(level[i], tag);
            if ((node.left == 0 ? CdxLayout::kNone : node.left) != expectedLeft)
                note("tag " + tag.name + ": node " + std::to_string(node.offset) + " has a wrong left link");
            const uint32_t expectedRight = i + 1 < level.size() ? level[i + 1] : CdxLayout::kNone;
            if ((node.right == 0 ? CdxLayout::kNone : node.right) != expectedRight)
                note("tag " + tag.name + ": node " + std::to_string(node.offset) + " has a wrong right link");
            expectedLeft = node.offset;
            for (const auto& e : node.entries) {
                if (previous && compareCdxEntry(previous->key, previous->recno, e.key, e.recno) >= 0)
                    note("tag " + tag.name + ": keys out of order in node " + std::to_string(node.offset));
                previousCopy = e;
                previous = &previousCopy;
                if (!node.isLeaf()) {
                    const CdxNode child = readNode(e.child, tag);
                    if (child.entries.empty() || child.entries.back().key != e.key || child.entries.back().recno != e.recno)
                        note("tag " + tag.name + ": node " + std::to_string(node.offset) +
                             " does not hold the last key of its child " + std::to_string(e.child));
                    children.push_back(e.child);
                } else if (leafEntries) {
                    leafEntries->push_back(e);
                }
            }
            if (node.entries.empty() && !node.isRoot())
                note("tag " + tag.name + ": node " + std::to_string(node.offset) + " is empty");
        }
        level = std::move(children);
    }
}

std::vector<std::string> CdxFile::checkTag(const CdxTag& tag) const
{
    Guard guard(*this, false);
    std::vector<std::string> findings;
    std::set<uint32_t> used{0, kPage, tag.headerOffset, tag.headerOffset + kPage};
    try {
        checkTree(tag, used, findings, nullptr);
    } catch (const EngineError& e) {
        findings.push_back(e.what());
    }
    return findings;
}

std::vector<std::string> CdxFile::check(std::vector<std::vector<CdxEntry>>* entriesPerTag) const
{
    Guard guard(*this, false);
    std::vector<std::string> findings;
    std::set<uint32_t> used;
    auto note = [&](const std::string& s) { findings.push_back(path().string() + ": " + s); };

    try {
        used.insert(0);
        used.insert(kPage);
        checkTree(directoryTag(), used, findings, nullptr);
        for (const auto& tag : tags_) {
            used.insert(tag.headerOffset);
            used.insert(tag.headerOffset + kPage);
            std::vector<CdxEntry> leafEntries;
            checkTree(tag, used, findings, &leafEntries);
            if (entriesPerTag)
                entriesPerTag->push_back(std::move(leafEntries));
        }
        // The free list: inside the file, page aligned, no node in use, no loop.
        uint8_t head[4];
        file_.readExactly(CdxLayout::kFreeList, head, sizeof head, "the index header");
        uint32_t free = bytes::le32(head);
        std::set<uint32_t> freed;
        while (free != 0 && free != CdxLayout::kNone) {
            if (free % kPage != 0 || uint64_t(free) + kPage > file_.size()) {
                note("the free list points outside the file");
                break;
            }
            if (used.count(free) || !freed.insert(free).second) {
                note("the free list holds node " + std::to_string(free) + " that is in use or listed twice");
                break;
            }
            uint8_t next[4];
            file_.readExactly(free, next, sizeof next, "a free index node");
            free = bytes::le32(next);
        }
    } catch (const EngineError& e) {
        findings.push_back(e.what());
    }
    return findings;
}

}  // namespace brevant::engine
