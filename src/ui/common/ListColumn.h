#pragma once

// One column of a list grid over a query's result: its title, what it shows (a result column by
// name, or a value made from the row, such as a lookup), how the text is aligned and written,
// and, when its cells are coloured otherwise than the rest of the row, its colour rule.

#include "core/CellFormat.h"
#include "ui/common/GridRowPainting.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <string>

namespace brevant::ui {

class QueryListModel;

using ComputedCell = std::function<QVariant(const QueryListModel& list, int row)>;
using ListColourRule = std::function<CellColours(const QueryListModel& list, const QModelIndex& cell, bool selected)>;

struct ListColumn {
    QString title{};
    std::string resultColumn{};      // the result column shown, in any letter case
    ComputedCell computed{};         // set instead of resultColumn: the value shown, as it is given
    Qt::Alignment alignment{};       // of the cells; none leaves them to the grid
    Qt::Alignment titleAlignment{};  // of the title; none leaves it to the grid
    core::CellFormat format{};       // how the result column's value is written
    ListColourRule colours{};        // none: the grid's rule for the whole row
};

}  // namespace brevant::ui
