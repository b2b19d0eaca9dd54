#include "engine/CdxNode.h"

#include "engine/Bytes.h"
#include "engine/EngineError.h"

#include <cstring>

namespace brevant::engine {

namespace {

[[noreturn]] void corrupt(const std::filesystem::path& file, uint32_t offset, const std::string& message)
{
    throw EngineError(EngineError::Kind::Corrupt, file, "index node at " + std::to_string(offset) + ": " + message);
}

int bitsFor(uint64_t value)
{
    int bits = 0;
    while (value > 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

// The fixed part of a leaf node: its entries' packed record number, duplicate count and
// trailing count, checked once for counts that could not fit the page.
struct LeafEntries {
    struct Entry {
        uint32_t recno;
        uint32_t duplicates;  // leading bytes shared with the key before
        uint32_t trailing;    // trailing pad bytes left out
    };

    LeafEntries(const uint8_t* leafPage, uint32_t offset, const std::filesystem::path& file)
        : page(leafPage),
          count(bytes::le16(leafPage + CdxNodeLayout::kKeyCount)),
          recMask(bytes::le32(leafPage + CdxNodeLayout::kRecnoMask)),
          recBits(leafPage[CdxNodeLayout::kRecnoBits]),
          dupBits(leafPage[CdxNodeLayout::kDuplicateBits]),
          trailBits(leafPage[CdxNodeLayout::kTrailBits]),
          entryBytes(leafPage[CdxNodeLayout::kEntrySize]),
          infoEnd(CdxNodeLayout::kLeafHeaderSize + count * entryBytes)
    {
        if (entryBytes == 0 || entryBytes > 8 || recBits + dupBits + trailBits > entryBytes * 8 || recBits > 32)
            corrupt(file, offset, "impossible key compression");
        if (CdxNodeLayout::kLeafHeaderSize + uint64_t(count) * entryBytes > CdxLayout::kPageSize)
            corrupt(file, offset, "more keys (" + std::to_string(count) + ") than the node holds");
    }

    Entry entry(uint16_t i) const
    {
        uint64_t info = 0;
        for (uint32_t b = 0; b < entryBytes; ++b)
            info |= uint64_t(page[CdxNodeLayout::kLeafHeaderSize + i * entryBytes + b]) << (8 * b);
        return {uint32_t(info & recMask), uint32_t((info >> recBits) & ((1ull << dupBits) - 1)),
                uint32_t((info >> (recBits + dupBits)) & ((1ull << trailBits) - 1))};
    }

    const uint8_t* page;
    uint16_t count;
    uint32_t recMask, recBits, dupBits, trailBits, entryBytes;
    uint32_t infoEnd;
};

}  // namespace

CdxNode decodeCdxNode(const uint8_t* page, uint32_t offset, uint32_t keyLength, char trail,
                      const std::filesystem::path& file)
{
    CdxNode node;
    node.offset = offset;
    node.attributes = bytes::le16(page + CdxNodeLayout::kAttributes);
    const uint16_t count = bytes::le16(page + CdxNodeLayout::kKeyCount);
    node.left = bytes::le32(page + CdxNodeLayout::kLeft);
    node.right = bytes::le32(page + CdxNodeLayout::kRight);
    if (node.attributes > CdxNodeLayout::kHighestAttributes)
        corrupt(file, offset, "unknown node type " + std::to_string(node.attributes));
    if (keyLength == 0 || keyLength > CdxLayout::kMaxKeyLength)
        corrupt(file, offset, "impossible key length " + std::to_string(keyLength));

    if (!node.isLeaf()) {
        if (count > cdxInteriorCapacity(keyLength))
            corrupt(file, offset, "more keys (" + std::to_string(count) + ") than an interior node holds");
        const uint8_t* p = page + CdxNodeLayout::kInteriorHeaderSize;
        for (uint16_t i = 0; i < count; ++i, p += keyLength + CdxNodeLayout::kInteriorEntryTail) {
            CdxEntry e;
            e.key.assign(reinterpret_cast<const char*>(p), keyLength);
            e.recno = bytes::be32(p + keyLength + CdxNodeLayout::kInteriorRecnoAfterKey);
            e.child = bytes::be32(p + keyLength + CdxNodeLayout::kInteriorChildAfterKey);
            if (e.child % CdxLayout::kPageSize != 0 || e.child == 0)
                corrupt(file, offset, "a child pointer (" + std::to_string(e.child) + ") is not a node");
            node.entries.push_back(std::move(e));
        }
        return node;
    }

    walkCdxLeaf(page, offset, keyLength, trail, file, [&node](const std::string& key, uint32_t recno) {
        node.entries.push_back(CdxEntry{key, recno, 0});
        return true;
    });
    return node;
}

uint32_t walkCdxLeaf(const uint8_t* page, uint32_t offset, uint32_t keyLength, char trail,
                     const std::filesystem::path& file,
                     const std::function<bool(const std::string& key, uint32_t recno)>& visit)
{
    const LeafEntries leaf(page, offset, file);
    const uint16_t count = leaf.count;
    uint32_t keyEnd = CdxLayout::kPageSize;
    std::string key;
    key.reserve(keyLength);
    for (uint16_t i = 0; i < count; ++i) {
        const auto [recno, dup, trailing] = leaf.entry(i);
        if (dup + trailing > keyLength || dup > key.size())
            corrupt(file, offset, "key " + std::to_string(i + 1) + " has impossible compression counts");
        const uint32_t stored = keyLength - dup - trailing;
        if (keyEnd < leaf.infoEnd + stored)
            corrupt(file, offset, "the keys overlap the key information");
        keyEnd -= stored;
        key.resize(dup);
        key.append(reinterpret_cast<const char*>(page + keyEnd), stored);
        key.append(trailing, trail);
        if (!visit(key, recno))
            break;
    }
    return bytes::le32(page + CdxNodeLayout::kRight);
}

bool collectCdxLeafPrefix(const uint8_t* page, uint32_t offset, uint32_t keyLength, char trail,
                          const std::filesystem::path& file, std::string_view prefix, std::vector<uint32_t>& recnos)
{
    const LeafEntries leaf(page, offset, file);
    const uint16_t count = leaf.count;
    uint32_t keyEnd = CdxLayout::kPageSize;
    // The keys before this entry are all below the prefix or all start with it; `matched` is
    // how many leading bytes the one before shares with the prefix.
    size_t matched = 0;
    size_t previousLength = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const auto [recno, dup, trailing] = leaf.entry(i);
        if (dup + trailing > keyLength || dup > previousLength)
            corrupt(file, offset, "key " + std::to_string(i + 1) + " has impossible compression counts");
        const uint32_t stored = keyLength - dup - trailing;
        if (keyEnd < leaf.infoEnd + stored)
            corrupt(file, offset, "the keys overlap the key information");
        keyEnd -= stored;
        previousLength = keyLength;
        if (dup > matched) {
            // The same as the key before up to past where that one met or left the prefix.
            if (matched == prefix.size())
                recnos.push_back(recno);
            continue;
        }
        // The first `dup` bytes are the prefix's; compare from there.
        int order = 0;
        size_t at = dup;
        for (; at < prefix.size(); ++at) {
            if (at >= keyLength) {
                order = -1;
                break;
            }
            const auto byte = static_cast<unsigned char>(at < dup + stored ? char(page[keyEnd + at - dup]) : trail);
            const auto wanted = static_cast<unsigned char>(prefix[at]);
            if (byte != wanted) {
                order = byte < wanted ? -1 : 1;
                break;
            }
        }
        if (order > 0)
            return true;
        matched = at;
        if (order == 0)
            recnos.push_back(recno);
    }
    return false;
}

bool encodeCdxNode(const CdxNode& node, uint32_t keyLength, char trail, uint8_t* page)
{
    std::memset(page, 0, CdxLayout::kPageSize);
    bytes::putLe16(page + CdxNodeLayout::kAttributes, node.attributes);
    bytes::putLe16(page + CdxNodeLayout::kKeyCount, uint16_t(node.entries.size()));
    bytes::putLe32(page + CdxNodeLayout::kLeft, node.left);
    bytes::putLe32(page + CdxNodeLayout::kRight, node.right);

    if (!node.isLeaf()) {
        if (node.entries.size() > cdxInteriorCapacity(keyLength))
            return false;
        uint8_t* p = page + CdxNodeLayout::kInteriorHeaderSize;
        for (const auto& e : node.entries) {
            std::memcpy(p, e.key.data(), keyLength);
            bytes::putBe32(p + keyLength + CdxNodeLayout::kInteriorRecnoAfterKey, e.recno);
            bytes::putBe32(p + keyLength + CdxNodeLayout::kInteriorChildAfterKey, e.child);
            p += keyLength + CdxNodeLayout::kInteriorEntryTail;
        }
        return true;
    }

    uint32_t maxRecno = 0;
    for (const auto& e : node.entries)
        maxRecno = std::max(maxRecno, e.recno);
    const int countBits = bitsFor(keyLength);
    const int needed = std::max(bitsFor(maxRecno), 1) + 2 * countBits;
    const int entryBytes = (needed + 7) / 8;
    const int recBits = entryBytes * 8 - 2 * countBits;
    if (entryBytes > 8)
        return false;

    uint32_t keyEnd = CdxLayout::kPageSize;
    const uint32_t infoEnd = CdxNodeLayout::kLeafHeaderSize + uint32_t(node.entries.size()) * uint32_t(entryBytes);
    if (infoEnd > CdxLayout::kPageSize)
        return false;
    const std::string* previous = nullptr;
    for (size_t i = 0; i < node.entries.size(); ++i) {
        const std::string& key = node.entries[i].key;
        uint32_t trailing = 0;
        while (trailing < keyLength && key[keyLength - 1 - trailing] == trail)
            ++trailing;
        uint32_t dup = 0;
        if (previous)
            while (dup < keyLength - trailing && (*previous)[dup] == key[dup])
                ++dup;
        const uint32_t stored = keyLength - dup - trailing;
        if (keyEnd < infoEnd + stored)
            return false;
        keyEnd -= stored;
        std::memcpy(page + keyEnd, key.data() + dup, stored);
        const uint64_t info = uint64_t(node.entries[i].recno) | (uint64_t(dup) << recBits) |
                              (uint64_t(trailing) << (recBits + countBits));
        for (int b = 0; b < entryBytes; ++b)
            page[CdxNodeLayout::kLeafHeaderSize + i * size_t(entryBytes) + size_t(b)] = uint8_t(info >> (8 * b));
        previous = &key;
    }
    bytes::putLe16(page + CdxNodeLayout::kFreeSpace, uint16_t(keyEnd - infoEnd));
    bytes::putLe32(page + CdxNodeLayout::kRecnoMask, recBits >= 32 ? 0xFFFFFFFFu : (1u << recBits) - 1);
    page[CdxNodeLayout::kDuplicateMask] = uint8_t((1u << countBits) - 1);
    page[CdxNodeLayout::kTrailMask] = uint8_t((1u << countBits) - 1);
    page[CdxNodeLayout::kRecnoBits] = uint8_t(recBits);
    page[CdxNodeLayout::kDuplicateBits] = uint8_t(countBits);
    page[CdxNodeLayout::kTrailBits] = uint8_t(countBits);
    page[CdxNodeLayout::kEntrySize] = uint8_t(entryBytes);
    return true;
}

}  // namespace brevant::engine
