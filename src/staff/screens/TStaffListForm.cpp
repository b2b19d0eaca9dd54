#include "staff/screens/TStaffListForm.h"

#include "data/FolderSides.h"
#include "data/StaffTables.h"
#include "engine/EngineError.h"
#include "staff/screens/StaffListColumns.h"
#include "ui/common/QueryListModel.h"
#include "staff/screens/StaffPanel.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/FocusColouring.h"
#include "ui/common/Prompts.h"
#include "ui/common/ScreenLifeCycle.h"
#include "core/TextValue.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace brevant::staff {

namespace {

const QString kCaption = QStringLiteral("List/select staff.");

QPushButton* navigatorButton(const QString& text, const QString& hint, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    button->setFixedWidth(32);
    return button;
}

}  // namespace

TStaffListForm::TStaffListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(kCaption);
    model_ = new ui::QueryListModel(staffListColumns(), this);
    buildScreen();
    ui::nameFieldsByTheirCaptions(this);
    ui::attachHelpTopic(this, QStringLiteral("staff-list.md"));
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("StaffListForm"));
    // Without its tables the list has nothing to offer: the life cycle says why and closes it,
    // choosing no one.
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndListStaff(); }, .close = [this] { closeTables(); }});
}

TStaffListForm::~TStaffListForm() = default;

void TStaffListForm::buildScreen()
{
    panelList = new QListView(this);
    panelList->setModel(model_);
    ui::nameGrid(panelList, QStringLiteral("Staff"));
    panelList->setItemDelegate(new StaffPanelDelegate(panelList));
    panelList->setSelectionMode(QAbstractItemView::SingleSelection);
    panelList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panelList->setUniformItemSizes(true);  // every panel is the same size: a long list lays out at once
    panelList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int frame = panelList->frameWidth();
    panelList->setFixedHeight(kVisiblePanels * staffPanelHeight(panelList->fontMetrics()) + 2 * frame);
    panelList->setMinimumWidth(staffPanelWidth() + panelList->verticalScrollBar()->sizeHint().width() + 2 * frame);

    firstButton = navigatorButton(QStringLiteral("|<"), QStringLiteral("First record"), this);
    priorButton = navigatorButton(QStringLiteral("<"), QStringLiteral("Prior record"), this);
    nextButton = navigatorButton(QStringLiteral(">"), QStringLiteral("Next record"), this);
    lastButton = navigatorButton(QStringLiteral(">|"), QStringLiteral("Last record"), this);
    searchField = new QLineEdit(this);
    ui::colourWhileFocused(searchField);
    auto* searchLabel = new QLabel(QStringLiteral("Search for last name :"), this);
    searchLabel->setBuddy(searchField);
    selectButton = new QPushButton(QStringLiteral("Select"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    // Return in the search field must not pick whoever happens to be current.
    selectButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);

    auto* controls = new QHBoxLayout;
    for (QPushButton* button : {firstButton, priorButton, nextButton, lastButton})
        controls->addWidget(button);
    controls->addSpacing(16);
    controls->addWidget(searchLabel);
    controls->addWidget(searchField, 1);
    controls->addSpacing(16);
    controls->addWidget(selectButton);
    controls->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createStaffPanelHeader(frame, this));
    layout->addWidget(panelList);
    layout->addLayout(controls);
    layout->addStretch();

    connect(firstButton, &QPushButton::clicked, this, [this] { moveTo(0); });
    connect(priorButton, &QPushButton::clicked, this, [this] { moveTo(std::max(0, currentRow() - 1)); });
    connect(nextButton, &QPushButton::clicked, this, [this] { moveTo(currentRow() + 1); });
    connect(lastButton, &QPushButton::clicked, this, [this] { moveTo(model_->rowCount() - 1); });
    connect(searchField, &QLineEdit::textChanged, this, &TStaffListForm::SearchChanged);
    connect(selectButton, &QPushButton::clicked, this, &TStaffListForm::SelectClick);
    connect(cancelButton, &QPushButton::clicked, this, &TStaffListForm::CancelClick);
}

void TStaffListForm::FormActivate() { lifeCycle_->openOnce(); }

void TStaffListForm::openAndListStaff()
{
    setWindowTitle(kCaption);
    bSelected = false;
    CodeHolder.clear();
    openTables();
    model_->setResult(connection_->query(staffListStatement(withPersonnel_)));
    moveTo(0);
}

void TStaffListForm::openTables()
{
    const std::filesystem::path folder = dataFolder_.toStdString();
    connection_ = std::make_unique<engine::SqlDatabase>(folder);
    // Personnel details are an optional part of the folder.
    withPersonnel_ = data::folderSides(folder).staffDetails;
}

void TStaffListForm::closeTables()
{
    model_->clear();
    connection_.reset();
}

void TStaffListForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

int TStaffListForm::currentRow() const
{
    if (model_->rowCount() == 0)
        return -1;
    const int row = panelList->currentIndex().row();
    return row >= 0 ? row : 0;
}

void TStaffListForm::moveTo(int row)
{
    if (row < 0 || row >= model_->rowCount())
        return;
    const QModelIndex index = model_->index(row, 0);
    panelList->setCurrentIndex(index);
    panelList->scrollTo(index);
}

// The first user in file order whose whole last name is the typed text, letter case counting.
void TStaffListForm::SearchChanged(const QString& text)
{
    const QString lastName = text.trimmed();
    if (lastName.isEmpty() || !tablesOpen())
        return;
    try {
        const auto found = connection_->query(
            "SELECT _RECNO FROM QELPWORD WHERE LNAME = :sLName ORDER BY _RECNO LIMIT 1",
            engine::SqlParameters().set("sLName", core::textValue(lastName)));
        if (!found.empty())
            moveTo(model_->rowOfRecordNumber(uint32_t(found.rows[0][0].asInt())));
    } catch (const engine::EngineError& e) {
        ui::showError(this, e);
    }
}

void TStaffListForm::SelectClick()
{
    const int row = currentRow();
    bSelected = true;
    CodeHolder = row < 0 ? QString() : model_->text(row, data::qelpword::USERNO).trimmed();
    accept();
}

void TStaffListForm::CancelClick()
{
    bSelected = false;
    CodeHolder.clear();
    reject();
}

}  // namespace brevant::staff
