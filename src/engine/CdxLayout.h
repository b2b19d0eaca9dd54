#pragma once

// Where a compact compound index (CDX) keeps what. The file opens with the header of the tag
// list, itself a tag whose keys are tag names and whose record numbers are the offsets of the
// tags' headers. Each tag header is followed by 512-byte nodes. Integers are little endian,
// except the record numbers and child offsets of interior nodes, which are big endian.

#include <cstddef>
#include <cstdint>

namespace brevant::engine {

struct CdxLayout {
    static constexpr uint32_t kPageSize = 512;       // nodes, and the unit of every offset
    static constexpr uint32_t kNone = 0xFFFFFFFFu;   // no sibling (0 is read the same way)
    static constexpr uint32_t kMaxKeyLength = 240;
    // In the tag list's header: 32 bits, the first free page; each free page starts with the
    // offset of the next one. 0 or kNone ends the list.
    static constexpr size_t kFreeList = 4;
    static constexpr uint32_t kTagNameLength = 10;   // the key length of the tag list
};

// A tag header: 512 bytes of description, then 512 bytes of expressions, each ended by a 0 byte.
struct CdxTagHeaderLayout {
    static constexpr uint32_t kSize = 1024;
    static constexpr size_t kRoot = 0;               // 32 bits: the offset of the root node
    static constexpr size_t kKeyLength = 12;         // 16 bits
    static constexpr size_t kOptions = 14;           // CdxTag::kUnique and the like
    static constexpr size_t kSignature = 15;
    static constexpr uint8_t kSignatureValue = 0x01;
    static constexpr size_t kDescending = 502;       // 16 bits: 1 for descending order
    static constexpr size_t kForExpressionStart = 504;   // 16 bits, from kExpressions
    static constexpr size_t kForExpressionLength = 506;  // 16 bits, with its end byte
    static constexpr size_t kKeyExpressionStart = 508;   // 16 bits, from kExpressions
    static constexpr size_t kKeyExpressionLength = 510;  // 16 bits, with its end byte
    static constexpr size_t kExpressions = 512;
    static constexpr size_t kExpressionsSize = 512;
    // The tag list's options: compact, compound, and the mark of the tag list itself.
    static constexpr uint8_t kTagListOptions = 0xE0;
};

// A node: offsets within its page.
struct CdxNodeLayout {
    static constexpr size_t kAttributes = 0;         // 16 bits: kRoot and kLeaf
    static constexpr size_t kKeyCount = 2;           // 16 bits
    static constexpr size_t kLeft = 4;               // 32 bits: the left sibling, or CdxLayout::kNone
    static constexpr size_t kRight = 8;              // 32 bits: the right sibling, or CdxLayout::kNone
    static constexpr uint16_t kRoot = 0x01;
    static constexpr uint16_t kLeaf = 0x02;
    static constexpr uint16_t kHighestAttributes = 0x07;

    // Interior nodes: after the header, per entry the key, then the record number and the
    // child's offset (32 bits each).
    static constexpr uint32_t kInteriorHeaderSize = 12;
    static constexpr uint32_t kInteriorRecnoAfterKey = 0;
    static constexpr uint32_t kInteriorChildAfterKey = 4;
    static constexpr uint32_t kInteriorEntryTail = 8;   // the bytes after the key

    // Leaf nodes: how the keys are compressed. After the header, one packed entry of
    // kEntrySize bytes per key (record number, then the counts of bytes shared with the
    // previous key and of trailing bytes left out); the keys' stored bytes fill the page
    // from its end.
    static constexpr size_t kFreeSpace = 12;         // 16 bits
    static constexpr size_t kRecnoMask = 14;         // 32 bits
    static constexpr size_t kDuplicateMask = 18;
    static constexpr size_t kTrailMask = 19;
    static constexpr size_t kRecnoBits = 20;
    static constexpr size_t kDuplicateBits = 21;
    static constexpr size_t kTrailBits = 22;
    static constexpr size_t kEntrySize = 23;
    static constexpr uint32_t kLeafHeaderSize = 24;
};

}  // namespace brevant::engine
