#include "ui/common/QueryListModel.h"

#include "ui/common/Prompts.h"

#include <QAbstractItemView>

namespace brevant::ui {

namespace {
const std::string kRecordNumber = "_RECNO";
// The rows read with the list: a screenful on any grid, and some to scroll through.
constexpr size_t kFirstRows = 128;
// A later read: at least this many rows, and as many as the list holds, so that reading a whole
// long list costs a few dozen reads.
constexpr size_t kFurtherRows = 512;
}

QueryListModel::QueryListModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), resultColumns_(columns_.size(), -1)
{
}

void QueryListModel::setResult(engine::SqlResult result) { setResult(std::move(result), {}); }

void QueryListModel::setResult(engine::SqlResult placing, LaterColumns later)
{
    beginResetModel();
    stream_.reset();
    result_.rows = std::move(placing.rows);
    setColumns(std::move(placing.columns), std::move(later));
    endResetModel();
}

void QueryListModel::setQuery(engine::SqlDatabase& database, const std::string& sql,
                              const engine::SqlParameters& parameters, LaterColumns later)
{
    auto stream = std::make_unique<engine::SqlRowStream>(database, sql, parameters);
    std::vector<std::vector<engine::Value>> rows;
    stream->read(kFirstRows, rows);
    beginResetModel();
    result_.rows = std::move(rows);
    setColumns(stream->columns(), std::move(later));
    stream_ = stream->atEnd() ? nullptr : std::move(stream);
    endResetModel();
}

void QueryListModel::setColumns(std::vector<std::string> columns, LaterColumns later)
{
    result_.columns = std::move(columns);
    selectedColumns_ = result_.columns.size();
    later_ = std::move(later);
    if (later_.read)
        result_.columns.insert(result_.columns.end(), later_.names.begin(), later_.names.end());
    for (size_t column = 0; column < columns_.size(); ++column) {
        const std::string& name = columns_[column].resultColumn;
        resultColumns_[column] = name.empty() ? -1 : result_.columnIndex(name);
    }
    recordNumberColumn_ = result_.columnIndex(kRecordNumber);
}

void QueryListModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        readMore(std::max(kFurtherRows, result_.size()));
}

void QueryListModel::readMore(size_t count)
{
    if (!stream_)
        return;
    std::vector<std::vector<engine::Value>> rows;
    try {
        stream_->read(count, rows);
    } catch (const std::exception& e) {
        // The rows read so far stay listed.
        stream_.reset();
        if (showReadFailure_)
            showReadFailure_(e);
        else
            showError(nullptr, e);
        return;
    }
    if (!rows.empty()) {
        beginInsertRows({}, size(), size() + int(rows.size()) - 1);
        result_.rows.insert(result_.rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        endInsertRows();
    }
    if (stream_->atEnd())
        stream_.reset();
}

bool QueryListModel::readPast(int row) const
{
    if (row + 1 < size())
        return true;
    // Finding a row reads on through a list not read whole; the grid hears of the new rows.
    auto* self = const_cast<QueryListModel*>(this);
    while (self->stream_ && row + 1 >= size())
        self->readMore(std::max(kFurtherRows, result_.size()));
    return row + 1 < size();
}

const engine::SqlResult& QueryListModel::allRows()
{
    while (stream_)
        readMore(std::max(kFurtherRows, result_.size()));
    // Rows not read whole yet are completed here, so that every row holds every column.
    for (int row = 0; row < size(); ++row)
        (void)cell(row, int(result_.columns.size()) - 1);
    return result_;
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

void QueryListModel::forEachRow(const std::function<void(int row)>& visit)
{
    allRows();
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
    for (int row = 0; row < size() || readPast(row - 1); ++row)
        if (recordNumber(row) == wanted)
            return row;
    return -1;
}

int QueryListModel::firstRowWhere(std::string_view column, const std::function<bool(const engine::Value&)>& test) const
{
    const int resultColumn = result_.columnIndex(std::string(column));
    for (int row = 0; row < size() || readPast(row - 1); ++row) {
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
