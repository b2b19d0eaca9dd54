#pragma once

// What the stock screens share: the grid of a list of lines or groups (the code, then the
// description stretching to the grid's width), and the pickers' bottom row: the navigator, then
// "New", "Select" and "Exit".

class QHBoxLayout;
class QPushButton;
class QTableView;
class QWidget;

namespace brevant::ui {
class QueryListModel;
}

namespace brevant::stock {

QTableView* newStockListGrid(ui::QueryListModel* list, QWidget* parent);

struct PickerButtons {
    QPushButton* exit = nullptr;
    QPushButton* select = nullptr;
    QPushButton* create = nullptr;  // "New"
};

// Makes the buttons on `picker` and lays them out after `navigator`.
QHBoxLayout* newPickerButtonRow(QWidget* picker, QWidget* navigator, PickerButtons& buttons);

}  // namespace brevant::stock
