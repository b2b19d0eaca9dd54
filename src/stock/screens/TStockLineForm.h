#pragma once

// The stock line picker (ui::PickList): the company's lines, sorted by a click on a column
// title, one handed back. Openers open it as a child screen and read `sCodeHolder` (picked())
// once it has finished. "New" opens the stock line maintenance screen and lists the lines again
// afterwards, in the order the list had.

#include "ui/common/PickList.h"

class QPushButton;

namespace brevant::ui {
class ColumnTitleSorting;
}

namespace brevant::stock {

class TStockControlForm;

class TStockLineForm : public ui::PickList {
public:
    TStockLineForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStockLineForm() override;

    QString& sCodeHolder = CodeHolder;  // the chosen line code

    // The sort direction of the last title click, "ASC" or "DESC"; empty before the first.
    QString sSortOrder() const;

    void NewClick();

    const ui::QueryListModel& lines() const { return rows(); }

    QPushButton* newButton = nullptr;

private:
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
};

}  // namespace brevant::stock
