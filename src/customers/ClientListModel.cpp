#include "customers/ClientListModel.h"

#include "data/CustomerTables.h"
#include "core/TextValue.h"

namespace brevant::customers {

namespace {

const QString kTitles[ClientListModel::ColumnCount] = {
    QStringLiteral("Code"), QStringLiteral("Full Name"), QStringLiteral("Last or Company name"),
    QStringLiteral("Postal Address"), QStringLiteral("Phone No.")};

// The result column behind each grid column. CLIENTS comes first in the join, so a name that
// both tables have (CLICODE) is found as CLIENTS's.
const char* const kSourceColumns[ClientListModel::ColumnCount] = {
    data::clients::CLICODE, data::clients::FULLNAME, data::clients::LNAME, data::cliwip::POSTADDR1,
    data::cliwip::PHONENUM};

}  // namespace

void ClientListModel::setResult(engine::SqlResult result)
{
    beginResetModel();
    result_ = std::move(result);
    for (int column = 0; column < ColumnCount; ++column)
        resultColumns_[size_t(column)] = result_.columnIndex(kSourceColumns[column]);
    canBillColumn_ = result_.columnIndex(data::clients::CANBILL);
    endResetModel();
}

engine::Value ClientListModel::value(int row, int resultColumn) const
{
    if (row < 0 || row >= rowCount() || resultColumn < 0)
        return {};
    const auto& values = result_.rows[size_t(row)];
    return size_t(resultColumn) < values.size() ? values[size_t(resultColumn)] : engine::Value();
}

QString ClientListModel::clientCode(int row) const
{
    return core::textOf(value(row, resultColumns_[Code])).trimmed();
}

bool ClientListModel::isClosed(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    return value(row, canBillColumn_).asInt() == 0;
}

QVariant ClientListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return core::textOf(value(index.row(), resultColumns_[size_t(index.column())]));
    if (role == Qt::TextAlignmentRole && index.column() == Phone)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ClientListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return kTitles[section];
    if (role == Qt::TextAlignmentRole && section == Phone)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

}  // namespace brevant::customers
