#pragma once

// The materials list: the company's stock items, narrowed to one stock line and to non-stock
// items, searched by description, group, stock or bar code and alternate code, sorted by a
// click on a column title; shows an item's picture, prints the list and picks an item. Openers
// open it as a child screen (the stock side's door, stock::StockCodePick, does) and read the
// pick one way, picked() (`bSelected` and `CodeHolder`), once it has finished; "Select" is
// enabled only when the opener lets the user pick (it is the opener's to set).

#include "stock/model/MaterialListSnapshot.h"
#include "stock/model/MaterialListStatements.h"
#include "ui/common/RecordScreen.h"

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace brevant::reports {
class Report;
}

namespace brevant::ui {
class ColumnTitleSorting;
class QueryListModel;
class TableNavigator;
}

namespace brevant::stock {

class TItemImageForm;

class TListDisCodesForm : public ui::RecordScreen {
public:
    TListDisCodesForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TListDisCodesForm() override;

    QString CodeHolder;      // out: the chosen stock code
    bool bSelected = false;  // out: an item was chosen
    // The code picked, or nothing: the one result, as a picker hands it back.
    std::optional<QString> picked() const;

    // The list's sort direction, "DESC" or "ASC"; "DESC" at every opening.
    QString sSortOrder() const;

    // The list operations.
    void UpDateMaterialsQu();
    void AllEntries();
    void ByGroup();
    void StockByCode();
    void StockBySupplier();
    void StockByDescr();
    void Finditem();
    void FindAlternateCode();
    void ChangeDisplay();
    void GetStockLine();
    void DisplayStockLine();

    void SelectClick();
    void ImageClick();
    void PrintListClick();

    // What the list shows now: its operation, filters and direction.
    const MaterialListQuery& shownList() const { return shown_; }
    const ui::QueryListModel& materials() const { return *model_; }
    const ui::ColumnTitleSorting* titleSorting() const { return titleSorting_; }

    // How "Print list" hands the report to the printer (a long one prints in the background,
    // with its progress and Cancel); tests print into a PDF instead.
    std::function<void(std::unique_ptr<reports::Report>)> printReport;
    // The picture screen "Image" opened, while it is open.
    TItemImageForm* imageScreen() const;

    QTableView* grid = nullptr;
    QLineEdit* SearchEdit = nullptr;  // "Search description : "
    QLineEdit* GroupEdit = nullptr;   // "Search Group :"
    QLineEdit* CodeEdit = nullptr;    // "Search code :"
    QLineEdit* edAltSrch = nullptr;   // "Alternate code :"
    QCheckBox* allItemsBox = nullptr;
    QCheckBox* nonStockBox = nullptr;
    QGroupBox* lineBox = nullptr;
    QLineEdit* StockEdit = nullptr;
    QPushButton* lineButton = nullptr;
    QLabel* lineDescription = nullptr;
    ui::TableNavigator* lineNavigator = nullptr;
    QPushButton* selectButton = nullptr;
    QPushButton* exitButton = nullptr;
    QPushButton* imageButton = nullptr;
    QPushButton* printButton = nullptr;

private:
    void buildScreen();
    QWidget* buildSearchBoxes();
    QGroupBox* buildLineBox();
    void openAndList();

    // The list the screen's boxes ask for, by `kind`.
    MaterialListQuery listOf(MaterialListKind kind, const QString& searchText = {}) const;
    void search(MaterialListKind kind, const QLineEdit* box);
    void showList(MaterialListQuery query);
    void updateImageButton();
    // The list's current row, -1 when it is empty.
    int shownRow() const;
    QString activeLineCode() const;
    // Seeks the line typed in the line box and describes it; false when the box is empty.
    bool findTypedLine();
    void choseLine(const QString& lineCode);

    engine::Table* LineTable = nullptr;  // the company's lines, while the tables are open
    ui::QueryListModel* model_ = nullptr;
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
    MaterialListQuery shown_;
};

}  // namespace brevant::stock
