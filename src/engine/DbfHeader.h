#pragma once

// The header of a DBF table: the fixed 32-byte prefix, the field descriptors and, for Visual
// FoxPro tables, the backlink to a database container. The raw bytes are kept, so that writing
// the header back changes only the values the engine maintains.

#include "engine/DateTime.h"
#include "engine/DbfLayout.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::engine {

struct Field {
    static constexpr uint8_t kSystem = 0x01;
    static constexpr uint8_t kNullable = 0x02;
    static constexpr uint8_t kBinary = 0x04;
    static constexpr uint8_t kAutoIncrement = 0x0C;

    std::string name;       // as stored, upper case in tables of the family
    char type = 'C';        // C N F I B Y D T L M G W P V Q, or '0' for _NullFlags
    uint32_t offset = 0;    // of the first byte in the record (byte 0 is the deletion flag)
    uint32_t length = 0;
    uint8_t decimals = 0;
    uint8_t flags = 0;
    int nullBit = -1;       // bit in _NullFlags that marks a null value
    int varLengthBit = -1;  // bit in _NullFlags that marks a V/Q value shorter than the column
    size_t descriptorOffset = 0;  // of the 32-byte descriptor within the header

    bool isSystem() const { return (flags & kSystem) != 0; }
    bool isNullable() const { return (flags & kNullable) != 0; }
    bool isBinary() const { return (flags & kBinary) != 0 || type == 'Q' || type == 'W' || type == 'G' || type == 'P'; }
    bool isAutoIncrement() const { return (flags & kAutoIncrement) == kAutoIncrement && type == 'I'; }
    bool isMemo() const { return type == 'M' || type == 'G' || type == 'W' || type == 'P'; }
};

class DbfHeader {
public:
    // Parses a complete header (`bytes` holds at least the header length the prefix gives) and
    // checks it against the size of the file; throws a Corrupt EngineError naming `file`.
    static DbfHeader parse(std::span<const uint8_t> bytes, uint64_t fileSize, const std::filesystem::path& file);
    // The header length that a 32-byte prefix announces.
    static uint16_t headerLengthOf(std::span<const uint8_t> prefix);

    uint8_t version() const { return raw_[DbfLayout::kVersion]; }
    Date lastUpdate() const;
    uint32_t recordCount() const;
    uint16_t headerLength() const;
    uint16_t recordLength() const;
    uint8_t tableFlags() const { return raw_[DbfLayout::kTableFlags]; }
    uint8_t codePageMark() const { return raw_[DbfLayout::kCodePageMark]; }

    bool isVisualFoxPro() const { return version() == 0x30 || version() == 0x31 || version() == 0x32; }
    bool hasMemoFields() const;
    bool hasStructuralIndex() const { return isVisualFoxPro() || version() == 0xF5 ? (tableFlags() & DbfLayout::kFlagStructuralIndex) != 0 : false; }
    // Memo files: ".fpt" for the FoxPro family, ".dbt" for dBase III.
    std::string memoExtension() const { return version() == DbfLayout::kDBase3MemoVersion ? ".dbt" : ".fpt"; }
    // Whether this engine writes tables of this version.
    bool isWritable() const { return version() != DbfLayout::kDBase3MemoVersion; }
    // Memo pointers are 4-byte binary in Visual FoxPro tables, 10 ASCII digits in older ones.
    bool hasBinaryMemoPointers() const { return isVisualFoxPro(); }
    // The database container named in the backlink, or "" for a free table.
    std::string backlink() const;

    // Every field, including _NullFlags; `columns()` skips the system ones.
    const std::vector<Field>& fields() const { return fields_; }
    std::vector<const Field*> columns() const;
    const Field* nullFlags() const { return nullFlagsIndex_ >= 0 ? &fields_[size_t(nullFlagsIndex_)] : nullptr; }

    const std::vector<uint8_t>& raw() const { return raw_; }
    std::vector<uint8_t>& raw() { return raw_; }

    void setRecordCount(uint32_t count);
    void setLastUpdate(const Date& date);
    // The next value and step of an auto-increment column, kept in its descriptor.
    uint32_t autoIncrementNext(const Field& field) const;
    uint8_t autoIncrementStep(const Field& field) const;
    void setAutoIncrementNext(const Field& field, uint32_t next);

private:
    std::vector<uint8_t> raw_;
    std::vector<Field> fields_;
    int nullFlagsIndex_ = -1;
};

}  // namespace brevant::engine
