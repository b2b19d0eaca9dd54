#pragma once

// Converts between column values and their bytes inside a record, for every field type except
// the contents of memo fields (whose block pointer is read and written here; the memo file
// holds the contents).

#include "engine/DbfHeader.h"
#include "engine/Value.h"

#include <cstdint>
#include <string>

namespace brevant::engine {

class CodePage;

class FieldCodec {
public:
    FieldCodec(const DbfHeader& header, const CodePage& codePage) : header_(header), codePage_(codePage) {}

    // The value of a non-memo field of `record`.
    Value decode(const Field& field, const uint8_t* record) const;
    // Writes `value` into `record`; throws an InvalidValue EngineError when it cannot be stored
    // (text that is not a number, a number too wide for its column, an impossible date).
    // Text longer than a character column is cut to the column's width; text with characters
    // that the table's code page lacks is refused, never stored with stand-ins.
    void encode(const Field& field, const Value& value, uint8_t* record) const;
    // The stored form of a text column's or a text memo's value; refuses as encode() does.
    std::string storedText(const Field& field, const std::string& text, size_t maxBytes = std::string::npos) const;

    bool isNull(const Field& field, const uint8_t* record) const;
    void setNullFlag(const Field& field, uint8_t* record, bool null) const;

    uint32_t memoBlock(const Field& field, const uint8_t* record) const;
    void setMemoBlock(const Field& field, uint8_t* record, uint32_t block) const;

    // A record as a new row starts: not deleted, every column blank.
    std::string blankRecord() const;

    // Reads text that the data tool or a test gives for a column, in the form the dump writes:
    // dates YYYY-MM-DD, datetimes YYYY-MM-DDTHH:MM:SS, logicals true/false, decimal numbers.
    static Value parseText(const Field& field, const std::string& text);

private:
    void writeBlank(const Field& field, uint8_t* record) const;
    void setFlagBit(int bit, uint8_t* record, bool on) const;
    [[noreturn]] void invalid(const Field& field, const std::string& why) const;

    const DbfHeader& header_;
    const CodePage& codePage_;
};

}  // namespace brevant::engine
