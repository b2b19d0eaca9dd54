#pragma once

// The materials list: the company's stock items, narrowed to one stock line and to non-stock
// items, searched by description, group, stock or bar code and alternate code, sorted by a
// click on a column title; shows an item's picture, prints the list and picks an item. Openers
// show it window-modal with open() and read `bSelected` and `CodeHolder` when it finishes;
// "Select" is enabled only when the opener lets the user pick (it is the opener's to set).

#include "engine/SqlDatabase.h"
#include "engine/Table.h"
#include "stock/model/MaterialListSnapshot.h"
#include "stock/model/MaterialListStatements.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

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
class ScreenLifeCycle;
class TableNavigator;
}

namespace brevant::stock {

class TItemImageForm;

class TListDisCodesForm : public QDialog {
public:
    TListDisCodesForm(QString dataFolder, QString settingsFile, QWidget* parent = nullptr);
    ~TListDisCodesForm() override;

    int iCoyCode = 0;        // set by the opener
    QString CodeHolder;      // out: the chosen stock code
    bool bSelected = false;  // out: an item was chosen

    // The list's sort direction, "DESC" or "ASC"; "DESC" at every opening.
    QString sSortOrder() const;

    void FormActivate();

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

protected:
    void done(int result) override;

private:
    void buildScreen();
    QWidget* buildSearchBoxes();
    QGroupBox* buildLineBox();
    void openAndList();
    void closeTables();

    // The list the screen's boxes ask for, by `kind`.
    MaterialListQuery listOf(MaterialListKind kind, const QString& searchText = {}) const;
    void search(MaterialListKind kind, const QLineEdit* box);
    void showList(MaterialListQuery query);
    void updateImageButton();
    QString activeLineCode() const;
    // Seeks the line typed in the line box and describes it; false when the box is empty.
    bool findTypedLine();
    void choseLine(const QString& lineCode);

    QString dataFolder_;
    QString settingsFile_;
    std::unique_ptr<engine::SqlDatabase> connection_;
    std::unique_ptr<engine::Table> CntrlTable;
    std::unique_ptr<engine::Table> LineTable;
    ui::QueryListModel* model_ = nullptr;
    ui::ColumnTitleSorting* titleSorting_ = nullptr;
    ui::ScreenLifeCycle* lifeCycle_ = nullptr;
    MaterialListQuery shown_;
    QPointer<TItemImageForm> imageScreen_;
};

}  // namespace brevant::stock
