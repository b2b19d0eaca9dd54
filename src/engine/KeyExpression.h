#pragma once

// The index key and FOR expressions that data folders of the family use: column names;
// UPPER(), LOWER(), STR(), DTOS(), TRIM()/RTRIM(), LTRIM(), ALLTRIM(), LEFT(), SUBSTR(),
// PADR(), DELETED(), EMPTY(); "+" of such terms; comparisons, .AND., .OR. and .NOT. for FOR
// clauses; string, number and logical literals.
//
// Expressions work on the stored bytes of a record: character keys are the code page's bytes,
// as the other programs of the series build them.

#include "engine/DbfHeader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace brevant::engine {

class FieldCodec;

// A key expression that cannot be used: names a column the table lacks, calls a function this
// engine does not know, or has a syntax error. The message says which.
struct ExpressionError {
    std::string message;
};

// A value during evaluation.
struct ExprValue {
    enum class Type { Character, Numeric, Date, DateTime, Logical };
    Type type = Type::Character;
    std::string text;      // Character (code page bytes)
    double number = 0;     // Numeric; Date and DateTime as a Julian day (with the day's fraction)
    bool logical = false;  // Logical
    bool blank = false;    // an empty date
};

class ExprNode;

class KeyExpression {
public:
    // Compiles `text` against the table's fields; throws ExpressionError.
    static KeyExpression compile(std::string_view text, const DbfHeader& header, const FieldCodec& codec);

    KeyExpression(KeyExpression&&) noexcept;
    KeyExpression& operator=(KeyExpression&&) noexcept;
    ~KeyExpression();

    const std::string& text() const { return text_; }
    ExprValue::Type type() const { return type_; }
    // True when the whole expression is one integer column: its keys are 4 bytes.
    bool isIntegerColumn() const { return integerColumn_; }
    // The length of the keys this expression makes.
    uint32_t keyLength() const;

    ExprValue evaluate(const uint8_t* record) const;
    // The sortable key bytes of a record, `keyLength()` long.
    std::string key(const uint8_t* record) const;
    // The value of a logical expression (a FOR clause) for a record.
    bool test(const uint8_t* record) const;

    // The key bytes for a value given from outside (a seek), for an expression of this type.
    // Character values are code page bytes, padded or cut to the key length.
    std::string keyFor(const ExprValue& value) const;

private:
    KeyExpression() = default;

    std::string text_;
    std::unique_ptr<ExprNode> root_;
    ExprValue::Type type_ = ExprValue::Type::Character;
    uint32_t width_ = 0;
    bool integerColumn_ = false;
};

// Sortable 8-byte form of a double (big endian, sign bit flipped or all bits inverted), as
// numeric, date and datetime keys store it.
std::string sortableDouble(double value);
// Sortable 4-byte form of an integer column's value.
std::string sortableInt32(int32_t value);
// Upper case in the code page (Windows-1252 letters beyond ASCII included).
std::string upperInCodePage(std::string_view bytes, uint8_t codePageMark);

}  // namespace brevant::engine
