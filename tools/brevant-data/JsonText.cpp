#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace brevant::tools {

namespace {

// Length of the valid UTF-8 sequence at `i`, or 0.
size_t utf8Length(std::string_view s, size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 0;
    return n;
}

// Python's repr of a float: shortest round trip, always with a decimal point or exponent.
std::string pythonFloat(double d)
{
    if (!std::isfinite(d))
        return "null";
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
    std::string text(buf, ptr);
    if (text.find_first_of(".en") == std::string::npos)
        text += ".0";
    return text;
}

}  // namespace

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t n = utf8Length(text, i);
        char buf[8];
        if (n == 0) {
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
        ++i;
    }
    return out + "\"";
}

std::string jsonValue(const engine::Value& value)
{
    using Kind = engine::Value::Kind;
    switch (value.kind()) {
    case Kind::Null: return "null";
    case Kind::Integer: return value.asString();
    case Kind::Double: return pythonFloat(value.asDouble());
    case Kind::Logical: return value.asBool() ? "true" : "false";
    default: return jsonString(value.asString());
    }
}

}  // namespace brevant::tools
