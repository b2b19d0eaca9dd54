#include "core/CellFormat.h"

#include "core/TextValue.h"

#include <QDate>
#include <QLocale>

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

}  // namespace brevant::core
