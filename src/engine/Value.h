#pragma once

#include "engine/DateTime.h"

#include <cstdint>
#include <string>
#include <variant>

namespace brevant::engine {

// A money amount with four implied decimals, as currency columns store it.
struct Currency {
    int64_t scaled = 0;  // amount * 10000
    auto operator<=>(const Currency&) const = default;
    std::string toText() const;  // shortest decimal form: "18", "21.35", "-0.5"
};

// One column value: null, text (UTF-8; binary columns keep their bytes), a whole number, a
// floating-point number, currency, a date, a datetime or a logical. Readers convert between
// the kinds the way the screens need them ("as text", "as integer", …).
class Value {
public:
    enum class Kind { Null, Text, Integer, Double, Currency, Date, DateTime, Logical };

    Value() = default;
    Value(std::string text) : data_(std::move(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(int v) : data_(int64_t(v)) {}
    Value(int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(Currency v) : data_(v) {}
    Value(Date v) : data_(v) {}
    Value(DateTime v) : data_(v) {}
    Value(bool v) : data_(v) {}

    static Value null() { return Value(); }

    Kind kind() const { return Kind(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Conversions; null gives "", 0, 0.0, an invalid date and false.
    std::string asString() const;
    int64_t asInt() const;
    double asDouble() const;
    Date asDate() const;
    DateTime asDateTime() const;
    bool asBool() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::string, int64_t, double, Currency, Date, DateTime, bool> data_;
};

}  // namespace brevant::engine
