#include "engine/RecordFilter.h"

#include "engine/UpperCase.h"
#include "engine/UpperLike.h"

#include <charconv>
#include <cstring>

namespace brevant::engine {

bool isPlainTextColumn(const Field& field) { return field.type == 'C' && !field.isNullable() && !field.isBinary(); }

std::string_view plainColumnText(const Field& field, const uint8_t* record, const CodePage& codePage,
                                 std::string& converted)
{
    const char* raw = reinterpret_cast<const char*>(record + field.offset);
    size_t length = field.length;
    // Blank padding, eight bytes at a time first: most text columns are mostly padding.
    constexpr uint64_t kBlanks = 0x2020202020202020ull;
    while (length >= 8) {
        uint64_t word;
        std::memcpy(&word, raw + length - 8, 8);
        if (word != kBlanks)
            break;
        length -= 8;
    }
    while (length > 0 && (raw[length - 1] == ' ' || raw[length - 1] == '\0'))
        --length;
    // Only text with bytes above 127 needs the code page.
    uint64_t high = 0;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        uint64_t word;
        std::memcpy(&word, raw + i, 8);
        high |= word;
    }
    for (; i < length; ++i)
        high |= static_cast<unsigned char>(raw[i]);
    if (high & 0x8080808080808080ull) {
        converted = codePage.toUtf8(std::string_view(raw, length));
        return converted;
    }
    return std::string_view(raw, length);
}

std::optional<int64_t> numberInText(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.remove_suffix(1);
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    int64_t number = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + text.size(), number);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return number;
}

void RecordFilter::requireText(const Field& field, std::string text)
{
    conditions_.push_back({Kind::Text, &field, std::move(text)});
}

void RecordFilter::requireNumber(const Field& field, int64_t number)
{
    conditions_.push_back({Kind::Number, &field, {}, number});
}

void RecordFilter::requireUpperLike(const Field& field, std::string_view pattern, char escape)
{
    conditions_.push_back({Kind::UpperLike, &field, {}, 0, UpperLikePattern(upperUtf8(pattern), escape)});
}

bool RecordFilter::accepts(const uint8_t* record) const
{
    std::string converted;
    for (const Condition& c : conditions_) {
        switch (c.kind) {
        case Kind::Number: {
            const auto* raw = reinterpret_cast<const char*>(record + c.field->offset);
            if (numberInText(std::string_view(raw, c.field->length)) != c.number)
                return false;
            break;
        }
        case Kind::Text:
            if (plainColumnText(*c.field, record, *codePage_, converted) != c.text)
                return false;
            break;
        case Kind::UpperLike:
            if (!c.pattern->matches(plainColumnText(*c.field, record, *codePage_, converted)))
                return false;
            break;
        }
    }
    return true;
}

}  // namespace brevant::engine
