#include "ui/common/PickList.h"

#include "core/TextValue.h"
#include "data/CompanyContext.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::ui {

PickList::PickList(QString dataFolder, QString settingsFile, Setup setup, QWidget* parent, Qt::WindowFlags flags)
    : RecordScreen(std::move(dataFolder), std::move(settingsFile), parent, flags), setup_(std::move(setup))
{
    model_ = new QueryListModel(setup_.columns, this);
    buildScreen();
    nameGrid(grid, setup_.listName);
    if (!setup_.placementSection.isEmpty())
        keepWindowPlacement(this, this->settingsFile(), setup_.placementSection);
    attachHelpTopic(this, setup_.helpPage);
    ScreenLifeCycle::Steps steps{.open = setup_.open ? setup_.open : [this] { listRows(); },
                                 .close =
                                     [this] {
                                         if (setup_.close)
                                             setup_.close();
                                         model_->clear();
                                     }};
    if (setup_.listAtEachActivation)
        steps.refresh = [this] { listRows(); };
    setSteps(std::move(steps));
}

PickList::~PickList() = default;

void PickList::buildScreen()
{
    grid = newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    paintListRows(grid, model_, setup_.rowColours);
    if (setup_.makeRowsView) {
        rowsView = setup_.makeRowsView(this);
        rowsView->setModel(model_);
        rowsView->setSelectionModel(grid->selectionModel());
        nameGrid(rowsView, setup_.listName);
        grid->hide();
    }
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(grid), rowsView}) {
        if (!view)
            continue;
        view->installEventFilter(this);
        connect(view, &QAbstractItemView::doubleClicked, this, [this] {
            if (selectButton->isEnabled())
                SelectClick();
        });
    }
    if (setup_.withNavigator)
        navigator = new GridNavigator(grid, this);

    selectButton = new QPushButton(setup_.selectCaption, this);
    exitButton = new QPushButton(setup_.exitCaption, this);
    for (auto* button : {selectButton, exitButton}) {
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
    }
    // Without a search box, Return anywhere picks, as in the grid; Return in a search box must
    // not pick whichever row happens to be current.
    selectButton->setDefault(!setup_.search);
    connect(selectButton, &QPushButton::clicked, this, &PickList::SelectClick);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    if (setup_.search) {
        searchBox = new QLineEdit(this);
        if (setup_.search->maxLength > 0)
            searchBox->setMaxLength(setup_.search->maxLength);
        colourWhileFocused(searchBox);
        auto* searchRow = new QHBoxLayout;
        searchRow->addWidget(newCaption(setup_.search->caption, searchBox, this));
        searchRow->addWidget(searchBox, 1);
        layout->addLayout(searchRow);
        connect(searchBox, &QLineEdit::textChanged, this, [this] {
            // A search that fails says why and leaves the list as it was.
            try {
                listRows();
            } catch (const std::exception& e) {
                showError(this, e);
            }
        });
    }
    layout->addWidget(grid, 1);
    if (rowsView)
        layout->addWidget(rowsView, 1);
    buttons_ = new QHBoxLayout;
    if (navigator)
        buttons_->addWidget(navigator);
    buttons_->addStretch();
    buttons_->addWidget(selectButton);
    buttons_->addWidget(exitButton);
    layout->addLayout(buttons_);
    resize(460, 400);
}

void PickList::clearPick()
{
    bSelected = false;
    CodeHolder.clear();
}

std::optional<QString> PickList::picked() const
{
    return bSelected ? std::optional<QString>(CodeHolder) : std::nullopt;
}

void PickList::listRows()
{
    clearPick();
    engine::SqlParameters parameters;
    if (setup_.parameters)
        parameters = setup_.parameters(iCoyCode);
    else
        data::setCompany(parameters, iCoyCode);
    const QString typed = searchBox ? searchBox->text().trimmed() : QString();
    std::string statement = setup_.statement;
    if (!typed.isEmpty()) {
        statement = setup_.search->statement;
        parameters.set("sSearch", core::textValue(typed));
    }
    // An error here is the life cycle's on opening: it says why and closes the list.
    showRows(statement, parameters);
    if (setup_.caption)
        setWindowTitle(setup_.caption(connection(), iCoyCode));
}

void PickList::clearRows()
{
    clearPick();
    model_->clear();
}

void PickList::showRows(const std::string& statement, const engine::SqlParameters& parameters)
{
    // The first rows now, the rest as the grid scrolls: a long list shows at once.
    model_->setQuery(connection(), statement, parameters);
    goToRow(grid, 0);
}

void PickList::showSearchedRows(const std::string& statement, const engine::SqlParameters& parameters)
{
    if (!isOpen())
        return;
    try {
        showRows(statement, parameters);
    } catch (const std::exception& e) {
        showError(this, e);
    }
}

void PickList::SelectClick()
{
    const std::optional<int> row = currentRow(grid);
    if (!row && !setup_.selectOnEmptyPicksNothing) {
        // An empty list has nothing to hand back: it closes as the exit button does.
        reject();
        return;
    }
    bSelected = true;
    CodeHolder = row ? setup_.codeOf(*model_, *row) : QString();
    accept();
}

bool PickList::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == grid || watched == rowsView) && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (selectButton->isEnabled())
                SelectClick();
            return true;
        }
    }
    return RecordScreen::eventFilter(watched, event);
}

void PickList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !setup_.escapeLeaves) {
        event->accept();
        return;
    }
    RecordScreen::keyPressEvent(event);
}

PickList::CodeOfRow storedCode(std::string column)
{
    return [column = std::move(column)](const QueryListModel& rows, int row) { return rows.text(row, column); };
}

PickList::CodeOfRow trimmedCode(std::string column)
{
    return [column = std::move(column)](const QueryListModel& rows, int row) { return rows.text(row, column).trimmed(); };
}

PickList::Caption fixedCaption(QString caption)
{
    return [caption = std::move(caption)](engine::SqlDatabase&, int) { return caption; };
}

}  // namespace brevant::ui
