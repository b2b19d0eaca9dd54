#include "engine/CodePage.h"

#include "engine/EngineError.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <vector>

namespace brevant::engine {

namespace {

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Cuts UTF-8 text to at most `chars` characters.
std::string_view firstCharacters(std::string_view text, size_t chars)
{
    size_t i = 0;
    size_t count = 0;
    while (i < text.size() && count < chars) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        ++count;
    }
    return text.substr(0, i);
}

std::string_view dropLastCharacter(std::string_view text)
{
    if (text.empty())
        return text;
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    return text.substr(0, i);
}

}  // namespace

std::string CodePage::nameForMark(uint8_t mark)
{
    switch (mark) {
    case 0x01: return "CP437";
    case 0x02: return "CP850";
    case 0x03: return "CP1252";
    case 0x04: return "MACINTOSH";
    case 0x08: return "CP865";
    case 0x09: return "CP437";
    case 0x0A: return "CP850";
    case 0x0B: return "CP437";
    case 0x0D: return "CP437";
    case 0x0E: return "CP850";
    case 0x0F: return "CP437";
    case 0x10: return "CP850";
    case 0x11: return "CP437";
    case 0x12: return "CP850";
    case 0x13: return "CP932";
    case 0x14: return "CP850";
    case 0x15: return "CP437";
    case 0x16: return "CP850";
    case 0x17: return "CP865";
    case 0x18: return "CP437";
    case 0x19: return "CP437";
    case 0x1A: return "CP850";
    case 0x1B: return "CP437";
    case 0x1C: return "CP863";
    case 0x1D: return "CP850";
    case 0x1F: return "CP852";
    case 0x22: return "CP852";
    case 0x23: return "CP852";
    case 0x24: return "CP860";
    case 0x25: return "CP850";
    case 0x26: return "CP866";
    case 0x37: return "CP850";
    case 0x40: return "CP852";
    case 0x4D: return "CP936";
    case 0x4E: return "CP949";
    case 0x4F: return "CP950";
    case 0x50: return "CP874";
    case 0x57: return "CP1252";
    case 0x58: return "CP1252";
    case 0x59: return "CP1252";
    case 0x64: return "CP852";
    case 0x65: return "CP866";
    case 0x66: return "CP865";
    case 0x67: return "CP861";
    case 0x6A: return "CP737";
    case 0x6B: return "CP857";
    case 0x6C: return "CP863";
    case 0x78: return "CP950";
    case 0x79: return "CP949";
    case 0x7A: return "CP936";
    case 0x7B: return "CP932";
    case 0x7C: return "CP874";
    case 0x7D: return "CP1255";
    case 0x7E: return "CP1256";
    case 0x96: return "MAC-CYRILLIC";
    case 0x97: return "MAC-CENTRALEUROPE";
    case 0x98: return "MACGREEK";
    case 0xC8: return "CP1250";
    case 0xC9: return "CP1251";
    case 0xCA: return "CP1254";
    case 0xCB: return "CP1253";
    case 0xCC: return "CP1257";
    default: return "CP1252";
    }
}

CodePage::CodePage(uint8_t mark) : mark_(mark), name_(nameForMark(mark))
{
    iconv_t to = iconv_open("UTF-8", name_.c_str());
    iconv_t from = iconv_open(name_.c_str(), "UTF-8");
    if (to == iconv_t(-1) || from == iconv_t(-1)) {
        // A code page this system's iconv lacks: read and write as Windows-1252.
        if (to != iconv_t(-1))
            iconv_close(to);
        if (from != iconv_t(-1))
            iconv_close(from);
        name_ = "CP1252";
        to = iconv_open("UTF-8", "CP1252");
        from = iconv_open("CP1252", "UTF-8");
    }
    toUtf8_ = to;
    fromUtf8_ = from;
}

CodePage::~CodePage()
{
    iconv_close(static_cast<iconv_t>(toUtf8_));
    iconv_close(static_cast<iconv_t>(fromUtf8_));
}

std::string CodePage::convert(void* handle, std::string_view input) const
{
    auto cd = static_cast<iconv_t>(handle);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.resize(input.size() * 4 + 16);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        const size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        if (rc != size_t(-1))
            break;
        if (errno == E2BIG) {
            const size_t used = size_t(outPtr - out.data());
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // An invalid or unconvertible byte sequence: put a '?' for one byte and go on.
        if (outLeft < 1) {
            const size_t used = size_t(outPtr - out.data());
            out.resize(out.size() * 2);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
        }
        *outPtr++ = '?';
        --outLeft;
        ++in;
        --inLeft;
        while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80 && handle == fromUtf8_) {
            ++in;
            --inLeft;
        }
    }
    out.resize(size_t(outPtr - out.data()));
    return out;
}

std::string CodePage::toUtf8(std::string_view stored) const
{
    if (isAscii(stored))
        return std::string(stored);
    return convert(toUtf8_, stored);
}

std::string CodePage::unstorable(std::string_view text) const
{
    std::string missing;
    if (isAscii(text))
        return missing;
    auto cd = static_cast<iconv_t>(fromUtf8_);
    std::vector<std::string_view> seen;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        const std::string_view character = text.substr(i, end - i);
        i = end;
        if (static_cast<unsigned char>(character[0]) < 0x80 ||
            std::find(seen.begin(), seen.end(), character) != seen.end())
            continue;
        seen.push_back(character);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* in = const_cast<char*>(character.data());
        size_t inLeft = character.size();
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == size_t(-1) || inLeft != 0) {
            if (!missing.empty())
                missing += ' ';
            missing += character;
        }
    }
    return missing;
}

std::string CodePage::fromUtf8(std::string_view text, size_t maxBytes) const
{
    // Every character takes at least one byte, so no more than maxBytes characters can fit.
    if (maxBytes != std::string::npos)
        text = firstCharacters(text, maxBytes);
    if (isAscii(text))
        return std::string(text);
    std::string stored = convert(fromUtf8_, text);
    while (stored.size() > maxBytes) {
        text = dropLastCharacter(text);
        stored = convert(fromUtf8_, text);
    }
    return stored;
}

}  // namespace brevant::engine
