#include "engine/DbfHeader.h"

#include "engine/Bytes.h"
#include "engine/EngineError.h"

#include <cstring>
#include <string>

namespace brevant::engine {

namespace {

bool isKnownVersion(uint8_t v)
{
    switch (v) {
    case 0x03: case 0x83: case 0x30: case 0x31: case 0x32: case 0xF5: case 0xFB: return true;
    default: return false;
    }
}

std::string hexByte(uint8_t b)
{
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 15];
}

[[noreturn]] void corrupt(const std::filesystem::path& file, const std::string& message)
{
    throw EngineError(EngineError::Kind::Corrupt, file, message);
}

void checkFieldLength(const Field& f, bool binaryMemo, const std::filesystem::path& file)
{
    uint32_t expected = 0;
    switch (f.type) {
    case 'I': expected = 4; break;
    case 'B': case 'Y': case 'T': expected = 8; break;
    case 'D': expected = 8; break;
    case 'L': expected = 1; break;
    case 'M': case 'G': case 'W': case 'P': expected = binaryMemo ? 4 : 10; break;
    case 'N': case 'F':
        if (f.length == 0 || f.length > 20)
            corrupt(file, "numeric field " + f.name + " has length " + std::to_string(f.length));
        if (f.decimals >= f.length && f.decimals != 0)
            corrupt(file, "numeric field " + f.name + " has more decimals than its length");
        return;
    case 'C': case 'V': case 'Q': case '0':
        if (f.length == 0)
            corrupt(file, "field " + f.name + " has length 0");
        return;
    default:
        corrupt(file, std::string("field ") + f.name + " has an unknown type '" + std::string(1, f.type) + "'");
    }
    if (f.length != expected)
        corrupt(file, std::string("field ") + f.name + " of type " + f.type + " has length " + std::to_string(f.length) +
                          " instead of " + std::to_string(expected));
}

}  // namespace

uint16_t DbfHeader::headerLengthOf(std::span<const uint8_t> prefix)
{
    return prefix.size() >= DbfLayout::kPrefixSize ? bytes::le16(prefix.data() + DbfLayout::kHeaderLength) : 0;
}

DbfHeader DbfHeader::parse(std::span<const uint8_t> bytes, uint64_t fileSize, const std::filesystem::path& file)
{
    if (bytes.size() < DbfLayout::kPrefixSize)
        corrupt(file, "the file is shorter than a table header (" + std::to_string(bytes.size()) + " bytes)");
    if (!isKnownVersion(bytes[DbfLayout::kVersion]))
        corrupt(file, "not a table of a known type (version byte " + hexByte(bytes[DbfLayout::kVersion]) + ")");

    DbfHeader h;
    const uint16_t headerLength = headerLengthOf(bytes);
    if (headerLength < DbfLayout::kPrefixSize + 1)
        corrupt(file, "the header length " + std::to_string(headerLength) + " is too small");
    if (headerLength > bytes.size() || headerLength > fileSize)
        corrupt(file, "the header length " + std::to_string(headerLength) + " lies past the end of the file");
    h.raw_.assign(bytes.begin(), bytes.begin() + headerLength);

    const bool binaryMemo = h.isVisualFoxPro();
    uint32_t offset = 1;
    size_t pos = DbfLayout::kPrefixSize;
    while (pos < headerLength && h.raw_[pos] != DbfLayout::kFieldListEnd) {
        if (pos + DbfFieldLayout::kSize > headerLength)
            corrupt(file, "the field descriptors run past the header length " + std::to_string(headerLength));
        const uint8_t* d = h.raw_.data() + pos;
        Field f;
        const uint8_t* name = d + DbfFieldLayout::kName;
        const void* nul = std::memchr(name, 0, DbfFieldLayout::kNameSize);
        f.name.assign(reinterpret_cast<const char*>(name),
                      nul ? size_t(static_cast<const uint8_t*>(nul) - name) : DbfFieldLayout::kNameSize);
        if (f.name.empty())
            corrupt(file, "field " + std::to_string(h.fields_.size() + 1) + " has no name");
        f.type = char(d[DbfFieldLayout::kType]);
        f.length = d[DbfFieldLayout::kLength];
        f.decimals = d[DbfFieldLayout::kDecimals];
        f.flags = binaryMemo ? d[DbfFieldLayout::kFlags] : 0;
        // Character columns of older tables may use the decimals byte as the high length byte.
        if (f.type == 'C' && !binaryMemo && f.decimals != 0) {
            f.length += uint32_t(f.decimals) << 8;
            f.decimals = 0;
        }
        checkFieldLength(f, binaryMemo, file);
        f.offset = offset;
        f.descriptorOffset = pos;
        offset += f.length;
        if (f.type == '0') {
            f.flags |= Field::kSystem;
            h.nullFlagsIndex_ = int(h.fields_.size());
        }
        h.fields_.push_back(std::move(f));
        pos += DbfFieldLayout::kSize;
    }
    if (pos >= headerLength)
        corrupt(file, "the field list has no end mark within the header");
    if (h.fields_.empty())
        corrupt(file, "the table has no fields");
    // Visual FoxPro keeps the database backlink after the field list. A header length without
    // room for it is a lie that would put every record a few bytes out of place.
    if (binaryMemo && headerLength < pos + 1 + DbfLayout::kBacklinkSize)
        corrupt(file, "the header length " + std::to_string(headerLength) + " leaves no room for the " +
                          std::to_string(DbfLayout::kBacklinkSize) + "-byte database backlink after the fields");

    const uint16_t recordLength = h.recordLength();
    if (recordLength != offset)
        corrupt(file, "the record length " + std::to_string(recordLength) + " differs from the sum of the field lengths " +
                          std::to_string(offset));

    // Null and variable-length bits, in field order: a V or Q column's length bit comes first.
    int bit = 0;
    for (auto& f : h.fields_) {
        if (f.isSystem())
            continue;
        if (f.type == 'V' || f.type == 'Q')
            f.varLengthBit = bit++;
        if (f.isNullable())
            f.nullBit = bit++;
    }
    if (bit > 0) {
        if (h.nullFlagsIndex_ < 0)
            corrupt(file, "nullable or variable-length fields without the _NullFlags field");
        if (uint32_t(bit) > h.fields_[size_t(h.nullFlagsIndex_)].length * 8)
            corrupt(file, "the _NullFlags field is too short for its " + std::to_string(bit) + " flags");
    }

    const uint64_t room = fileSize > headerLength ? (fileSize - headerLength) / recordLength : 0;
    if (h.recordCount() > room)
        corrupt(file, "the header counts " + std::to_string(h.recordCount()) + " records but the file holds only " +
                          std::to_string(room));
    return h;
}

Date DbfHeader::lastUpdate() const
{
    // Visual FoxPro stores the year within its century, dBase the years since 1900.
    const uint8_t* d = raw_.data() + DbfLayout::kLastUpdate;
    const int y = d[0];
    return Date{y >= 100 ? 1900 + y : (y < 80 ? 2000 + y : 1900 + y), d[1], d[2]};
}

uint32_t DbfHeader::recordCount() const { return bytes::le32(raw_.data() + DbfLayout::kRecordCount); }
uint16_t DbfHeader::headerLength() const { return bytes::le16(raw_.data() + DbfLayout::kHeaderLength); }
uint16_t DbfHeader::recordLength() const { return bytes::le16(raw_.data() + DbfLayout::kRecordLength); }

bool DbfHeader::hasMemoFields() const
{
    for (const auto& f : fields_)
        if (f.isMemo())
            return true;
    return false;
}

std::string DbfHeader::backlink() const
{
    if (!isVisualFoxPro())
        return {};
    const size_t start = DbfLayout::kPrefixSize + fields_.size() * DbfFieldLayout::kSize + 1;
    if (start + DbfLayout::kBacklinkSize > raw_.size())
        return {};
    const auto* p = reinterpret_cast<const char*>(raw_.data() + start);
    return std::string(p, strnlen(p, DbfLayout::kBacklinkSize));
}

std::vector<const Field*> DbfHeader::columns() const
{
    std::vector<const Field*> result;
    for (const auto& f : fields_)
        if (!f.isSystem())
            result.push_back(&f);
    return result;
}

void DbfHeader::setRecordCount(uint32_t count) { bytes::putLe32(raw_.data() + DbfLayout::kRecordCount, count); }

void DbfHeader::setLastUpdate(const Date& date)
{
    uint8_t* d = raw_.data() + DbfLayout::kLastUpdate;
    d[0] = uint8_t(isVisualFoxPro() ? date.year % 100 : (date.year - 1900) % 256);
    d[1] = uint8_t(date.month);
    d[2] = uint8_t(date.day);
}

uint32_t DbfHeader::autoIncrementNext(const Field& field) const
{
    return bytes::le32(raw_.data() + field.descriptorOffset + DbfFieldLayout::kAutoIncrementNext);
}

uint8_t DbfHeader::autoIncrementStep(const Field& field) const { return raw_[field.descriptorOffset + DbfFieldLayout::kAutoIncrementStep]; }

void DbfHeader::setAutoIncrementNext(const Field& field, uint32_t next)
{
    bytes::putLe32(raw_.data() + field.descriptorOffset + DbfFieldLayout::kAutoIncrementNext, next);
}

}  // namespace brevant::engine
