#include "engine/TableCreator.h"

#include "engine/Bytes.h"
#include "engine/DbfHeader.h"
#include "engine/DbfLayout.h"
#include "engine/EngineError.h"
#include "engine/MemoFile.h"
#include "engine/PosixFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>
#include <set>

namespace brevant::engine {

namespace {

uint32_t fixedLength(char type)
{
    switch (type) {
    case 'I': case 'M': case 'G': case 'W': return 4;
    case 'B': case 'Y': case 'D': case 'T': return 8;
    case 'L': return 1;
    default: return 0;
    }
}

[[noreturn]] void invalid(const std::filesystem::path& file, const std::string& message)
{
    throw EngineError(EngineError::Kind::InvalidValue, file, message);
}

}  // namespace

void createTable(const std::filesystem::path& file, const std::vector<FieldSpec>& specs, const CreateOptions& options)
{
    if (specs.empty())
        invalid(file, "a table needs at least one field");
    if (specs.size() > 254)
        invalid(file, "a table holds at most 254 fields");

    struct Column {
        FieldSpec spec;
        uint32_t length;
        uint8_t flags;
    };
    std::vector<Column> columns;
    std::set<std::string> names;
    int nullBits = 0;
    bool hasMemo = false;
    bool needsVersion31 = false;
    for (const auto& spec : specs) {
        Column c{spec, spec.length, 0};
        for (auto& ch : c.spec.name)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        const auto& name = c.spec.name;
        if (name.empty() || name.size() > DbfFieldLayout::kMaxNameLength || !std::isalpha(static_cast<unsigned char>(name[0])) ||
            !std::all_of(name.begin(), name.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }))
            invalid(file, "\"" + spec.name + "\" is not a valid field name (a letter, then letters, digits or _, at most 10)");
        if (!names.insert(name).second)
            invalid(file, "the field name " + name + " is used twice");
        const uint32_t fixed = fixedLength(spec.type);
        switch (spec.type) {
        case 'C': case 'V': case 'Q':
            if (c.length < 1 || c.length > 254)
                invalid(file, "field " + name + ": character widths run from 1 to 254");
            break;
        case 'N': case 'F':
            if (c.length < 1 || c.length > 20 || (spec.decimals > 0 && spec.decimals + 2u > c.length))
                invalid(file, "field " + name + ": numeric widths run from 1 to 20, with room for the decimals");
            break;
        case 'I': case 'B': case 'Y': case 'D': case 'T': case 'L': case 'M': case 'G': case 'W':
            if (c.length != 0 && c.length != fixed)
                invalid(file, "field " + name + " of type " + spec.type + " has a fixed width of " + std::to_string(fixed));
            c.length = fixed;
            break;
        default: invalid(file, std::string("field ") + name + " has an unknown type '" + spec.type + "'");
        }
        if (spec.autoIncrement && spec.type != 'I')
            invalid(file, "field " + name + ": only integer fields can be numbered automatically");
        if (spec.type == 'M' || spec.type == 'G' || spec.type == 'W')
            hasMemo = true;
        if (spec.type == 'V' || spec.type == 'Q') {
            ++nullBits;
            needsVersion31 = true;
        }
        if (spec.nullable) {
            c.flags |= Field::kNullable;
            ++nullBits;
        }
        if (spec.binary || spec.type == 'Q' || spec.type == 'W')
            c.flags |= Field::kBinary;
        if (spec.autoIncrement) {
            c.flags |= Field::kAutoIncrement;
            needsVersion31 = true;
        }
        if (spec.type == 'W')
            needsVersion31 = true;
        columns.push_back(c);
    }

    const size_t fieldCount = columns.size() + (nullBits > 0 ? 1 : 0);
    const size_t headerLength = DbfLayout::kPrefixSize + fieldCount * DbfFieldLayout::kSize + 1 + DbfLayout::kBacklinkSize;
    std::vector<uint8_t> header(headerLength, 0);
    header[DbfLayout::kVersion] = needsVersion31 ? DbfLayout::kVisualFoxProExtendedVersion : DbfLayout::kVisualFoxProVersion;
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    uint8_t* lastUpdate = header.data() + DbfLayout::kLastUpdate;
    lastUpdate[0] = uint8_t(local.tm_year % 100);
    lastUpdate[1] = uint8_t(local.tm_mon + 1);
    lastUpdate[2] = uint8_t(local.tm_mday);
    bytes::putLe16(header.data() + DbfLayout::kHeaderLength, uint16_t(headerLength));
    header[DbfLayout::kTableFlags] = hasMemo ? DbfLayout::kFlagMemo : 0;
    header[DbfLayout::kCodePageMark] = options.codePageMark;

    uint32_t offset = 1;
    size_t pos = DbfLayout::kPrefixSize;
    auto writeDescriptor = [&](const std::string& name, char type, uint32_t length, uint8_t decimals, uint8_t flags,
                               uint32_t autoNext, uint8_t autoStep) {
        uint8_t* d = header.data() + pos;
        std::memcpy(d + DbfFieldLayout::kName, name.data(), std::min<size_t>(name.size(), DbfFieldLayout::kMaxNameLength));
        d[DbfFieldLayout::kType] = uint8_t(type);
        bytes::putLe32(d + DbfFieldLayout::kOffset, offset);
        d[DbfFieldLayout::kLength] = uint8_t(length);
        d[DbfFieldLayout::kDecimals] = decimals;
        d[DbfFieldLayout::kFlags] = flags;
        bytes::putLe32(d + DbfFieldLayout::kAutoIncrementNext, autoNext);
        d[DbfFieldLayout::kAutoIncrementStep] = autoStep;
        offset += length;
        pos += DbfFieldLayout::kSize;
    };
    for (const auto& c : columns) {
        const bool autoInc = c.spec.autoIncrement;
        writeDescriptor(c.spec.name, c.spec.type, c.length, c.spec.decimals, c.flags,
                        autoInc ? c.spec.autoIncrementNext : 0, autoInc ? c.spec.autoIncrementStep : 0);
    }
    if (nullBits > 0)
        writeDescriptor("_NullFlags", '0', uint32_t((nullBits + 7) / 8), 0, Field::kSystem | Field::kBinary, 0, 0);
    header[pos] = DbfLayout::kFieldListEnd;
    if (offset > 65535)
        invalid(file, "the record would be longer than 65535 bytes");
    bytes::putLe16(header.data() + DbfLayout::kRecordLength, uint16_t(offset));

    std::filesystem::path memoPath = file;
    memoPath.replace_extension(file.extension() == ".DBF" ? ".FPT" : ".fpt");
    if (hasMemo && std::filesystem::exists(memoPath))
        invalid(memoPath, "a memo file of that name already exists");
    {
        PosixFile out(file, PosixFile::Mode::CreateNew);
        header.push_back(DbfLayout::kEndOfFile);
        out.writeAt(0, header.data(), header.size());
    }
    if (hasMemo)
        MemoFile::create(memoPath, options.memoBlockSize);
}

}  // namespace brevant::engine
