#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevant::engine {

// A calendar date (proleptic Gregorian).
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool isValid() const;
    // Julian day number, the day count that datetime columns store.
    int64_t julianDay() const;
    static Date fromJulianDay(int64_t jdn);
    Date addDays(int64_t days) const { return fromJulianDay(julianDay() + days); }

    std::string toIso() const;                                  // YYYY-MM-DD
    static std::optional<Date> fromIso(std::string_view text);  // YYYY-MM-DD
    std::string toDbf() const;                                  // YYYYMMDD
    static std::optional<Date> fromDbf(std::string_view text);  // YYYYMMDD

    auto operator<=>(const Date&) const = default;
};

// A date with the time of day in milliseconds.
struct DateTime {
    Date date;
    int32_t msecsOfDay = 0;

    std::string toIso() const;  // YYYY-MM-DDTHH:MM:SS, rounded to the nearest second
    static std::optional<DateTime> fromIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace brevant::engine
