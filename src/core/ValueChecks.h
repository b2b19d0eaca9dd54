#pragma once

// The checks of values that no column can refuse by itself: a percentage outside 0 to 100, a
// range of dates that ends before it starts, letters in a number, an e-mail address that is not
// one. Each answers the refusal's message, naming the field as its screen captions it, or
// nothing when the value may be stored.

#include <QDate>
#include <QString>
#include <optional>

namespace brevant::core {

std::optional<QString> percentageRefusal(double percent, const QString& field);

// Either date may be empty (no range yet).
std::optional<QString> dateRangeRefusal(const QDate& start, const QDate& end, const QString& startField,
                                        const QString& endField);

// A day that may not lie after `latest` (today, say), which the message names as `latestName`.
std::optional<QString> dateAfterRefusal(const QDate& day, const QDate& latest, const QString& field,
                                        const QString& latestName);

enum class NumberKind { Whole, Decimal };
// The typed text (blanks at either end ignored); an empty text is no number and is refused.
std::optional<QString> numberRefusal(const QString& typed, NumberKind kind, const QString& field);

// An address of the form name@domain (one "@", no blank, a domain of dotted names); an empty text
// is no address and is allowed: the field is left empty.
bool isEmailAddress(const QString& address);
std::optional<QString> emailAddressRefusal(const QString& address, const QString& field);

// An amount or a count that cannot be negative (a limit in dollars, an id).
std::optional<QString> belowZeroRefusal(double value, const QString& field);

// A time of day typed as four digits on the 24-hour clock, "0000" to "2359" or "2400" ("1300"
// is 1.00 pm); an empty text is no time and is allowed: the field is left empty.
std::optional<QString> clockTimeRefusal(const QString& typed, const QString& field);

}  // namespace brevant::core
