#pragma once

// The numbers a job is known by: its sequence within the customer (the part of the job code
// after the customer's code: SMITH-7) and its bar code (CLIJOBS.CLIJOBNO, 13 digits of EAN-13),
// and the checks that neither repeats among one customer's jobs.

#include <QString>

#include <cstdint>
#include <random>

namespace brevant::engine {
class Table;
}

namespace brevant::jobs {

// The sequence after `lastJobNo`, the customer's last one, counted with carries: "" gives "1",
// "12" gives "13", "19" gives "20", "99" gives "100", "Z" gives "AA", "EZ" gives "FA"; a character
// other than a digit or a capital steps to the next character code ("1a" gives "1b"). A value
// that starts with a letter is raised to capitals (a-z only) first.
QString GetNextJobNo(const QString& lastJobNo);

// The EAN-13 check digit of `digits` as one character: three times the sum of every second
// digit from the rightmost, plus the others, made up to a multiple of ten. A character that is
// not a digit counts as 0.
QString GetModulo10(const QString& digits);

// The range a bar code's random draw comes from: kFirstBarCodeDraw up to, not including,
// kEndBarCodeDraw.
inline constexpr int32_t kFirstBarCodeDraw = -1076661305;
inline constexpr int32_t kEndBarCodeDraw = 333404103;

// The bar code made from the draw r: r × 1000 wrapped to a signed 32-bit number, its size in
// decimal, padded on the right with zeros to 12 digits, and the check digit.
QString barCodeFor(int32_t r);
// A bar code from a fresh draw of `random`.
QString newBarCode(std::mt19937& random);
// A bar code from this thread's generator, seeded from the clock on first use.
QString newBarCode();

// True when 13 digits whose last is the check digit of the first 12.
bool isEan13(const QString& digits);

// True when no job of the customer `clientCoy` (CLIENTCOY, as SMITH-1) has the job code
// `jobCode` (JOBNO); values are compared without surrounding blanks, deleted rows never count.
// The table's cursor, order and range stay as they were.
bool CheckDuplicate(engine::Table& cliJobs, const QString& clientCoy, const QString& jobCode);
// The same for the bar code `barCode` (CLIJOBNO). A bar code of another customer is free.
bool ChckDupBarCode(engine::Table& cliJobs, const QString& clientCoy, const QString& barCode);

}  // namespace brevant::jobs
