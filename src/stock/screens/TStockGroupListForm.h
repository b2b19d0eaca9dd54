#pragma once

// The stock group picker (ui::PickList): the groups of one of the company's lines, one handed
// back. The opener sets `sLineCode` (the line shown first; empty for the company's first line),
// opens it as a child screen (the stock side's door, stock::StockGroupPick, does) and reads
// `sCodeHolder` (picked()) once it has finished. The line navigator steps through the company's
// lines; "New" opens the stock line maintenance screen and lists the groups again afterwards.

#include "ui/common/PickList.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace brevant::engine {
class Table;
}

namespace brevant::ui {
class TableNavigator;
}

namespace brevant::stock {

inline const QString kLineNotFound = QStringLiteral("Line code not found.");

class TStockGroupListForm : public ui::PickList {
public:
    TStockGroupListForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TStockGroupListForm() override;

    QString sLineCode;                  // set by the opener: the line shown first, or empty
    QString& sCodeHolder = CodeHolder;  // the chosen group code

    void NewClick();

    const ui::QueryListModel& groups() const { return rows(); }

    QGroupBox* lineBox = nullptr;
    QLineEdit* lineCodeField = nullptr;  // "Line Code : "
    QLineEdit* lineDescField = nullptr;  // "Description :", or why no line is shown
    ui::TableNavigator* lineNavigator = nullptr;
    ui::GridNavigator*& groupNavigator = navigator;
    QPushButton* newButton = nullptr;

private:
    QGroupBox* buildLineBox();
    void OpenTables();
    // Shows the line of the code in the line field and its groups.
    void lineCodeChanged();
    void showCurrentLine();
    // Puts the code in the line field, which shows its line, also when the field held it.
    void setLineCode(const QString& code);
    // Lists the groups of `lineCode`; none for an empty code.
    void listGroups(const QString& lineCode);

    engine::Table* LineCursor = nullptr;  // the company's lines, while the tables are open
    QString listedLine_;                  // the line whose groups are listed
};

}  // namespace brevant::stock
