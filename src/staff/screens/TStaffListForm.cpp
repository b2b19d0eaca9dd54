#include "staff/screens/TStaffListForm.h"

#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "staff/model/StaffList.h"
#include "staff/screens/StaffListColumns.h"
#include "staff/screens/StaffPanel.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/Prompts.h"
#include "ui/common/QueryListModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace brevant::staff {

namespace {

const QString kCaption = QStringLiteral("List/select staff.");

ui::PickList::Setup staffListSetup(const QString& dataFolder)
{
    return {.placementSection = QStringLiteral("StaffListForm"),
            .listName = QStringLiteral("Staff"),
            .helpPage = QStringLiteral("staff-list.md"),
            .exitCaption = QStringLiteral("Cancel"),
            .columns = staffListColumns(),
            .statement = staffListStatement(dataFolder.toStdString()),
            .parameters = [](int) { return engine::SqlParameters(); },  // users belong to no company
            .codeOf = ui::trimmedCode(data::qelpword::USERNO),
            .caption = ui::fixedCaption(kCaption),
            .listAtEachActivation = false,
            .selectOnEmptyPicksNothing = true,
            .makeRowsView = [](QWidget* parent) -> QAbstractItemView* { return newStaffPanelList(parent); }};
}

}  // namespace

TStaffListForm::TStaffListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : ui::PickList(dataFolder, std::move(settingsFile), staffListSetup(dataFolder), parent)
{
    setWindowTitle(kCaption);
    panelList = static_cast<QListView*>(rowsView);
    firstButton = navigator->firstButton;
    priorButton = navigator->priorButton;
    nextButton = navigator->nextButton;
    lastButton = navigator->lastButton;
    // The titles stand above the panels' columns.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(panelList), createStaffPanelHeader(panelList->frameWidth(), this));

    searchField = new QLineEdit(this);
    ui::colourWhileFocused(searchField);
    auto* search = new QHBoxLayout;
    search->addSpacing(16);
    search->addWidget(ui::newCaption(QStringLiteral("Search for last name :"), searchField, this));
    search->addWidget(searchField, 1);
    search->addSpacing(16);
    buttonRow()->insertLayout(1, search, 1);
    // Return in the search field must not pick whoever happens to be current.
    selectButton->setDefault(false);
    connect(searchField, &QLineEdit::textChanged, this, &TStaffListForm::SearchChanged);
    ui::nameFieldsByTheirCaptions(this);
    resize(sizeHint());
}

TStaffListForm::~TStaffListForm() = default;

int TStaffListForm::currentRow() const { return ui::currentRow(panelList).value_or(-1); }

void TStaffListForm::SearchChanged(const QString& text)
{
    if (!tablesOpen())
        return;
    try {
        // A user added since the list was read is not in it: the list stays where it is.
        if (const auto recno = firstUserWithLastName(connection(), text))
            if (const int row = rows().rowOfRecordNumber(*recno); row >= 0)
                ui::goToRow(panelList, row);
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

}  // namespace brevant::staff
