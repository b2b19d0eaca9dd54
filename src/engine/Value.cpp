#include "engine/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace brevant::engine {

namespace {

std::string shortestDouble(double v)
{
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

}  // namespace

std::string Currency::toText() const
{
    const bool negative = scaled < 0;
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(scaled) : uint64_t(scaled);
    std::string text = std::to_string(magnitude / 10000);
    uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return negative ? "-" + text : text;
}

std::string Value::asString() const
{
    switch (kind()) {
    case Kind::Null: return {};
    case Kind::Text: return std::get<std::string>(data_);
    case Kind::Integer: return std::to_string(std::get<int64_t>(data_));
    case Kind::Double: return shortestDouble(std::get<double>(data_));
    case Kind::Currency: return std::get<Currency>(data_).toText();
    case Kind::Date: return std::get<Date>(data_).toIso();
    case Kind::DateTime: return std::get<DateTime>(data_).toIso();
    case Kind::Logical: return std::get<bool>(data_) ? "true" : "false";
    }
    return {};
}

int64_t Value::asInt() const
{
    switch (kind()) {
    case Kind::Integer: return std::get<int64_t>(data_);
    case Kind::Double: {
        const double d = std::get<double>(data_);
        return std::isfinite(d) ? int64_t(std::llround(d)) : 0;
    }
    case Kind::Currency: return std::get<Currency>(data_).scaled / 10000;
    case Kind::Logical: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Text: {
        const auto& s = std::get<std::string>(data_);
        size_t start = s.find_first_not_of(' ');
        if (start == std::string::npos)
            return 0;
        int64_t v = 0;
        auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + s.size(), v);
        if (ec == std::errc() && (ptr == s.data() + s.size() || *ptr != '.'))
            return v;
        return int64_t(std::llround(std::strtod(s.c_str() + start, nullptr)));
    }
    default: return 0;
    }
}

double Value::asDouble() const
{
    switch (kind()) {
    case Kind::Integer: return double(std::get<int64_t>(data_));
    case Kind::Double: return std::get<double>(data_);
    case Kind::Currency: return double(std::get<Currency>(data_).scaled) / 10000.0;
    case Kind::Logical: return std::get<bool>(data_) ? 1.0 : 0.0;
    case Kind::Text: return std::strtod(std::get<std::string>(data_).c_str(), nullptr);
    default: return 0.0;
    }
}

Date Value::asDate() const
{
    switch (kind()) {
    case Kind::Date: return std::get<Date>(data_);
    case Kind::DateTime: return std::get<DateTime>(data_).date;
    case Kind::Text: return Date::fromIso(std::get<std::string>(data_)).value_or(Date{});
    default: return Date{};
    }
}

DateTime Value::asDateTime() const
{
    switch (kind()) {
    case Kind::DateTime: return std::get<DateTime>(data_);
    case Kind::Date: return DateTime{std::get<Date>(data_), 0};
    case Kind::Text: {
        const auto& s = std::get<std::string>(data_);
        if (auto dt = DateTime::fromIso(s))
            return *dt;
        if (auto d = Date::fromIso(s))
            return DateTime{*d, 0};
        return DateTime{};
    }
    default: return DateTime{};
    }
}

bool Value::asBool() const
{
    switch (kind()) {
    case Kind::Logical: return std::get<bool>(data_);
    case Kind::Integer: return std::get<int64_t>(data_) != 0;
    case Kind::Double: return std::get<double>(data_) != 0.0;
    case Kind::Text: {
        const auto& s = std::get<std::string>(data_);
        return s == "true" || s == "T" || s == "t" || s == "Y" || s == "y" || s == ".T.";
    }
    default: return false;
    }
}

}  // namespace brevant::engine
