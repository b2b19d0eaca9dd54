#include "engine/UpperCase.h"

#include <cstdint>

namespace brevant::engine {

namespace {

void putUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

uint32_t upperCodePoint(uint32_t cp)
{
    if (cp >= 'a' && cp <= 'z')
        return cp - 32;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
        return cp - 32;
    if (cp == 0xFF)
        return 0x178;
    if (((cp >= 0x100 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177)) && (cp & 1))
        return cp - 1;
    if (((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) && !(cp & 1))
        return cp - 1;
    if (cp >= 0x3B1 && cp <= 0x3C9 && cp != 0x3C2)
        return cp - 32;
    if (cp >= 0x430 && cp <= 0x44F)
        return cp - 32;
    if (cp >= 0x450 && cp <= 0x45F)
        return cp - 80;
    return cp;
}

}  // namespace

std::string upperUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const size_t length = text.size();
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length;) {
        const uint8_t c = bytes[i];
        uint32_t cp = c;
        size_t n = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < length) {
            cp = uint32_t((c & 0x1F) << 6) | (bytes[i + 1] & 0x3F);
            n = 2;
        } else if (c >= 0xE0 && c < 0xF0 && i + 2 < length) {
            cp = uint32_t((c & 0x0F) << 12) | uint32_t((bytes[i + 1] & 0x3F) << 6) | (bytes[i + 2] & 0x3F);
            n = 3;
        } else if (c >= 0xF0 && i + 3 < length) {
            cp = uint32_t((c & 0x07) << 18) | uint32_t((bytes[i + 1] & 0x3F) << 12) |
                 uint32_t((bytes[i + 2] & 0x3F) << 6) | (bytes[i + 3] & 0x3F);
            n = 4;
        }
        if (n == 1 && c >= 0x80)
            out += char(c);  // not UTF-8: kept as it is
        else
            putUtf8(out, upperCodePoint(cp));
        i += n;
    }
    return out;
}

}  // namespace brevant::engine
