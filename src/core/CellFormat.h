#pragma once

// How a list cell's stored value is written in the grid: as its text (as stored, without the
// trailing blanks, or without blanks at either end), as a number with a fixed count of decimals
// ("0.00"), or as a date, in the locale's short form or by a pattern ("dd/MM/yyyy"). And how it
// is exported, as the same kind of value: a number shown with its decimals, a date shown by the
// same pattern.

#include "engine/Value.h"
#include "export/ExportTable.h"

#include <QString>

namespace brevant::core {

class CellFormat {
public:
    enum class Blanks { Kept, TrailingDropped, Trimmed };

    CellFormat() = default;  // the text as stored

    static CellFormat text(Blanks blanks);
    // `pattern` is "0" or "0." followed by one "0" a decimal place.
    static CellFormat number(const QString& pattern);
    // An empty pattern writes the locale's short form. Text that is no date is shown trimmed.
    static CellFormat date(const QString& pattern = {});

    QString written(const engine::Value& value) const;
    // The value an export writes: a number column's number (a whole one for "0"), a date
    // column's date, a text column's text as the grid writes it; other stored kinds (numbers,
    // logicals) as they are; empty cells as none.
    engine::Value exported(const engine::Value& value) const;
    exports::ExportColumn exportColumn(const QString& title) const;

private:
    enum class Kind { Text, Number, Date };

    Kind kind_ = Kind::Text;
    Blanks blanks_ = Blanks::Kept;
    int decimals_ = 0;
    QString datePattern_;
};

}  // namespace brevant::core
