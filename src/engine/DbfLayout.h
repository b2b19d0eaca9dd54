#pragma once

// Where a DBF table keeps what: the 32-byte prefix of the header, the 32-byte field descriptors
// after it, the marks that end the field list and the file, and the deletion flag that opens
// every record. Offsets are in bytes from the start of the file (or of the descriptor);
// integers are little endian.

#include <cstddef>
#include <cstdint>

namespace brevant::engine {

struct DbfLayout {
    // The prefix.
    static constexpr size_t kVersion = 0;          // the table type, one of the k...Version below
    static constexpr size_t kLastUpdate = 1;       // year, month, day: one byte each
    static constexpr size_t kLastUpdateSize = 3;
    static constexpr size_t kRecordCount = 4;      // 32 bits
    static constexpr size_t kHeaderLength = 8;     // 16 bits: where the first record starts
    static constexpr size_t kRecordLength = 10;    // 16 bits, the deletion flag included
    static constexpr size_t kTableFlags = 28;      // the kFlag... bits below
    static constexpr size_t kCodePageMark = 29;
    static constexpr size_t kPrefixSize = 32;      // the field descriptors follow

    // Bits of the table flags byte.
    static constexpr uint8_t kFlagStructuralIndex = 0x01;   // a CDX of the table's own name belongs to it
    static constexpr uint8_t kFlagMemo = 0x02;              // a memo file belongs to it
    static constexpr uint8_t kFlagDatabaseContainer = 0x04; // the table is part of a database container

    // Version bytes that this engine writes.
    static constexpr uint8_t kVisualFoxProVersion = 0x30;
    static constexpr uint8_t kVisualFoxProExtendedVersion = 0x31;  // with auto-increment, V, Q or W columns
    static constexpr uint8_t kDBase3MemoVersion = 0x83;            // read only here

    static constexpr uint8_t kFieldListEnd = 0x0D;  // after the last descriptor
    // Visual FoxPro: the database container's name, after the field list's end mark.
    static constexpr size_t kBacklinkSize = 263;
    static constexpr uint8_t kEndOfFile = 0x1A;     // after the last record

    // The first byte of each record.
    static constexpr uint8_t kDeleted = '*';
    static constexpr uint8_t kNotDeleted = ' ';
};

// One field descriptor: offsets within it.
struct DbfFieldLayout {
    static constexpr size_t kSize = 32;
    static constexpr size_t kName = 0;              // ended by a 0 byte when shorter than kNameSize
    static constexpr size_t kNameSize = 11;
    static constexpr size_t kMaxNameLength = 10;    // what a new table's field names may use
    static constexpr size_t kType = 11;             // one letter: C N F I B Y D T L M G W P V Q, '0' for _NullFlags
    static constexpr size_t kOffset = 12;           // 32 bits: where the field starts in the record
    static constexpr size_t kLength = 16;
    static constexpr size_t kDecimals = 17;         // in C fields of older tables: the high byte of the length
    static constexpr size_t kFlags = 18;            // Visual FoxPro only: Field::kSystem and the like
    static constexpr size_t kAutoIncrementNext = 19;  // 32 bits: the value the next new record gets
    static constexpr size_t kAutoIncrementStep = 23;
};

}  // namespace brevant::engine
