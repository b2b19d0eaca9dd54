#pragma once

// The grid's view of a list of services: the code and the description of each row of a query
// over VRSERVICE, under the titles the screen gives.

#include "engine/SqlDatabase.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <optional>

namespace brevant::services {

class ServiceListModel : public QAbstractTableModel {
public:
    enum Column { Code, Description, ColumnCount };

    ServiceListModel(QStringList titles, QObject* parent) : QAbstractTableModel(parent), titles_(std::move(titles)) {}

    void setRows(engine::SqlResult rows);
    const engine::SqlResult& rows() const { return rows_; }
    int size() const { return int(rows_.size()); }

    // A column of a row, read without the trailing blanks; empty when there is no such row.
    QString text(int row, const char* column) const;
    QString code(int row) const;
    bool hasMenu(int row) const;
    // The row's record number in VRSERVICE, when the query selected _RECNO.
    std::optional<uint32_t> recno(int row) const;
    // The row that holds this record, -1 when none does.
    int rowOfRecno(uint32_t recno) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : size(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : ColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const engine::Value* cell(int row, const char* column) const;

    QStringList titles_;
    engine::SqlResult rows_;
};

}  // namespace brevant::services
