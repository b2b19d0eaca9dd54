#include "staff/screens/TSecurityLogForm.h"

#include "data/StaffTables.h"
#include "staff/model/SecurityLog.h"
#include "ui/common/AccessGuard.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/CurrentRow.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenColours.h"
#include "ui/common/ShowResult.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::staff {

namespace {

// First name, last name, entry date in the locale's short form, entry time and action, every
// text without surrounding blanks; the date and the time right-aligned, the action and every
// title centred.
std::vector<ui::ListColumn> securityLogColumns()
{
    using namespace data::seclog;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const auto trimmed = core::CellFormat::text(core::CellFormat::Blanks::Trimmed);
    auto column = [&](const char* title, const char* name, Qt::Alignment alignment, core::CellFormat format) {
        return ui::ListColumn{.title = QString::fromLatin1(title),
                              .resultColumn = name,
                              .alignment = alignment,
                              .titleAlignment = Qt::AlignCenter,
                              .format = format};
    };
    return {
        column("First Name", FNAME, left, trimmed),
        column("Last Name", LNAME, left, trimmed),
        column("Entry Date", ENDATE, right, core::CellFormat::date()),
        column("Entry Time", ENTIME, right, trimmed),
        column("Action", PURPOSE, Qt::AlignCenter, trimmed),
    };
}

}  // namespace

TSecurityLogForm::TSecurityLogForm(QString dataFolder, QWidget* parent)
    : RecordScreen(std::move(dataFolder), QString(), parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("View and clear the security log"));
    ui::setBackgroundColour(this, ui::kDarkSalmon);

    model_ = new ui::QueryListModel(securityLogColumns(), this);
    grid = ui::newRecordGrid(model_, this);
    ui::nameGrid(grid, QStringLiteral("Security events"));
    grid->setShowGrid(true);
    grid->horizontalHeader()->setStretchLastSection(true);
    ui::paintGridRows(grid, ui::moneyGreenCellColours);
    navigator = new ui::GridNavigator(grid, this);
    clearButton = new QPushButton(QStringLiteral("Clear all events"), this);
    exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    for (QPushButton* button : {clearButton, exitButton})
        button->setAutoDefault(false);
    connect(clearButton, &QPushButton::clicked, this, &TSecurityLogForm::ClearAllEventsClick);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(clearButton);
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(720, 420);
    ui::attachHelpTopic(this, QStringLiteral("security-log.md"));
    // Other programs keep writing the log: each activation lists it again. Without the log
    // there is nothing to show: the life cycle says why and closes.
    ui::guardButtons({{clearButton, core::GuardedAction::ClearSecurityLog}});
    setSteps({.open = [this] { runList(); }, .close = [this] { model_->clear(); }, .refresh = [this] { runList(); }});
}

TSecurityLogForm::~TSecurityLogForm() = default;

void TSecurityLogForm::keyPressEvent(QKeyEvent* event)
{
    // The window is left by "Exit" only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    RecordScreen::keyPressEvent(event);
}

void TSecurityLogForm::runList()
{
    model_->setResult(connection().query(securityLogStatement()));
    ui::goToRow(grid, 0);
}

void TSecurityLogForm::ClearAllEventsClick()
{
    model_->clear();
    ui::showResult(this, clearSecurityLog(folder()));
    // Listed again as on an activation: a log that can no longer be read closes the screen.
    FormActivate();
}

}  // namespace brevant::staff
