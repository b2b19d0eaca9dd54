#include "core/ValueChecks.h"

#include "core/DecimalText.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace brevant::core {

std::optional<QString> percentageRefusal(double percent, const QString& field)
{
    if (std::isfinite(percent) && percent >= 0.0 && percent <= 100.0)
        return std::nullopt;
    return QStringLiteral("%1 must be a percentage from 0 to 100.").arg(field);
}

std::optional<QString> dateRangeRefusal(const QDate& start, const QDate& end, const QString& startField,
                                        const QString& endField)
{
    if (!start.isValid() || !end.isValid() || end >= start)
        return std::nullopt;
    return QStringLiteral("%1 must not be before %2.").arg(endField, startField);
}

std::optional<QString> dateAfterRefusal(const QDate& day, const QDate& latest, const QString& field,
                                        const QString& latestName)
{
    if (!day.isValid() || !latest.isValid() || day <= latest)
        return std::nullopt;
    return QStringLiteral("%1 must not be after %2.").arg(field, latestName);
}

std::optional<QString> numberRefusal(const QString& typed, NumberKind kind, const QString& field)
{
    const QString text = typed.trimmed();
    if (kind == NumberKind::Whole) {
        bool whole = false;
        text.toLongLong(&whole);
        if (whole)
            return std::nullopt;
        return QStringLiteral("%1 must be a whole number.").arg(field);
    }
    if (const auto value = decimalValue(text); value && std::isfinite(*value))
        return std::nullopt;
    return QStringLiteral("%1 must be a number.").arg(field);
}

bool isEmailAddress(const QString& address)
{
    const QStringList parts = address.split(QLatin1Char('@'));
    if (parts.size() != 2 || parts[0].isEmpty())
        return false;
    for (const QChar c : address)
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
    const QStringList labels = parts[1].split(QLatin1Char('.'));
    if (labels.size() < 2)
        return false;
    for (const QString& label : labels)
        if (label.isEmpty() || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
            return false;
    return true;
}

std::optional<QString> emailAddressRefusal(const QString& address, const QString& field)
{
    const QString text = address.trimmed();
    if (text.isEmpty() || isEmailAddress(text))
        return std::nullopt;
    return QStringLiteral("%1 must be an e-mail address of the form name@domain (such as anna@shop.com.au).").arg(field);
}

std::optional<QString> belowZeroRefusal(double value, const QString& field)
{
    if (value >= 0.0)
        return std::nullopt;
    return QStringLiteral("%1 must not be below 0.").arg(field);
}

std::optional<QString> clockTimeRefusal(const QString& typed, const QString& field)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const bool fourDigits =
        text.size() == 4 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (fourDigits) {
        const int hours = text.left(2).toInt();
        const int minutes = text.right(2).toInt();
        if ((hours < 24 && minutes < 60) || (hours == 24 && minutes == 0))
            return std::nullopt;
    }
    return QStringLiteral("%1 must be a time of four digits on the 24-hour clock, such as 0900 or 1730.").arg(field);
}

}  // namespace brevant::core
