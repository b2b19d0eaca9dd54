#pragma once

// Conditions that a table scan tests on a record's stored bytes, so that SQLite is handed only
// the rows that can match and no column of the others is ever decoded. Each condition gives
// the answer SQLite would give on the column's value.

#include "engine/CodePage.h"
#include "engine/DbfHeader.h"
#include "engine/UpperLike.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevant::engine {

// A character column that SQL sees as its text without trailing blanks (not nullable, not binary).
bool isPlainTextColumn(const Field& field);

// The text SQL sees for a plain character column: trailing blanks and NULs gone, in UTF-8.
// Points into the record, or into `converted` when the stored bytes are not ASCII.
std::string_view plainColumnText(const Field& field, const uint8_t* record, const CodePage& codePage,
                                 std::string& converted);

// The number that a code held as text stands for ("1", "  1", "01"; keys come padded with
// blanks), or nothing when the text is not a whole number.
std::optional<int64_t> numberInText(std::string_view text);

class RecordFilter {
public:
    explicit RecordFilter(const CodePage& codePage) : codePage_(&codePage) {}

    // The plain text column equals `text`.
    void requireText(const Field& field, std::string text);
    // The code held as text in the column reads as `number`.
    void requireNumber(const Field& field, int64_t number);
    // UPPER(column) LIKE UPPER(pattern), for a plain text column; `escape` is the pattern's
    // escape character, 0 for none.
    void requireUpperLike(const Field& field, std::string_view pattern, char escape = 0);

    void clear() { conditions_.clear(); }
    bool empty() const { return conditions_.empty(); }
    bool accepts(const uint8_t* record) const;

private:
    enum class Kind { Text, Number, UpperLike };
    struct Condition {
        Kind kind;
        const Field* field;
        std::string text;  // the text
        int64_t number = 0;
        std::optional<UpperLikePattern> pattern = std::nullopt;
    };

    const CodePage* codePage_;
    std::vector<Condition> conditions_;
};

}  // namespace brevant::engine
