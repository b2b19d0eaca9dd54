#include "jobs/model/JobNumbers.h"

#include "data/JobTables.h"
#include "engine/DbfLayout.h"
#include "engine/Table.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <numeric>
#include <utility>
#include <vector>

namespace brevant::jobs {

namespace {

bool isAsciiLetter(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Capitals for a-z only, as customer codes are raised.
QString asciiUpper(QString text)
{
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - u'a' + u'A'));
    return text;
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString trimmed(const engine::Value& value) { return QString::fromStdString(value.asString()).trimmed(); }

// The records that may be the customer's: those the tag CLIENTCOY files under the key when the
// tag indexes the bare column for every row, else every record.
std::vector<uint32_t> candidateRows(engine::Table& jobs, const QString& clientCoy)
{
    const char* const column = data::clijobs::CLIENTCOY;
    const auto* tag = jobs.index() ? jobs.index()->findTag(column) : nullptr;
    if (tag && QString::fromStdString(tag->cdx.keyExpression).trimmed().compare(column, Qt::CaseInsensitive) == 0 &&
        tag->cdx.forExpression.empty())
        return jobs.recnosWithKey(column, jobs.keyFor(*tag, engine::Value(clientCoy.toStdString())));
    std::vector<uint32_t> all(jobs.recordCount());
    std::iota(all.begin(), all.end(), 1u);
    return all;
}

// Whether a live row of the customer holds `wanted` in `column`. Reads the records without
// moving the cursor, so that a screen's position, order, range and pending edit stay.
bool customerHas(engine::Table& jobs, const QString& clientCoy, const char* column, const QString& wanted)
{
    const QString customer = clientCoy.trimmed();
    const QString value = wanted.trimmed();
    const engine::Field& customerField = jobs.field(data::clijobs::CLIENTCOY);
    const engine::Field& valueField = jobs.field(column);
    std::vector<uint8_t> spare;
    for (const uint32_t recno : candidateRows(jobs, customer)) {
        const uint8_t* record = jobs.recordAt(recno, false, spare);
        if (!record || record[0] == engine::DbfLayout::kDeleted)
            continue;
        if (trimmed(jobs.valueIn(customerField, record)) == customer &&
            trimmed(jobs.valueIn(valueField, record)) == value)
            return true;
    }
    return false;
}

}  // namespace

QString GetNextJobNo(const QString& lastJobNo)
{
    QString last = withoutTrailingBlanks(lastJobNo);
    if (last.isEmpty())
        return QStringLiteral("1");
    if (isAsciiLetter(last.front()))
        last = asciiUpper(last);
    // Counted as on a counter: a 9 becomes 0 and a Z becomes A, carrying one into the character
    // before ("19" gives "20", "EZ" gives "FA", "AZZ" gives "BAA"); past the first character
    // the carry adds a "1" or an "A" in front ("99" gives "100", "Z" gives "AA"). Any other
    // character steps to the next character code.
    for (qsizetype i = last.size() - 1; i >= 0; --i) {
        const char16_t c = last[i].unicode();
        if (c == u'9' || c == u'Z') {
            last[i] = c == u'9' ? u'0' : u'A';
            if (i == 0)
                last.prepend(c == u'9' ? u'1' : u'A');
            continue;
        }
        last[i] = QChar(char16_t(c + 1));
        break;
    }
    return last;
}

QString GetModulo10(const QString& digits)
{
    int everySecondFromRight = 0;  // the rightmost digit, the third from the right, ...
    int others = 0;
    bool counted = true;
    for (qsizetype i = digits.size() - 1; i >= 0; --i, counted = !counted) {
        const int digit = isAsciiDigit(digits[i]) ? digits[i].unicode() - u'0' : 0;
        (counted ? everySecondFromRight : others) += digit;
    }
    const int check = (10 - (3 * everySecondFromRight + others) % 10) % 10;
    return QString(QChar(char16_t(u'0' + check)));
}

QString barCodeFor(int32_t r)
{
    const auto n = static_cast<int32_t>(static_cast<uint32_t>(r) * 1000u);
    // In 64 bits, as the size of the lowest 32-bit number has no 32-bit value.
    const QString digits = QString::number(std::llabs(int64_t{n})).leftJustified(12, u'0');
    return digits + GetModulo10(digits);
}

QString newBarCode(std::mt19937& random)
{
    std::uniform_int_distribution<int32_t> draw(kFirstBarCodeDraw, kEndBarCodeDraw - 1);
    return barCodeFor(draw(random));
}

QString newBarCode()
{
    // Seeded once per thread: seeding at every call would give two jobs made within one tick of
    // the clock the same code.
    thread_local std::mt19937 random = [] {
        const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::seed_seq seed{uint32_t(ticks), uint32_t(ticks >> 32)};
        return std::mt19937(seed);
    }();
    return newBarCode(random);
}

bool isEan13(const QString& digits)
{
    if (digits.size() != 13 || !std::all_of(digits.begin(), digits.end(), isAsciiDigit))
        return false;
    return digits.back() == GetModulo10(digits.left(12)).front();
}

bool CheckDuplicate(engine::Table& cliJobs, const QString& clientCoy, const QString& jobCode)
{
    return !customerHas(cliJobs, clientCoy, data::clijobs::JOBNO, jobCode);
}

bool ChckDupBarCode(engine::Table& cliJobs, const QString& clientCoy, const QString& barCode)
{
    return !customerHas(cliJobs, clientCoy, data::clijobs::CLIJOBNO, barCode);
}

}  // namespace brevant::jobs
