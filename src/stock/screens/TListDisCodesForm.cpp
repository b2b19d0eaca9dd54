#include "stock/screens/TListDisCodesForm.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "data/ControlTables.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "reports/PrintWithProgress.h"
#include "reports/PrinterList.h"
#include "reports/Report.h"
#include "stock/screens/MaterialListColumns.h"
#include "stock/screens/MaterialListReading.h"
#include "stock/model/StockLineLookup.h"
#include "stock/reports/StockListReport.h"
#include "stock/screens/TItemImageForm.h"
#include "stock/screens/TStockLineForm.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/ColumnEntry.h"
#include "ui/common/ColumnTitleSorting.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridColumnFitting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/SearchBox.h"
#include "ui/common/TableNavigator.h"
#include "ui/common/WindowPlacement.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::stock {

namespace {

const QString kStartingSortOrder = QStringLiteral("DESC");

}  // namespace

TListDisCodesForm::TListDisCodesForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent)
{
    setWindowTitle(QStringLiteral("Stock list for:  "));
    // No close box: the list is left through "Select" or "Exit".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui::setBackgroundColour(this, ui::kWheat);
    model_ = new ui::QueryListModel(materialListColumns(), this);
    buildScreen();
    ui::nameGrid(grid, QStringLiteral("Stock items"));
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("materials-list.md"));
    printReport = [this](std::unique_ptr<reports::Report> report) { reports::printStraight(std::move(report), this); };
    // Without a stored placement the list opens at the top left corner of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    ui::keepWindowPlacement(this, this->settingsFile(), QStringLiteral("ListDisCodesForm"));
    setSteps({.open = [this] { openAndList(); },
              .close =
                  [this] {
                      model_->clear();
                      LineTable = nullptr;
                  }});
}

TListDisCodesForm::~TListDisCodesForm() = default;

QWidget* TListDisCodesForm::buildSearchBoxes()
{
    auto* boxes = new QWidget(this);
    auto* layout = new QGridLayout(boxes);
    layout->setContentsMargins(0, 0, 0, 0);
    auto box = [&](const QString& caption, int column) { return ui::addSearchBox(layout, caption, column, boxes); };
    SearchEdit = box(QStringLiteral("Search description : "), 0);
    GroupEdit = box(QStringLiteral("Search Group :"), 1);
    CodeEdit = box(QStringLiteral("Search code :"), 2);
    edAltSrch = box(QStringLiteral("Alternate code :"), 3);
    layout->setColumnStretch(0, 2);
    for (int column = 1; column < 4; ++column)
        layout->setColumnStretch(column, 1);
    connect(SearchEdit, &QLineEdit::textChanged, this, [this] { search(MaterialListKind::DescriptionSearch, SearchEdit); });
    connect(GroupEdit, &QLineEdit::textChanged, this, [this] { search(MaterialListKind::GroupSearch, GroupEdit); });
    connect(CodeEdit, &QLineEdit::textChanged, this, &TListDisCodesForm::Finditem);
    connect(edAltSrch, &QLineEdit::textChanged, this, &TListDisCodesForm::FindAlternateCode);
    return boxes;
}

QGroupBox* TListDisCodesForm::buildLineBox()
{
    lineBox = new QGroupBox(QStringLiteral("  Active Line  "), this);
    StockEdit = new QLineEdit(lineBox);
    ui::colourWhileFocused(StockEdit);
    lineButton = new QPushButton(QStringLiteral("..."), lineBox);
    lineButton->setAutoDefault(false);
    lineButton->setFixedWidth(32);
    lineDescription = new QLabel(lineBox);
    lineNavigator = new ui::TableNavigator([this] { return LineTable; }, [this] { DisplayStockLine(); }, lineBox);
    auto* layout = new QHBoxLayout(lineBox);
    layout->addWidget(ui::newCaption(QStringLiteral("Code :"), StockEdit, lineBox));
    layout->addWidget(StockEdit);
    layout->addWidget(lineButton);
    layout->addWidget(lineDescription, 1);
    layout->addWidget(lineNavigator);
    connect(StockEdit, &QLineEdit::textChanged, this, &TListDisCodesForm::GetStockLine);
    connect(lineButton, &QPushButton::clicked, this, [this] {
        childScreens().open<TStockLineForm>(new TStockLineForm(dataFolder(), settingsFile(), this),
                                            [this](TStockLineForm& closed) {
                                                if (const auto line = closed.picked(); line && !line->isEmpty())
                                                    choseLine(*line);
                                            });
    });
    lineBox->hide();
    return lineBox;
}

void TListDisCodesForm::buildScreen()
{
    QWidget* searchBoxes = buildSearchBoxes();
    allItemsBox = new QCheckBox(QStringLiteral("Display all items"), this);
    allItemsBox->setChecked(true);
    nonStockBox = new QCheckBox(QStringLiteral("Display non-stock items only"), this);
    connect(allItemsBox, &QCheckBox::toggled, this, &TListDisCodesForm::ChangeDisplay);
    connect(nonStockBox, &QCheckBox::toggled, this, &TListDisCodesForm::ChangeDisplay);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(allItemsBox);
    ticks->addWidget(nonStockBox);
    ticks->addStretch();

    grid = ui::newRecordGrid(model_, this);
    ui::paintListRows(grid, model_);
    titleSorting_ = new ui::ColumnTitleSorting(
        grid, kStartingSortOrder,
        [this](int column, const QString&) {
            switch (column) {
            case materialList::StockCode: StockByCode(); break;
            case materialList::Supplier: StockBySupplier(); break;
            case materialList::Group: ByGroup(); break;
            case materialList::Description: StockByDescr(); break;
            default: break;
            }
        },
        {materialList::StockCode, materialList::Supplier, materialList::Group, materialList::Description});
    const int widths[] = {110, 110, 90, 80, 240, 70, 70, 100};
    for (int column = 0; column < int(std::size(widths)); ++column)
        grid->setColumnWidth(column, widths[column]);
    ui::fitColumnsOnResize(grid, {100, 100, 0, 0, 220, 0, 0, 0});
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TListDisCodesForm::updateImageButton);

    selectButton = new QPushButton(QStringLiteral("Select"), this);
    exitButton = new QPushButton(QStringLiteral("Exit"), this);
    imageButton = new QPushButton(QStringLiteral("Image"), this);
    imageButton->setToolTip(QStringLiteral("View/link image to selected item"));
    imageButton->hide();
    printButton = new QPushButton(QStringLiteral("Print list"), this);
    for (auto* button : {selectButton, exitButton, imageButton, printButton}) {
        // Return in a search box must not pick or close.
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
    }
    connect(selectButton, &QPushButton::clicked, this, &TListDisCodesForm::SelectClick);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(imageButton, &QPushButton::clicked, this, &TListDisCodesForm::ImageClick);
    connect(printButton, &QPushButton::clicked, this, &TListDisCodesForm::PrintListClick);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(printButton);
    bottom->addWidget(imageButton);
    bottom->addStretch();
    bottom->addWidget(selectButton);
    bottom->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(searchBoxes);
    layout->addLayout(ticks);
    layout->addWidget(buildLineBox());
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(1000, 600);
}

QString TListDisCodesForm::sSortOrder() const { return titleSorting_->sortOrder(); }

TItemImageForm* TListDisCodesForm::imageScreen() const { return dynamic_cast<TItemImageForm*>(openedScreen()); }

std::optional<QString> TListDisCodesForm::picked() const
{
    return bSelected ? std::optional<QString>(CodeHolder) : std::nullopt;
}

void TListDisCodesForm::openAndList()
{
    CodeHolder.clear();
    bSelected = false;
    connection();
    LineTable = &table(data::stkline::kTable);
    data::linkToCompany(*LineTable, iCoyCode);
    {
        // The search boxes hold what the columns they search can hold.
        const auto materials = engine::Table::open(folder(), data::materials::kTable,
                                                   engine::Table::Options{engine::Table::Access::ReadOnly, false});
        using namespace data::materials;
        ui::limitToColumn(SearchEdit, *materials, MATDESC);
        ui::limitToColumn(GroupEdit, *materials, STKGROUP);
        ui::limitToColumn(CodeEdit, *materials, MATCODE);
        ui::limitToColumn(edAltSrch, *materials, SRCHNAME);
        ui::limitToColumn(StockEdit, *LineTable, data::stkline::CNTRLCODE);
    }
    setWindowTitle(QStringLiteral("Stock list for:  ") +
                   QString::fromStdString(data::companyName(table(data::qmcntrl::kTable), iCoyCode)).trimmed());
    titleSorting_->setSortOrder(kStartingSortOrder);
    {
        // The boxes are set without listing; the list is run once, below.
        const QSignalBlocker all(allItemsBox);
        allItemsBox->setChecked(true);
    }
    lineBox->setVisible(false);
    {
        const QSignalBlocker line(StockEdit);
        StockEdit->setText(activeLineCode());
    }
    findTypedLine();
    AllEntries();
}

QString TListDisCodesForm::activeLineCode() const
{
    if (!LineTable || LineTable->isEmpty())
        return {};
    return core::trimmedText(*LineTable, data::stkline::CNTRLCODE);
}

MaterialListQuery TListDisCodesForm::listOf(MaterialListKind kind, const QString& searchText) const
{
    MaterialListQuery query;
    query.kind = kind;
    query.lineMode = !allItemsBox->isChecked();
    query.lineCode = activeLineCode();
    query.nonStockOnly = nonStockBox->isChecked();
    query.searchText = searchText;
    query.sortOrder = sSortOrder();
    return query;
}

void TListDisCodesForm::showList(MaterialListQuery query)
{
    if (!hasConnection())
        return;
    try {
        readMaterialList(connection(), programMaterialItems(), *model_, iCoyCode, query);
    } catch (const engine::EngineError& e) {
        model_->clear();
        ui::showError(this, e);
    }
    shown_ = query;
    // A fresh list stands on its first item.
    if (model_->rowCount() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
    updateImageButton();
}

void TListDisCodesForm::UpDateMaterialsQu()
{
    if (allItemsBox->isChecked())
        AllEntries();
    else
        ByGroup();
}

void TListDisCodesForm::AllEntries() { showList(listOf(MaterialListKind::AllEntries)); }
void TListDisCodesForm::ByGroup() { showList(listOf(MaterialListKind::ByGroup)); }
void TListDisCodesForm::StockByCode() { showList(listOf(MaterialListKind::StockByCode)); }
void TListDisCodesForm::StockBySupplier() { showList(listOf(MaterialListKind::StockBySupplier)); }
void TListDisCodesForm::StockByDescr() { showList(listOf(MaterialListKind::StockByDescr)); }

void TListDisCodesForm::search(MaterialListKind kind, const QLineEdit* box)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty())
        UpDateMaterialsQu();
    else
        showList(listOf(kind, text));
}

void TListDisCodesForm::Finditem()
{
    const QString text = CodeEdit->text().trimmed();
    if (text.isEmpty())
        AllEntries();
    else
        showList(listOf(MaterialListKind::CodeSearch, text));
}

void TListDisCodesForm::FindAlternateCode()
{
    // An emptied box leaves the list as it is.
    const QString text = edAltSrch->text().trimmed();
    if (!text.isEmpty())
        showList(listOf(MaterialListKind::AlternateCodeSearch, text));
}

void TListDisCodesForm::ChangeDisplay()
{
    lineBox->setVisible(!allItemsBox->isChecked());
    UpDateMaterialsQu();
}

void TListDisCodesForm::DisplayStockLine()
{
    const QString code = activeLineCode();
    if (StockEdit->text() == code)
        GetStockLine();  // the same text is no change, but the line moved
    else
        StockEdit->setText(code);
}

void TListDisCodesForm::GetStockLine()
{
    try {
        if (findTypedLine())
            UpDateMaterialsQu();
    } catch (const engine::EngineError& e) {
        // The lines could not be read: the list stays as it was.
        ui::showError(this, e);
    }
}

bool TListDisCodesForm::findTypedLine()
{
    if (!LineTable)
        return false;
    const QString code = StockEdit->text().trimmed();
    if (code.isEmpty()) {
        lineDescription->clear();
        return false;
    }
    using namespace data::stkline;
    if (LineTable->isEmpty())
        lineDescription->setText(QStringLiteral("Stock lines not entered."));
    else if (goToStockLine(*LineTable, code))
        lineDescription->setText(core::trimmedText(*LineTable, STKDESC));
    else
        lineDescription->setText(QStringLiteral("Stock line code not found."));
    lineNavigator->updateButtons();
    return true;
}

void TListDisCodesForm::choseLine(const QString& lineCode) { StockEdit->setText(lineCode); }

void TListDisCodesForm::updateImageButton()
{
    imageButton->setVisible(!materialImageLocation(*model_, shownRow()).isEmpty());
}

int TListDisCodesForm::shownRow() const { return ui::currentRow(grid).value_or(-1); }

void TListDisCodesForm::SelectClick()
{
    const int row = shownRow();
    if (!isActiveMaterial(*model_, row)) {
        ui::beep();
        if (!ui::prompts().question(this, QStringLiteral("Stock item has been discontinued. Select anyway?")))
            return;
    }
    bSelected = true;
    CodeHolder = materialCode(*model_, row);
    accept();
}

void TListDisCodesForm::ImageClick()
{
    const int row = shownRow();
    const QString location = materialImageLocation(*model_, row);
    if (location.isEmpty())
        return;
    const QString code = materialCode(*model_, row);
    auto* screen = new TItemImageForm(dataFolder(), settingsFile(), this);
    screen->setWindowTitle(QStringLiteral("Picture of stock item:  ") + code);
    screen->sDataPath = location;
    screen->sMatCodeCoy = code + QStringLiteral("-") + QString::number(iCoyCode);
    childScreens().open<TItemImageForm>(screen);
}

void TListDisCodesForm::PrintListClick()
{
    if (!hasConnection() || model_->rowCount() == 0)
        return;
    ui::goToRow(grid, 0);
    const StockListInput input{.iCoyCode = iCoyCode, .list = shown_, .iPrinter = reports::currentPrinterIndex()};
    try {
        printReport(stockListReport(folder(), input));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

}  // namespace brevant::stock
