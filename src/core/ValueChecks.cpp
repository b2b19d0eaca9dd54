#include "core/ValueChecks.h"

#include "core/DecimalText.h"

#include <QStringList>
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

}  // namespace brevant::core
