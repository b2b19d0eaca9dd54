#include "ui/common/QueryListModel.h"

#include <QAbstractItemView>

namespace brevant::ui {

namespace {
const std::string kRecordNumber = "_RECNO";
}

QueryListModel::QueryListModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), resultColumns_(columns_.size(), -1)
{
}

void QueryListModel::setResult(engine::SqlResult result) { setResult(std::move(result), {}); }

void QueryListModel::setResult(engine::SqlResult placing, LaterColumns later)
{
    beginResetModel();
    result_ = std::move(placing);
    selectedColumns_ = result_.columns.size();
    later_ = std::move(later);
    if (later_.read)
        result_.columns.insert(result_.columns.end(), later_.names.begin(), later_.names.end());
    for (size_t column = 0; column < columns_.size(); ++column) {
        const std::string& name = columns_[column].resultColumn;
        resultColumns_[column] = name.empty() ? -1 : result_.columnIndex(name);
    }
    recordNumberColumn_ = result_.columnIndex(kRecordNumber);
    endResetModel();
}

void QueryListModel::removeResultRow(int row)
{
    if (row < 0 || row >= size())
        return;
    beginRemoveRows({}, row, row);
    result_.rows.erase(result_.rows.begin() + row);
    endRemoveRows();
}

const engine::Value* QueryListModel::cell(int row, int resultColumn) const
{
    if (row < 0 || row >= size() || resultColumn < 0)
        return nullptr;
    auto& values = result_.rows[size_t(row)];
    if (size_t(resultColumn) >= values.size() && values.size() == selectedColumns_ && later_.read) {
        // A row that is gone meanwhile, or that cannot be read now, shows empty cells; a
        // failure is read again when the row is next wanted.
        std::vector<engine::Value> rest;
        try {
            rest = later_.read(values);
        } catch (const std::exception&) {
            return nullptr;
        }
        rest.resize(later_.names.size());
        values.insert(values.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    }
    return size_t(resultColumn) < values.size() ? &values[size_t(resultColumn)] : nullptr;
}

void QueryListModel::forEachRow(const std::function<void(int row)>& visit) const
{
    for (int row = 0; row < size(); ++row)
        visit(row);
}

engine::Value QueryListModel::value(int row, std::string_view column) const
{
    const engine::Value* found = cell(row, result_.columnIndex(std::string(column)));
    return found ? *found : engine::Value();
}

QString QueryListModel::text(int row, std::string_view column) const
{
    return core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped).written(value(row, column));
}

std::optional<uint32_t> QueryListModel::recordNumber(int row) const
{
    const engine::Value* found = cell(row, recordNumberColumn_);
    if (!found)
        return std::nullopt;
    return uint32_t(found->asInt());
}

int QueryListModel::rowOfRecordNumber(uint32_t wanted) const
{
    for (int row = 0; row < size(); ++row)
        if (recordNumber(row) == wanted)
            return row;
    return -1;
}

int QueryListModel::firstRowWhere(std::string_view column, const std::function<bool(const engine::Value&)>& test) const
{
    const int resultColumn = result_.columnIndex(std::string(column));
    for (int row = 0; row < size(); ++row) {
        const engine::Value* found = cell(row, resultColumn);
        if (test(found ? *found : engine::Value()))
            return row;
    }
    return -1;
}

std::optional<CellColours> QueryListModel::columnColours(const QModelIndex& cell, bool selected) const
{
    if (!cell.isValid() || cell.column() >= columnCount())
        return std::nullopt;
    const ListColourRule& rule = columns_[size_t(cell.column())].colours;
    if (!rule)
        return std::nullopt;
    return rule(*this, cell, selected);
}

QVariant QueryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size() || index.column() >= columnCount())
        return {};
    const ListColumn& column = columns_[size_t(index.column())];
    if (role == Qt::DisplayRole) {
        if (column.computed)
            return column.computed(*this, index.row());
        const engine::Value* stored = cell(index.row(), resultColumns_[size_t(index.column())]);
        return column.format.written(stored ? *stored : engine::Value());
    }
    if (role == Qt::TextAlignmentRole && column.alignment.toInt() != 0)
        return int(column.alignment);
    return {};
}

QVariant QueryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    const ListColumn& column = columns_[size_t(section)];
    if (role == Qt::DisplayRole)
        return column.title;
    if (role == Qt::TextAlignmentRole && column.titleAlignment.toInt() != 0)
        return int(column.titleAlignment);
    return {};
}

void paintListRows(QAbstractItemView* grid, const QueryListModel* list, CellColourRule rule)
{
    paintGridRows(grid, [list, rule = std::move(rule)](const QModelIndex& cell, bool selected) {
        if (const auto colours = list->columnColours(cell, selected))
            return *colours;
        return rule(cell, selected);
    });
}

}  // namespace brevant::ui
