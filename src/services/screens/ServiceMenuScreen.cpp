#include "services/screens/ServiceMenuScreen.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/ServiceTables.h"
#include "engine/EngineError.h"
#include "services/model/ServiceLookup.h"
#include "services/screens/TListPOSServicesForm.h"
#include "stock/model/MaterialLookup.h"
#include "stock/model/StockPicks.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/Doors.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/GridWheelScrolling.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ShowResult.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::services {

namespace {

constexpr int kServiceCodeWidth = 30;  // SERVICE of VRSERVMENU

struct Captions {
    QString title, itemBox, itemPanel, newItem, editItem;
};

Captions captionsOf(MenuItems kind)
{
    if (kind == MenuItems::Descriptions)
        return {QStringLiteral("Maintain reasons settings for:  "), QStringLiteral("  Service details  "),
                QStringLiteral("  Maintain service description "), QStringLiteral("New description"),
                QStringLiteral("Edit description")};
    return {QStringLiteral("Maintain reason settings for:  "), QStringLiteral("  Service items  "),
            QStringLiteral("  Maintain service items "), QStringLiteral("New item"), QStringLiteral("Edit item")};
}

}  // namespace

ServiceMenuScreen::ServiceMenuScreen(MenuItems kind, QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent), kind_(kind)
{
    setWindowTitle(captionsOf(kind_).title);
    menuModel_ = new ui::QueryListModel({{.title = QStringLiteral("Service"), .resultColumn = data::vrservmenu::SERVICE}},
                                        this);
    itemModel_ = new ui::QueryListModel(
        {{.title = QStringLiteral("Description"),
          .resultColumn = data::vrmenu::MENDESC,
          .format = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped)}},
        this);
    buildScreen();
    ui::nameGrid(itemGrid, QStringLiteral("Menu items"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("service-menus.md"));
    ui::guardButtons({{newMenuButton, core::GuardedAction::OpenServiceMenus},
                      {editMenuButton, core::GuardedAction::OpenServiceMenus},
                      {saveMenuButton, core::GuardedAction::OpenServiceMenus},
                      {deleteMenuButton, core::GuardedAction::OpenServiceMenus},
                      {newItemButton, core::GuardedAction::OpenServiceMenus},
                      {editItemButton, core::GuardedAction::OpenServiceMenus},
                      {saveItemButton, core::GuardedAction::OpenServiceMenus},
                      {deleteItemButton, core::GuardedAction::OpenServiceMenus}});
    setSteps({.open = [this] { openTables(); },
              .close =
                  [this] {
                      menuModel_->clear();
                      itemModel_->clear();
                  }});
}

ServiceMenuScreen::~ServiceMenuScreen() = default;

void ServiceMenuScreen::buildScreen()
{
    const Captions captions = captionsOf(kind_);
    auto button = [this](const QString& caption, void (ServiceMenuScreen::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        b->setMinimumHeight(30);
        if (slot != nullptr)
            connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto field = [this](int width) {
        auto* f = new QLineEdit(this);
        f->setMaxLength(width);
        ui::colourWhileFocused(f);
        return f;
    };

    edService = field(kServiceCodeWidth);
    serviceListButton = new QToolButton(this);
    serviceListButton->setText(QStringLiteral("..."));
    serviceLabel = new QLabel(this);
    edDescr = field(250);
    connect(edService, &QLineEdit::textChanged, this, &ServiceMenuScreen::ServiceChanged);
    connect(serviceListButton, &QToolButton::clicked, this, &ServiceMenuScreen::ServiceListClick);

    // The headers are walked, not listed: the list behind the navigator stays out of sight.
    menuList = ui::newRecordGrid(menuModel_, this);
    menuList->setVisible(false);
    menuNavigator = new ui::GridNavigator(menuList, this, [this] { showCurrentMenu(); });

    auto* serviceRow = new QHBoxLayout;
    serviceRow->addWidget(edService, 1);
    serviceRow->addWidget(serviceListButton);
    serviceRow->addWidget(serviceLabel, 1);
    auto* header = new QFormLayout;
    header->addRow(ui::newCaption(QStringLiteral("Service code :"), edService, this), serviceRow);
    header->addRow(ui::newCaption(QStringLiteral("Description :"), edDescr, this), edDescr);
    auto* navigatorRow = new QHBoxLayout;
    navigatorRow->addWidget(menuNavigator);
    navigatorRow->addStretch(1);
    header->addRow(QString(), navigatorRow);

    itemBox = new QGroupBox(captions.itemBox, this);
    itemGrid = ui::newRecordGrid(itemModel_, itemBox);
    itemGrid->horizontalHeader()->setStretchLastSection(true);
    ui::paintGridRows(itemGrid);
    if (kind_ == MenuItems::Descriptions)
        ui::scrollGridByWheel(itemGrid);
    connect(itemGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (bBrowsing())
            DisplayMenuDetails();
    });
    itemNavigator = new ui::GridNavigator(itemGrid, itemBox, [this] { DisplayMenuDetails(); });
    auto* itemBoxLayout = new QVBoxLayout(itemBox);
    itemBoxLayout->addWidget(itemGrid, 1);
    itemBoxLayout->addWidget(itemNavigator, 0, Qt::AlignLeft);

    itemPanel = new QGroupBox(captions.itemPanel, this);
    auto* panelFields = new QFormLayout(itemPanel);
    if (kind_ == MenuItems::StockItems) {
        edCode = field(50);
        stockListButton = new QToolButton(itemPanel);
        stockListButton->setText(QStringLiteral("..."));
        connect(edCode, &QLineEdit::textChanged, this, &ServiceMenuScreen::CodeChanged);
        connect(edCode, &QLineEdit::editingFinished, this, &ServiceMenuScreen::CodeLeft);
        connect(stockListButton, &QToolButton::clicked, this, &ServiceMenuScreen::StockListClick);
        auto* codeRow = new QHBoxLayout;
        codeRow->addWidget(edCode, 1);
        codeRow->addWidget(stockListButton);
        panelFields->addRow(ui::newCaption(QStringLiteral("Item Code :"), edCode, itemPanel), codeRow);
    }
    edItemDesc = field(200);
    panelFields->addRow(ui::newCaption(QStringLiteral("Description :"), edItemDesc, itemPanel), edItemDesc);
    if (kind_ == MenuItems::StockItems) {
        edUnits = field(11);
        panelFields->addRow(ui::newCaption(QStringLiteral("No. of items :"), edUnits, itemPanel), edUnits);
    }

    newMenuButton = button(QStringLiteral("New service"), &ServiceMenuScreen::NewMenuClick);
    editMenuButton = button(QStringLiteral("Edit service"), &ServiceMenuScreen::EditMenuClick);
    saveMenuButton = button(QStringLiteral("Save"), &ServiceMenuScreen::SaveMenu);
    cancelMenuButton = button(QStringLiteral("Cancel"), &ServiceMenuScreen::CancelMenuClick);
    deleteMenuButton = button(QStringLiteral("Delete"), &ServiceMenuScreen::DeleteMenuClick);
    newItemButton = button(captions.newItem, &ServiceMenuScreen::NewItemClick);
    editItemButton = button(captions.editItem, &ServiceMenuScreen::EditItemClick);
    saveItemButton = button(QStringLiteral("Save"), &ServiceMenuScreen::SaveMenuDetails);
    cancelItemButton = button(QStringLiteral("Cancel"), &ServiceMenuScreen::CancelItemClick);
    deleteItemButton = button(QStringLiteral("Delete"), &ServiceMenuScreen::DeleteItemClick);
    backButton = button(QStringLiteral("Back"), nullptr);
    connect(backButton, &QPushButton::clicked, this, &QDialog::close);
    for (auto* b : {saveMenuButton, cancelMenuButton, deleteMenuButton})
        b->setAccessibleName(b->text() + QStringLiteral(" service"));
    for (auto* b : {saveItemButton, cancelItemButton, deleteItemButton})
        b->setAccessibleName(b->text() + QStringLiteral(" item"));

    auto* menuButtons = new QVBoxLayout;
    for (auto* b : {newMenuButton, editMenuButton, saveMenuButton, cancelMenuButton, deleteMenuButton})
        menuButtons->addWidget(b);
    menuButtons->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(header, 1);
    top->addLayout(menuButtons);

    auto* itemButtons = new QVBoxLayout;
    for (auto* b : {newItemButton, editItemButton, saveItemButton, cancelItemButton, deleteItemButton})
        itemButtons->addWidget(b);
    itemButtons->addStretch();
    itemButtons->addWidget(backButton);
    auto* itemSide = new QVBoxLayout;
    itemSide->addWidget(itemBox, 1);
    itemSide->addWidget(itemPanel);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(itemSide, 1);
    bottom->addLayout(itemButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom, 1);
    resize(720, 520);
}

void ServiceMenuScreen::openTables()
{
    connection();
    engine::Table& control = table(data::qmcntrl::kTable);
    control.setOrder(data::qmcntrl::COYCODE);
    setWindowTitle(captionsOf(kind_).title + QString::fromStdString(data::companyName(control, iCoyCode)));
    const engine::Table& headers = table(data::vrservmenu::kTable);
    const engine::Table& items = table(data::vrmenu::kTable);
    table(data::vrservice::kTable);
    ui::limitToColumn(edService, headers, data::vrservmenu::SERVICE);
    ui::limitToColumn(edDescr, headers, data::vrservmenu::MENDESC);
    ui::limitToColumn(edItemDesc, items, data::vrmenu::MENDESC);
    if (edCode)
        ui::limitToColumn(edCode, items, data::vrmenu::MATCODE);
    if (edUnits)
        ui::limitToColumn(edUnits, items, data::vrmenu::CURRENT);
    menuMode.set(ui::EditMode::Mode::Browse);
    itemMode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    SetMenuEdits();
    InitFields();
    runMenus(std::nullopt, 0);
    SetMenuDetailEdits();
}

int ServiceMenuScreen::currentMenu() const { return ui::currentRow(menuList).value_or(-1); }

int ServiceMenuScreen::currentItem() const { return ui::currentRow(itemGrid).value_or(-1); }

QWidget* ServiceMenuScreen::fieldOf(MenuField field) const
{
    return field == MenuField::Service ? static_cast<QWidget*>(edService) : edDescr;
}

QWidget* ServiceMenuScreen::fieldOf(ItemField field) const
{
    switch (field) {
    case ItemField::Code: return edCode;
    case ItemField::Description: return edItemDesc;
    case ItemField::Units: return edUnits;
    }
    return nullptr;
}

QString ServiceMenuScreen::currentService() const
{
    const int row = currentMenu();
    return row < 0 ? QString() : menuModel_->text(row, data::vrservmenu::SERVICE);
}

void ServiceMenuScreen::runMenus(std::optional<uint32_t> recno, int row)
{
    engine::SqlParameters parameters;
    data::setCompany(parameters, iCoyCode);
    menuModel_->setResult(connection().query(menuHeadersStatement(), parameters));
    if (recno)
        row = menuModel_->rowOfRecordNumber(*recno);
    row = std::min(std::max(row, 0), menuModel_->size() - 1);
    if (row >= 0)
        menuList->setCurrentIndex(menuModel_->index(row, 0));
    showCurrentMenu();
}

void ServiceMenuScreen::showCurrentMenu()
{
    const QString service = currentService();
    if (edService->text() == service)
        DisplayMenu();  // no change to show it
    else
        edService->setText(service);
}

void ServiceMenuScreen::ServiceChanged()
{
    if (!bAddMenu) {
        DisplayMenu();
        return;
    }
    const QString code = core::withoutTrailingBlanks(edService->text());
    if (code.isEmpty() || !hasServices(connection(), iCoyCode)) {
        saveMenuButton->setEnabled(false);
        return;
    }
    if (const auto description = menuServiceDescription(connection(), kind_, iCoyCode, code)) {
        serviceLabel->setText(*description);
        edDescr->setText(*description);
        saveMenuButton->setEnabled(true);
    } else {
        serviceLabel->setText(kNoSuchReason);
        saveMenuButton->setEnabled(false);
    }
}

void ServiceMenuScreen::DisplayMenu()
{
    if (!hasConnection())
        return;  // before the opening, or after the close
    const int row = currentMenu();
    if (row < 0) {
        InitFields();
        itemModel_->clear();
        DisplayMenuDetails();
        return;
    }
    edDescr->setText(menuModel_->text(row, data::vrservmenu::MENDESC));
    serviceLabel->clear();
    ShowMenuItems();
}

void ServiceMenuScreen::ShowMenuItems() { runItems(); }

void ServiceMenuScreen::runItems(std::optional<uint32_t> recno)
{
    itemModel_->setResult(connection().query(menuItemsStatement(), menuItemsParameters(iCoyCode, currentService())));
    const int row = recno ? itemModel_->rowOfRecordNumber(*recno) : 0;
    if (itemModel_->size() > 0)
        itemGrid->setCurrentIndex(itemModel_->index(std::max(row, 0), 0));
    DisplayMenuDetails();
}

void ServiceMenuScreen::InitFields()
{
    edService->blockSignals(true);
    edService->clear();
    edService->blockSignals(false);
    serviceLabel->clear();
    edDescr->clear();
}

void ServiceMenuScreen::DisplayMenuDetails()
{
    const int row = currentItem();
    if (row < 0) {
        InitDetFields();
        return;
    }
    edItemDesc->setText(itemModel_->text(row, data::vrmenu::MENDESC));
    if (kind_ == MenuItems::StockItems) {
        edCode->blockSignals(true);
        edCode->setText(itemModel_->text(row, data::vrmenu::MATCODE));
        edCode->blockSignals(false);
        edUnits->setText(QString::number(itemModel_->value(row, data::vrmenu::CURRENT).asInt()));
    }
}

void ServiceMenuScreen::InitDetFields()
{
    edItemDesc->clear();
    if (kind_ == MenuItems::StockItems) {
        edCode->blockSignals(true);
        edCode->clear();
        edCode->blockSignals(false);
        edUnits->setText(QStringLiteral("1"));
    }
}

void ServiceMenuScreen::ChangeControls()
{
    const bool browsing = bBrowsing();
    for (QWidget* control : std::initializer_list<QWidget*>{backButton, newMenuButton, editMenuButton,
                                                            deleteMenuButton, menuNavigator, newItemButton,
                                                            editItemButton, deleteItemButton})
        control->setEnabled(browsing);
    cancelMenuButton->setEnabled(menuMode.entering());
    if (!menuMode.entering())
        saveMenuButton->setEnabled(false);
    else if (bEditMenu)
        saveMenuButton->setEnabled(true);
    saveItemButton->setEnabled(itemMode.entering());
    cancelItemButton->setEnabled(itemMode.entering());
    itemBox->setVisible(!bAddMenu);
    itemBox->setEnabled(browsing);
    itemPanel->setVisible(itemMode.entering());
    itemPanel->setEnabled(itemMode.entering());
}

void ServiceMenuScreen::SetMenuEdits()
{
    edService->setEnabled(bAddMenu);
    serviceListButton->setEnabled(bAddMenu);
    edDescr->setEnabled(menuMode.entering());
    if (bAddMenu)
        edService->setFocus();
    else if (bEditMenu)
        edDescr->setFocus();
}

void ServiceMenuScreen::SetMenuDetailEdits()
{
    const bool entering = itemMode.entering();
    edItemDesc->setEnabled(entering);
    if (kind_ == MenuItems::StockItems) {
        edCode->setEnabled(bAddMenuDet);
        stockListButton->setEnabled(bAddMenuDet && ui::hasDoor<stock::StockCodePick>());
        edUnits->setEnabled(entering);
        if (bAddMenuDet)
            edCode->setFocus();
        else if (bEditMenuDet)
            edItemDesc->setFocus();
    } else if (entering) {
        edItemDesc->setFocus();
    }
}

void ServiceMenuScreen::NewMenuClick()
{
    menuMode.set(ui::EditMode::Mode::Add);
    bCanCont = false;
    ChangeControls();
    InitFields();
    InitDetFields();
    SetMenuEdits();
    saveMenuButton->setEnabled(false);
}

void ServiceMenuScreen::EditMenuClick()
{
    if (currentMenu() < 0)
        return;  // nothing to edit
    menuMode.set(ui::EditMode::Mode::Edit);
    bCanCont = true;
    ChangeControls();
    SetMenuEdits();
}

void ServiceMenuScreen::CancelMenuClick()
{
    menuMode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    SetMenuEdits();
    showCurrentMenu();
}

bool ServiceMenuScreen::CheckMenuDupl()
{
    return services::CheckMenuDupl(connection(), iCoyCode, core::withoutTrailingBlanks(edService->text()));
}

void ServiceMenuScreen::SaveMenu()
{
    const QString code = core::withoutTrailingBlanks(edService->text());
    const auto field = [this](MenuField f) { return fieldOf(f); };
    if (const auto refusal = checkMenuHeader(connection(), kind_, iCoyCode, code, bAddMenu)) {
        ui::showResult<MenuField>(this, *refusal, field);
        return;
    }
    std::optional<uint32_t> editRecord;
    if (bEditMenu) {
        const int row = currentMenu();
        if (row >= 0)
            editRecord = menuModel_->recordNumber(row);
        if (!editRecord) {
            ui::refuse(this, kSaveWentWrong);
            return;
        }
    }
    const MenuWrite saved = services::SaveMenu(table(data::vrservmenu::kTable), iCoyCode, code, edDescr->text(), editRecord);
    if (!ui::showResult<MenuField>(this, saved, field))
        return;
    UpdateMenuStat(QStringLiteral("CH"));
    menuMode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    SetMenuEdits();
    try {
        runMenus(saved.record());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void ServiceMenuScreen::UpdateMenuStat(const QString& status)
{
    // The header stands whether or not its service's mark could be set, and nothing is said:
    // the menu screens have always left a failed mark unreported.
    services::UpdateMenuStat(table(data::vrservice::kTable), kind_, iCoyCode,
                             core::withoutTrailingBlanks(edService->text()), status);
}

void ServiceMenuScreen::DeleteMenuClick()
{
    const int row = currentMenu();
    if (row < 0) {
        ui::refuse(this, kNothingToDelete);
        return;
    }
    const auto recno = menuModel_->recordNumber(row);
    const MenuStep deleted = recno ? deleteMenu(connection(), table(data::vrservmenu::kTable), table(data::vrmenu::kTable),
                                                table(data::vrservice::kTable), kind_, iCoyCode, *recno)
                                   : MenuStep::refused(kMenuNotDeleted);
    if (!ui::showResult(this, deleted)) {
        try {
            runItems();  // some items may be gone
        } catch (const engine::EngineError& e) {
            ui::showError(this, e);
        }
        return;
    }
    try {
        runMenus(std::nullopt, row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void ServiceMenuScreen::NewItemClick()
{
    if (currentMenu() < 0)
        return;  // an item belongs to a menu
    itemMode.set(ui::EditMode::Mode::Add);
    bCanCont = false;
    InitDetFields();
    ChangeControls();
    SetMenuDetailEdits();
}

void ServiceMenuScreen::EditItemClick()
{
    if (currentItem() < 0)
        return;
    itemMode.set(ui::EditMode::Mode::Edit);
    bCanCont = true;
    ChangeControls();
    SetMenuDetailEdits();
}

void ServiceMenuScreen::CancelItemClick()
{
    itemMode.set(ui::EditMode::Mode::Browse);
    bCanCont = false;
    ChangeControls();
    SetMenuDetailEdits();
    DisplayMenuDetails();
}

void ServiceMenuScreen::SaveMenuDetails()
{
    MenuItemEntry entry{edCode ? edCode->text() : QString(), edItemDesc->text(), edUnits ? edUnits->text() : QString()};
    const std::vector<QString> menuCodes = menuItemCodes(connection(), iCoyCode, currentService());
    if (kind_ == MenuItems::StockItems && bAddMenuDet)
        bCanCont = CheckDupitem(menuCodes, core::withoutTrailingBlanks(entry.code));
    const auto field = [this](ItemField f) { return fieldOf(f); };
    if (const auto refusal = checkMenuItem(kind_, entry, bAddMenuDet, menuCodes)) {
        // A missing stock code is warned of harder.
        ui::showResult<ItemField>(this, *refusal, field, refusal->message() == kNoItemCode ? 2 : 1);
        return;
    }
    const int menuRow = currentMenu();
    const int itemRow = currentItem();
    std::optional<uint32_t> editRecord;
    if (bEditMenuDet && itemRow >= 0)
        editRecord = itemModel_->recordNumber(itemRow);
    const ItemWrite saved =
        menuRow >= 0 && (bAddMenuDet || editRecord)
            ? services::SaveMenuDetails(table(data::vrmenu::kTable), kind_, iCoyCode, currentService(),
                                        menuModel_->value(menuRow, data::vrservmenu::MENUID).asInt(), entry, editRecord)
            : ItemWrite::refused(kSaveWentWrong);
    if (!ui::showResult<ItemField>(this, saved, field))
        return;
    itemMode.set(ui::EditMode::Mode::Browse);
    ChangeControls();
    SetMenuDetailEdits();
    try {
        runItems(saved.record());
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void ServiceMenuScreen::DeleteItemClick()
{
    const int row = currentItem();
    const auto recno = row < 0 ? std::nullopt : itemModel_->recordNumber(row);
    if (!ui::showResult(this, deleteMenuItem(table(data::vrmenu::kTable), recno)))
        return;
    try {
        runItems();
        if (itemModel_->size() > 0)
            itemGrid->setCurrentIndex(itemModel_->index(std::min(row, itemModel_->size() - 1), 0));
        DisplayMenuDetails();
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void ServiceMenuScreen::ServiceListClick()
{
    childScreens().open<TListPOSServicesForm>(new TListPOSServicesForm(dataFolder(), settingsFile(), this),
                                              [this](TListPOSServicesForm& list) {
                                                  const QString code = list.picked().value_or(QString()).trimmed();
                                                  if (bAddMenu && !code.isEmpty())
                                                      edService->setText(code);
                                              });
}

std::optional<QString> ServiceMenuScreen::materialDescription(const QString& code)
{
    return stock::findMaterialDescription(connection(), iCoyCode, code);
}

void ServiceMenuScreen::CodeChanged()
{
    if (!bAddMenuDet)
        return;
    const QString code = core::withoutTrailingBlanks(edCode->text());
    if (code.isEmpty())
        return;
    if (const auto description = materialDescription(code))
        edItemDesc->setText(*description);
}

void ServiceMenuScreen::CodeLeft()
{
    // Said once the code is typed, not at every key.
    if (!bAddMenuDet)
        return;
    const QString code = core::withoutTrailingBlanks(edCode->text());
    if (!code.isEmpty() && !materialDescription(code))
        ui::refuse(this, kItemNotFound);
}

void ServiceMenuScreen::StockListClick()
{
    const stock::StockCodePick request{.dataFolder = dataFolder(), .settingsFile = settingsFile(), .iCoyCode = iCoyCode,
                                       .canSelect = itemMode.entering()};
    ui::openThroughDoor(request, this, [this](const std::optional<QString>& code) {
        if (!code)
            return;
        edCode->setText(*code);
        if (bAddMenuDet && !code->isEmpty() && !materialDescription(*code))
            ui::refuse(this, kItemNotFound);
    });
}

}  // namespace brevant::services
