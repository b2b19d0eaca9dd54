#include "engine/FieldCodec.h"

#include "engine/Bytes.h"
#include "engine/CodePage.h"
#include "engine/EngineError.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace brevant::engine {

namespace {

std::string_view trimmed(std::string_view s)
{
    const size_t start = s.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    const size_t end = s.find_last_not_of(' ');
    return s.substr(start, end - start + 1);
}

std::string_view withoutTrailingBlanks(std::string_view s)
{
    size_t end = s.size();
    while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\0'))
        --end;
    return s.substr(0, end);
}

// Parses a decimal number written in full ("12", "-3.25"); nothing else.
std::optional<double> parseDecimal(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int64_t> parseWhole(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

// Currency given as text: exact to four decimals.
std::optional<int64_t> parseCurrency(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const size_t dot = text.find('.');
    const auto whole = parseWhole(text.substr(0, dot));
    if (!whole || *whole < 0 || *whole > 922337203685477)
        return std::nullopt;
    int64_t fraction = 0;
    if (dot != std::string_view::npos) {
        std::string digits(text.substr(dot + 1));
        if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        digits.append(4 - digits.size(), '0');
        fraction = std::stoll(digits);
    }
    // In unsigned arithmetic: the most negative amount has no positive counterpart.
    const uint64_t magnitude = uint64_t(*whole) * 10000 + uint64_t(fraction);
    if (magnitude > uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0))
        return std::nullopt;
    return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

}  // namespace

void FieldCodec::invalid(const Field& field, const std::string& why) const
{
    throw EngineError(EngineError::Kind::InvalidValue, {}, "field " + field.name + ": " + why);
}

bool FieldCodec::isNull(const Field& field, const uint8_t* record) const
{
    const Field* flags = header_.nullFlags();
    if (field.nullBit < 0 || !flags)
        return false;
    return (record[flags->offset + uint32_t(field.nullBit) / 8] >> (field.nullBit % 8)) & 1;
}

void FieldCodec::setFlagBit(int bit, uint8_t* record, bool on) const
{
    const Field* flags = header_.nullFlags();
    if (bit < 0 || !flags)
        return;
    uint8_t& byte = record[flags->offset + uint32_t(bit) / 8];
    const uint8_t mask = uint8_t(1u << (bit % 8));
    byte = on ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

void FieldCodec::setNullFlag(const Field& field, uint8_t* record, bool null) const
{
    setFlagBit(field.nullBit, record, null);
}

Value FieldCodec::decode(const Field& field, const uint8_t* record) const
{
    if (isNull(field, record))
        return Value::null();
    const uint8_t* p = record + field.offset;
    const std::string_view raw(reinterpret_cast<const char*>(p), field.length);
    switch (field.type) {
    case 'C': {
        const auto text = withoutTrailingBlanks(raw);
        return field.isBinary() ? Value(std::string(text)) : Value(codePage_.toUtf8(text));
    }
    case 'V': case 'Q': {
        std::string_view text = raw;
        const Field* flags = header_.nullFlags();
        if (field.varLengthBit >= 0 && flags &&
            ((record[flags->offset + uint32_t(field.varLengthBit) / 8] >> (field.varLengthBit % 8)) & 1))
            text = raw.substr(0, std::min<size_t>(p[field.length - 1], field.length));
        return field.isBinary() ? Value(std::string(text)) : Value(codePage_.toUtf8(text));
    }
    case 'N': case 'F': {
        std::string_view text = trimmed(raw);
        while (!text.empty() && text.front() == '*')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == '*')
            text.remove_suffix(1);
        if (text.empty())
            return Value::null();
        if (text.find('.') == std::string_view::npos)
            if (auto whole = parseWhole(text))
                return Value(*whole);
        std::string copy(text);
        for (auto& c : copy)
            if (c == ',')
                c = '.';
        if (auto d = parseDecimal(copy))
            return Value(*d);
        return Value::null();
    }
    case 'I': return Value(int64_t(int32_t(bytes::le32(p))));
    case 'B': {
        double d;
        const uint64_t bits = bytes::le64(p);
        std::memcpy(&d, &bits, sizeof d);
        return Value(d);
    }
    case 'Y': return Value(Currency{int64_t(bytes::le64(p))});
    case 'D': {
        if (auto d = Date::fromDbf(raw))
            return Value(*d);
        return Value::null();
    }
    case 'T': {
        const uint32_t day = bytes::le32(p);
        const uint32_t msecs = bytes::le32(p + 4);
        if (day == 0 || day == 0x20202020u || msecs >= 86400000u)
            return Value::null();
        return Value(DateTime{Date::fromJulianDay(day), int32_t(msecs)});
    }
    case 'L':
        switch (p[0]) {
        case 'T': case 't': case 'Y': case 'y': return Value(true);
        case 'F': case 'f': case 'N': case 'n': return Value(false);
        default: return Value::null();
        }
    default: return Value::null();
    }
}

void FieldCodec::writeBlank(const Field& field, uint8_t* record) const
{
    uint8_t* p = record + field.offset;
    switch (field.type) {
    case 'I': case 'B': case 'Y': case 'T': case 'V': case 'Q': std::memset(p, 0, field.length); break;
    case 'M': case 'G': case 'W': case 'P':
        if (header_.hasBinaryMemoPointers())
            std::memset(p, 0, field.length);
        else
            std::memset(p, ' ', field.length);
        break;
    case '0': std::memset(p, 0, field.length); break;
    default: std::memset(p, ' ', field.length); break;
    }
}

std::string FieldCodec::blankRecord() const
{
    std::string record(header_.recordLength(), ' ');
    auto* bytes = reinterpret_cast<uint8_t*>(record.data());
    for (const auto& f : header_.fields())
        writeBlank(f, bytes);
    // A blank variable-length value has length 0, held in its last byte.
    for (const auto& f : header_.fields())
        setFlagBit(f.varLengthBit, bytes, true);
    return record;
}

std::string FieldCodec::storedText(const Field& field, const std::string& text, size_t maxBytes) const
{
    const std::string missing = codePage_.unstorable(text);
    if (!missing.empty())
        invalid(field, "cannot store the characters " + missing + " (the table's code page is " + codePage_.name() + ")");
    return codePage_.fromUtf8(text, maxBytes);
}

void FieldCodec::encode(const Field& field, const Value& value, uint8_t* record) const
{
    if (field.isSystem() || field.isMemo())
        invalid(field, "is not written through the record codec");
    uint8_t* p = record + field.offset;
    if (value.isNull()) {
        writeBlank(field, record);
        setFlagBit(field.varLengthBit, record, true);
        setNullFlag(field, record, field.isNullable());
        return;
    }
    switch (field.type) {
    case 'C': {
        const std::string text = value.asString();
        const std::string stored = field.isBinary() ? text.substr(0, field.length) : storedText(field, text, field.length);
        std::memset(p, ' ', field.length);
        std::memcpy(p, stored.data(), stored.size());
        break;
    }
    case 'V': case 'Q': {
        const std::string text = value.asString();
        const std::string stored = field.isBinary() ? text.substr(0, field.length) : storedText(field, text, field.length);
        std::memset(p, 0, field.length);
        std::memcpy(p, stored.data(), stored.size());
        const bool shorter = stored.size() < field.length;
        if (shorter)
            p[field.length - 1] = uint8_t(stored.size());
        setFlagBit(field.varLengthBit, record, shorter);
        break;
    }
    case 'N': case 'F': {
        double number = 0;
        bool whole = false;
        int64_t wholeValue = 0;
        if (value.kind() == Value::Kind::Text) {
            const auto parsed = parseDecimal(value.asString());
            if (!parsed)
                invalid(field, "\"" + value.asString() + "\" is not a number");
            number = *parsed;
        } else if (value.kind() == Value::Kind::Integer) {
            whole = true;
            wholeValue = value.asInt();
        } else if (value.kind() == Value::Kind::Date || value.kind() == Value::Kind::DateTime) {
            invalid(field, "a date is not a number");
        } else {
            number = value.asDouble();
        }
        if (!whole && !std::isfinite(number))
            invalid(field, value.asString() + " is not a number that a column can hold");
        char buf[64];
        if (whole && field.decimals == 0)
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(wholeValue));
        else
            std::snprintf(buf, sizeof buf, "%.*f", int(field.decimals), whole ? double(wholeValue) : number);
        const size_t len = std::strlen(buf);
        if (len > field.length)
            invalid(field, std::string(buf) + " does not fit N(" + std::to_string(field.length) + "," +
                               std::to_string(field.decimals) + ")");
        std::memset(p, ' ', field.length);
        std::memcpy(p + field.length - len, buf, len);
        break;
    }
    case 'I': {
        int64_t v = 0;
        if (value.kind() == Value::Kind::Text) {
            const auto parsed = parseWhole(value.asString());
            if (!parsed)
                invalid(field, "\"" + value.asString() + "\" is not a whole number");
            v = *parsed;
        } else {
            v = value.asInt();
        }
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            invalid(field, std::to_string(v) + " does not fit a 32-bit integer");
        bytes::putLe32(p, uint32_t(int32_t(v)));
        break;
    }
    case 'B': {
        double d = value.asDouble();
        if (value.kind() == Value::Kind::Text) {
            const auto parsed = parseDecimal(value.asString());
            if (!parsed)
                invalid(field, "\"" + value.asString() + "\" is not a number");
            d = *parsed;
        }
        uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        bytes::putLe64(p, bits);
        break;
    }
    case 'Y': {
        int64_t scaled = 0;
        switch (value.kind()) {
        case Value::Kind::Integer: scaled = value.asInt() * 10000; break;
        case Value::Kind::Double: scaled = int64_t(std::llround(value.asDouble() * 10000.0)); break;
        case Value::Kind::Currency: scaled = *parseCurrency(value.asString()); break;  // exact, unlike a double
        case Value::Kind::Text: {
            const auto parsed = parseCurrency(value.asString());
            if (!parsed)
                invalid(field, "\"" + value.asString() + "\" is not an amount");
            scaled = *parsed;
            break;
        }
        default: scaled = value.asDouble() == 0 ? 0 : int64_t(std::llround(value.asDouble() * 10000.0));
        }
        bytes::putLe64(p, uint64_t(scaled));
        break;
    }
    case 'D': {
        const Date d = value.asDate();
        if (!d.isValid())
            invalid(field, "\"" + value.asString() + "\" is not a date (YYYY-MM-DD)");
        const std::string text = d.toDbf();
        std::memcpy(p, text.data(), 8);
        break;
    }
    case 'T': {
        const DateTime dt = value.asDateTime();
        if (!dt.date.isValid() || dt.msecsOfDay < 0 || dt.msecsOfDay >= 86400000)
            invalid(field, "\"" + value.asString() + "\" is not a datetime (YYYY-MM-DDTHH:MM:SS)");
        bytes::putLe32(p, uint32_t(dt.date.julianDay()));
        bytes::putLe32(p + 4, uint32_t(dt.msecsOfDay));
        break;
    }
    case 'L': {
        if (value.kind() == Value::Kind::Text) {
            const std::string t = value.asString();
            if (t != "true" && t != "false" && t != "T" && t != "F")
                invalid(field, "\"" + t + "\" is not true or false");
        }
        p[0] = value.asBool() ? 'T' : 'F';
        break;
    }
    default: invalid(field, std::string("has a type that cannot be written: ") + field.type);
    }
    // Only now: a refused value leaves the record as it was.
    setNullFlag(field, record, false);
}

uint32_t FieldCodec::memoBlock(const Field& field, const uint8_t* record) const
{
    const uint8_t* p = record + field.offset;
    if (header_.hasBinaryMemoPointers())
        return bytes::le32(p);
    const std::string_view text = trimmed(std::string_view(reinterpret_cast<const char*>(p), field.length));
    const auto block = parseWhole(text);
    return block && *block > 0 && *block <= std::numeric_limits<uint32_t>::max() ? uint32_t(*block) : 0;
}

void FieldCodec::setMemoBlock(const Field& field, uint8_t* record, uint32_t block) const
{
    uint8_t* p = record + field.offset;
    if (header_.hasBinaryMemoPointers()) {
        bytes::putLe32(p, block);
        return;
    }
    std::memset(p, ' ', field.length);
    if (block != 0) {
        const std::string text = std::to_string(block);
        std::memcpy(p + field.length - text.size(), text.data(), text.size());
    }
}

Value FieldCodec::parseText(const Field& field, const std::string& text)
{
    // "null" stands for a null value except in text columns, where it is a word like any other.
    const bool textColumn = field.type == 'C' || field.type == 'V' || field.type == 'Q' || field.isMemo();
    if (text == "null" && !textColumn)
        return Value::null();
    switch (field.type) {
    case 'D': {
        if (auto d = Date::fromIso(text))
            return Value(*d);
        break;
    }
    case 'T': {
        if (auto dt = DateTime::fromIso(text))
            return Value(*dt);
        break;
    }
    case 'L':
        if (text == "true")
            return Value(true);
        if (text == "false")
            return Value(false);
        break;
    case 'I':
        if (auto v = parseWhole(text))
            return Value(*v);
        break;
    case 'N': case 'F': case 'B':
        if (text.find('.') == std::string::npos)
            if (auto v = parseWhole(text))
                return Value(*v);
        if (auto d = parseDecimal(text))
            return Value(*d);
        break;
    case 'Y':
        if (auto scaled = parseCurrency(text))
            return Value(Currency{*scaled});
        break;
    default: return Value(text);
    }
    throw EngineError(EngineError::Kind::InvalidValue, {},
                      "field " + field.name + ": \"" + text + "\" is not a valid " + std::string(1, field.type) + " value");
}

}  // namespace brevant::engine
