#pragma once

// One 512-byte node of a compact compound index (CDX): a leaf ("exterior") node holds keys
// compressed by their shared prefix and trailing blanks, each with its record number; an
// interior node holds, for each child, the child's last key, its record number and the child's
// offset.

#include "engine/CdxLayout.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::engine {

struct CdxEntry {
    std::string key;
    uint32_t recno = 0;
    uint32_t child = 0;  // interior nodes only
};

struct CdxNode {
    uint32_t offset = 0;
    uint16_t attributes = CdxNodeLayout::kLeaf;
    uint32_t left = CdxLayout::kNone;
    uint32_t right = CdxLayout::kNone;
    std::vector<CdxEntry> entries;

    bool isLeaf() const { return (attributes & CdxNodeLayout::kLeaf) != 0; }
    bool isRoot() const { return (attributes & CdxNodeLayout::kRoot) != 0; }
};

// The entry a parent holds for `node` (which has entries): its last key, pointing at it.
inline CdxEntry parentEntryFor(const CdxNode& node)
{
    return CdxEntry{node.entries.back().key, node.entries.back().recno, node.offset};
}

// Reads a node; throws a Corrupt EngineError naming `file` when its contents contradict
// themselves. `trail` is the byte that trailing-count compression stands for (a blank for
// character keys, 0 for others).
CdxNode decodeCdxNode(const uint8_t* page, uint32_t offset, uint32_t keyLength, char trail,
                      const std::filesystem::path& file);

// Calls `visit(key, recno)` for each entry of a leaf page in order, reusing one key buffer,
// until it returns false; validates like decodeCdxNode. Returns the page's right sibling.
uint32_t walkCdxLeaf(const uint8_t* page, uint32_t offset, uint32_t keyLength, char trail,
                     const std::filesystem::path& file,
                     const std::function<bool(const std::string& key, uint32_t recno)>& visit);

// Appends to `recnos` the record numbers of a leaf's keys that start with `prefix`, in order;
// validates like decodeCdxNode. Returns true when a key past them ends the search in this leaf.
// Keys are compared from where they differ from the one before, so that a lookup costs a few
// byte comparisons per entry instead of a rebuilt key and a full comparison.
bool collectCdxLeafPrefix(const uint8_t* page, uint32_t offset, uint32_t keyLength, char trail,
                          const std::filesystem::path& file, std::string_view prefix, std::vector<uint32_t>& recnos);

// Writes a node into a 512-byte page; returns false when its entries do not fit.
bool encodeCdxNode(const CdxNode& node, uint32_t keyLength, char trail, uint8_t* page);

// How many entries an interior node holds at most.
inline size_t cdxInteriorCapacity(uint32_t keyLength)
{
    return (CdxLayout::kPageSize - CdxNodeLayout::kInteriorHeaderSize) / (keyLength + CdxNodeLayout::kInteriorEntryTail);
}

// Orders entries as the index does: by key bytes, then by record number.
inline int compareCdxEntry(const std::string& keyA, uint32_t recnoA, const std::string& keyB, uint32_t recnoB)
{
    const int c = keyA.compare(keyB);
    if (c != 0)
        return c;
    return recnoA < recnoB ? -1 : recnoA > recnoB ? 1 : 0;
}

// The entry of an interior node to go down by towards (key, recno): the first whose last entry
// is not below it, or the last.
inline size_t cdxChildFor(const CdxNode& node, const std::string& key, uint32_t recno)
{
    size_t low = 0, high = node.entries.size();
    while (low < high) {
        const size_t mid = (low + high) / 2;
        const CdxEntry& e = node.entries[mid];
        if (compareCdxEntry(e.key, e.recno, key, recno) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low == node.entries.size() ? node.entries.size() - 1 : low;
}

}  // namespace brevant::engine
