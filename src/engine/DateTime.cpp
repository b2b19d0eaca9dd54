#include "engine/DateTime.h"
#include "engine/LocalToday.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace brevant::engine {

namespace {

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

bool parseNumber(std::string_view text, int& out)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

bool Date::isValid() const
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int64_t Date::julianDay() const
{
    const int64_t a = (14 - month) / 12;
    const int64_t y = int64_t(year) + 4800 - a;
    const int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

Date Date::fromJulianDay(int64_t jdn)
{
    const int64_t a = jdn + 32044;
    const int64_t b = (4 * a + 3) / 146097;
    const int64_t c = a - 146097 * b / 4;
    const int64_t d = (4 * c + 3) / 1461;
    const int64_t e = c - 1461 * d / 4;
    const int64_t m = (5 * e + 2) / 153;
    Date date;
    date.day = int(e - (153 * m + 2) / 5 + 1);
    date.month = int(m + 3 - 12 * (m / 10));
    date.year = int(100 * b + d - 4800 + m / 10);
    return date;
}

std::string Date::toIso() const
{
    if (year < 0 || year > 9999 || month < 0 || month > 99 || day < 0 || day > 99) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
        return buf;
    }
    // Every date column of every row a statement reads comes this way: without printf.
    std::string iso = "0000-00-00";
    const auto digits = [&iso](size_t at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            iso[at + size_t(i)] = char('0' + value % 10);
    };
    digits(0, year, 4);
    digits(5, month, 2);
    digits(8, day, 2);
    return iso;
}

std::string Date::toDbf() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
    return buf;
}

std::optional<Date> Date::fromIso(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    Date d;
    if (!parseNumber(text.substr(0, 4), d.year) || !parseNumber(text.substr(5, 2), d.month) ||
        !parseNumber(text.substr(8, 2), d.day) || !d.isValid())
        return std::nullopt;
    return d;
}

std::optional<Date> Date::fromDbf(std::string_view text)
{
    if (text.size() != 8)
        return std::nullopt;
    Date d;
    if (!parseNumber(text.substr(0, 4), d.year) || !parseNumber(text.substr(4, 2), d.month) ||
        !parseNumber(text.substr(6, 2), d.day) || !d.isValid())
        return std::nullopt;
    return d;
}

std::string DateTime::toIso() const
{
    DateTime rounded = *this;
    int64_t secs = (int64_t(msecsOfDay) + 500) / 1000;
    if (secs >= 86400) {
        rounded.date = date.addDays(1);
        secs -= 86400;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%sT%02d:%02d:%02d", rounded.date.toIso().c_str(), int(secs / 3600),
                  int(secs / 60 % 60), int(secs % 60));
    return buf;
}

std::optional<DateTime> DateTime::fromIso(std::string_view text)
{
    if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto date = Date::fromIso(text.substr(0, 10));
    int h = 0, m = 0, s = 0;
    if (!date || !parseNumber(text.substr(11, 2), h) || !parseNumber(text.substr(14, 2), m) ||
        !parseNumber(text.substr(17, 2), s) || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return DateTime{*date, int32_t((h * 3600 + m * 60 + s) * 1000)};
}

Date localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace brevant::engine
