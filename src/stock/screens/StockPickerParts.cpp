#include "stock/screens/StockPickerParts.h"

#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace brevant::stock {

QTableView* newStockListGrid(ui::QueryListModel* list, QWidget* parent)
{
    QTableView* grid = ui::newRecordGrid(list, parent);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 150);
    ui::paintListRows(grid, list);
    return grid;
}

QHBoxLayout* newPickerButtonRow(QWidget* picker, QWidget* navigator, PickerButtons& buttons)
{
    auto button = [picker](const QString& caption) {
        auto* b = new QPushButton(caption, picker);
        // Return in the grid must not press a button.
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        return b;
    };
    buttons.exit = button(QStringLiteral("Exit"));
    buttons.select = button(QStringLiteral("Select"));
    buttons.create = button(QStringLiteral("New"));
    auto* row = new QHBoxLayout;
    row->addWidget(navigator);
    row->addStretch();
    for (QPushButton* b : {buttons.create, buttons.select, buttons.exit})
        row->addWidget(b);
    return row;
}

}  // namespace brevant::stock
