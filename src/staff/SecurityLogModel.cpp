#include "staff/SecurityLogModel.h"

#include "data/StaffTables.h"
#include "core/TextValue.h"

#include <QDate>
#include <QLocale>

namespace brevant::staff {

void SecurityLogModel::setEvents(engine::SqlResult events)
{
    using namespace data::seclog;
    beginResetModel();
    events_ = std::move(events);
    sourceColumn_.clear();
    for (const char* column : {FNAME, LNAME, ENDATE, ENTIME, PURPOSE})
        sourceColumn_.push_back(events_.columnIndex(column));
    endResetModel();
}

QVariant SecurityLogModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case EntryDate: case EntryTime: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Action: return int(Qt::AlignCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    const int source = sourceColumn_[size_t(index.column())];
    if (source < 0)
        return {};
    const QString text = core::textOf(events_.rows[size_t(index.row())][size_t(source)]).trimmed();
    if (index.column() == EntryDate) {
        const QDate day = QDate::fromString(text, Qt::ISODate);
        return day.isValid() ? QLocale().toString(day, QLocale::ShortFormat) : text;
    }
    return text;
}

QVariant SecurityLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {QStringLiteral("First Name"), QStringLiteral("Last Name"),
                                       QStringLiteral("Entry Date"), QStringLiteral("Entry Time"),
                                       QStringLiteral("Action")};
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return titles[section];
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

}  // namespace brevant::staff
