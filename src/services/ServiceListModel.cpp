#include "services/ServiceListModel.h"

#include "data/ServiceTables.h"
#include "core/TextValue.h"

namespace brevant::services {

void ServiceListModel::setRows(engine::SqlResult rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

const engine::Value* ServiceListModel::cell(int row, const char* column) const
{
    const int c = rows_.columnIndex(column);
    if (row < 0 || row >= size() || c < 0)
        return nullptr;
    return &rows_.rows[size_t(row)][size_t(c)];
}

QString ServiceListModel::text(int row, const char* column) const
{
    const engine::Value* value = cell(row, column);
    if (!value)
        return {};
    QString s = core::textOf(*value);
    // Stored text is blank-padded; the value is what comes before the padding.
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

QString ServiceListModel::code(int row) const { return text(row, data::vrservice::SERVCODE); }

bool ServiceListModel::hasMenu(int row) const
{
    const engine::Value* value = cell(row, data::vrservice::HASMENU);
    return value && value->asInt() == 1;
}

std::optional<uint32_t> ServiceListModel::recno(int row) const
{
    const engine::Value* value = cell(row, "_RECNO");
    if (!value)
        return std::nullopt;
    return uint32_t(value->asInt());
}

int ServiceListModel::rowOfRecno(uint32_t wanted) const
{
    for (int row = 0; row < size(); ++row)
        if (recno(row) == wanted)
            return row;
    return -1;
}

QVariant ServiceListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Code: return code(index.row());
    case Description: return text(index.row(), data::vrservice::SERVDESCR);
    default: return {};
    }
}

QVariant ServiceListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= titles_.size())
        return {};
    return titles_[section];
}

}  // namespace brevant::services
