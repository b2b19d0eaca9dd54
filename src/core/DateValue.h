#pragma once

// The tables' dates as the screens' dates, and back.

#include "engine/Value.h"

#include <QDate>

namespace brevant::core {

inline engine::Date engineDate(const QDate& day) { return engine::Date{day.year(), day.month(), day.day()}; }

inline engine::Value dateValue(const QDate& day) { return engine::Value(engineDate(day)); }

// An invalid QDate for an empty date.
inline QDate qDateOf(const engine::Value& value)
{
    const engine::Date d = value.asDate();
    return QDate(d.year, d.month, d.day);
}

}  // namespace brevant::core
