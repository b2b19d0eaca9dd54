#pragma once

// Where a memo file keeps what. FPT (the FoxPro family): a header holding the next free block
// and the block size, then blocks; each value starts a block with a head giving its type and
// length. Integers are big endian. DBT (dBase III, read only here): fixed blocks, each value
// ended by a mark.

#include <cstddef>
#include <cstdint>

namespace brevant::engine {

struct FptLayout {
    static constexpr uint32_t kHeaderSize = 512;
    static constexpr size_t kNextFreeBlock = 0;    // 32 bits: the first block past the used part
    static constexpr size_t kBlockSize = 6;        // 16 bits: bytes per block

    // The head of a value's first block.
    static constexpr size_t kValueType = 0;        // 32 bits: kTextType, or kPictureType for binary values
    static constexpr size_t kValueLength = 4;      // 32 bits: bytes of the value, without the head
    static constexpr uint32_t kValueHeadSize = 8;  // the value follows

    static constexpr uint32_t kTextType = 1;
    static constexpr uint32_t kPictureType = 0;
};

struct DbtLayout {
    static constexpr uint32_t kBlockSize = 512;
    static constexpr char kEndOfValue = 0x1A;
};

}  // namespace brevant::engine
