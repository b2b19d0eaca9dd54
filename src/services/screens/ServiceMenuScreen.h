#pragma once

// The service menu screen, shared by its two variants: menu headers (VRSERVMENU) walked by a
// navigator, the current menu's items (VRMENU) in a grid, and the item panel. The variants
// (TSetServiceForm with description items, TSetServiceNJForm with stock items) differ only in
// their captions, in which services a menu may be built for and in what an item holds; the
// rules are in ServiceMenus. Every save writes at once, so the screen may close in any mode.

#include "services/model/ServiceMenus.h"
#include "ui/common/EditMode.h"
#include "ui/common/RecordScreen.h"

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace brevant::ui {
class GridNavigator;
class QueryListModel;
}  // namespace brevant::ui

namespace brevant::services {

class ServiceMenuScreen : public ui::RecordScreen {
public:
    ~ServiceMenuScreen() override;

    // The header's mode (bAddMenu, bEditMenu) and the item's (bAddMenuDet, bEditMenuDet).
    ui::EditMode menuMode, itemMode;
    const bool& bAddMenu = menuMode.adding();
    const bool& bEditMenu = menuMode.editing();
    const bool& bAddMenuDet = itemMode.adding();
    const bool& bEditMenuDet = itemMode.editing();
    bool bBrowsing() const { return !menuMode.entering() && !itemMode.entering(); }
    // Stock items: the item may be saved.
    bool bCanCont = false;

    MenuItems kind() const { return kind_; }

    void DisplayMenu();
    void InitFields();
    bool CheckMenuDupl();
    void SetMenuEdits();
    void SetMenuDetailEdits();
    void ChangeControls();
    void DisplayMenuDetails();
    void InitDetFields();
    void SaveMenu();
    void UpdateMenuStat(const QString& status);
    void SaveMenuDetails();
    // Brings the items of the current menu (LinktoServiceMenu, ShowMenuItems).
    void ShowMenuItems();

    const ui::QueryListModel* menus() const { return menuModel_; }
    const ui::QueryListModel* items() const { return itemModel_; }
    int currentMenu() const;
    int currentItem() const;

    QLineEdit* edService = nullptr;
    QToolButton* serviceListButton = nullptr;
    QLabel* serviceLabel = nullptr;
    QLineEdit* edDescr = nullptr;
    QTableView* menuList = nullptr;  // not shown: the rows the header navigator walks
    ui::GridNavigator* menuNavigator = nullptr;
    QGroupBox* itemBox = nullptr;
    QTableView* itemGrid = nullptr;
    ui::GridNavigator* itemNavigator = nullptr;
    QGroupBox* itemPanel = nullptr;
    QLineEdit* edItemDesc = nullptr;
    QLineEdit* edCode = nullptr;  // stock items only
    QToolButton* stockListButton = nullptr;
    QLineEdit* edUnits = nullptr;  // stock items only
    QPushButton* newMenuButton = nullptr;
    QPushButton* editMenuButton = nullptr;
    QPushButton* saveMenuButton = nullptr;
    QPushButton* cancelMenuButton = nullptr;
    QPushButton* deleteMenuButton = nullptr;
    QPushButton* newItemButton = nullptr;
    QPushButton* editItemButton = nullptr;
    QPushButton* saveItemButton = nullptr;
    QPushButton* cancelItemButton = nullptr;
    QPushButton* deleteItemButton = nullptr;
    QPushButton* backButton = nullptr;

    // The buttons' handlers.
    void NewMenuClick();
    void EditMenuClick();
    void CancelMenuClick();
    void DeleteMenuClick();
    void NewItemClick();
    void EditItemClick();
    void CancelItemClick();
    void DeleteItemClick();
    void ServiceListClick();
    void StockListClick();

protected:
    ServiceMenuScreen(MenuItems kind, QString dataFolder, QString settingsFile, QWidget* parent);

private:
    void buildScreen();
    void openTables();
    // Runs the header list again and shows the header of record `recno` (or row `row`).
    void runMenus(std::optional<uint32_t> recno, int row = 0);
    void runItems(std::optional<uint32_t> recno = std::nullopt);
    // Puts the current header's service into edService and shows its menu.
    void showCurrentMenu();
    QString currentService() const;
    void ServiceChanged();
    void CodeChanged();
    void CodeLeft();
    std::optional<QString> materialDescription(const QString& code);
    QWidget* fieldOf(MenuField field) const;
    QWidget* fieldOf(ItemField field) const;

    MenuItems kind_;
    ui::QueryListModel* menuModel_ = nullptr;
    ui::QueryListModel* itemModel_ = nullptr;
};

}  // namespace brevant::services
