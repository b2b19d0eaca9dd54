#include "core/CellFormat.h"

#include "core/TextValue.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace brevant::core {

CellFormat CellFormat::text(Blanks blanks)
{
    CellFormat format;
    format.blanks_ = blanks;
    return format;
}

CellFormat CellFormat::number(const QString& pattern)
{
    CellFormat format;
    format.kind_ = Kind::Number;
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    format.decimals_ = point < 0 ? 0 : int(pattern.size() - point - 1);
    return format;
}

CellFormat CellFormat::date(const QString& pattern)
{
    CellFormat format;
    format.kind_ = Kind::Date;
    format.datePattern_ = pattern;
    return format;
}

QString CellFormat::written(const engine::Value& value) const
{
    switch (kind_) {
    case Kind::Number: {
        // An empty cell stays empty rather than showing a zero.
        if (value.isNull())
            return {};
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return locale.toString(value.asDouble(), 'f', decimals_);
    }
    case Kind::Date: {
        // Dates reach the list as ISO text.
        const QString text = textOf(value).trimmed();
        const QDate day = QDate::fromString(text, Qt::ISODate);
        if (!day.isValid())
            return text;
        return datePattern_.isEmpty() ? QLocale().toString(day, QLocale::ShortFormat)
                                      : QLocale().toString(day, datePattern_);
    }
    case Kind::Text: break;
    }
    QString text = textOf(value);
    switch (blanks_) {
    case Blanks::Kept: return text;
    case Blanks::Trimmed: return text.trimmed();
    case Blanks::TrailingDropped: return withoutTrailingBlanks(text);
    }
    return text;
}

engine::Value CellFormat::exported(const engine::Value& value) const
{
    using Stored = engine::Value::Kind;
    if (value.isNull())
        return value;
    switch (kind_) {
    case Kind::Number: {
        if (decimals_ > 0)
            return engine::Value(value.asDouble());
        const double number = value.asDouble();
        return std::isfinite(number) ? engine::Value(int64_t(std::llround(number))) : engine::Value();
    }
    case Kind::Date: {
        if (value.kind() == Stored::Date || value.kind() == Stored::DateTime)
            return value;
        const QString text = core::textOf(value).trimmed();
        if (const auto day = engine::Date::fromIso(text.toStdString()))
            return engine::Value(*day);
        return text.isEmpty() ? engine::Value() : engine::Value(text.toStdString());
    }
    case Kind::Text: break;
    }
    if (value.kind() != Stored::Text)
        return value;
    const QString text = written(value);
    return text.isEmpty() ? engine::Value() : engine::Value(text.toStdString());
}

exports::ExportColumn CellFormat::exportColumn(const QString& title) const
{
    exports::ExportColumn column{title.toStdString()};
    if (kind_ == Kind::Number)
        column.decimals = decimals_;
    // A workbook's date pattern has "m" for the month where Qt's has "M".
    if (kind_ == Kind::Date)
        column.dateFormat = QString(datePattern_).replace(QLatin1Char('M'), QLatin1Char('m')).toStdString();
    return column;
}

}  // namespace brevant::core
