#include "customers/screens/TLoyaltyListForm.h"

#include "data/CustomerTables.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/GridNavigator.h"
#include "ui/common/GridRowPainting.h"
#include "ui/common/HelpTopic.h"
#include "ui/common/QueryListModel.h"
#include "ui/common/RecordGrid.h"
#include "ui/common/ScreenButton.h"
#include "ui/common/ScreenLifeCycle.h"
#include "ui/common/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace brevant::customers {

std::string loyaltyCardListStatement()
{
    // The customer's name comes from CLIENTS by the customer key; a card without its customer
    // is still listed.
    return "SELECT L.*, C.FULLNAME AS sFullName FROM QMLOYALTY L\n"
           "LEFT JOIN CLIENTS C ON C.CLIENTCOY = L.CLIENTCOY\n"
           "WHERE L.COYCODE =:iCoyCode\n"
           "AND L.CARDNUM <>:iValue\n"
           "ORDER BY L.CLICODE";
}

std::vector<ui::ListColumn> loyaltyCardListColumns()
{
    using namespace data::qmloyalty;
    const auto trailingDropped = core::CellFormat::text(core::CellFormat::Blanks::TrailingDropped);
    const auto longDate = core::CellFormat::date(QStringLiteral("d MMMM yyyy"));
    return {
        {.title = QStringLiteral("Customer"), .resultColumn = "sFullName", .format = trailingDropped},
        {.title = QStringLiteral("Type"), .resultColumn = HOLDNAME, .format = trailingDropped},
        {.title = QStringLiteral("Card Number"), .resultColumn = CARDNUM, .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .format = core::CellFormat::number(QStringLiteral("0"))},
        {.title = QStringLiteral("Points"), .resultColumn = POINTS, .alignment = Qt::AlignRight | Qt::AlignVCenter,
         .format = core::CellFormat::number(QStringLiteral("0.00"))},
        {.title = QStringLiteral("From"), .resultColumn = STARTDATE, .format = longDate},
        {.title = QStringLiteral("To"), .resultColumn = STOPDATE, .format = longDate},
    };
}

TLoyaltyListForm::TLoyaltyListForm(QString dataFolder, QString settingsFile, QWidget* parent)
    : QDialog(parent), dataFolder_(std::move(dataFolder)), settingsFile_(std::move(settingsFile))
{
    setWindowTitle(QStringLiteral("Loyalty cards list.  All current cards."));
    model_ = new ui::QueryListModel(loyaltyCardListColumns(), this);
    grid = ui::newRecordGrid(model_, this);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 220);
    grid->setColumnWidth(1, 110);
    grid->setColumnWidth(4, 140);
    ui::paintGridRows(grid);
    ui::nameGrid(grid, QStringLiteral("Loyalty cards"));
    navigator = new ui::GridNavigator(grid, this);
    exitButton = ui::newScreenButton(QStringLiteral("Exit"), this);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(navigator);
    bottom->addStretch();
    bottom->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);
    resize(860, 420);
    ui::keepWindowPlacement(this, settingsFile_, QStringLiteral("LoyaltyListForm"));
    ui::attachHelpTopic(this, QStringLiteral("loyalty-cards.md"));
    lifeCycle_ = new ui::ScreenLifeCycle(this, {.open = [this] { openAndList(); },
                                                .close = [this] {
                                                    model_->clear();
                                                    connection_.reset();
                                                }});
}

TLoyaltyListForm::~TLoyaltyListForm() = default;

void TLoyaltyListForm::FormActivate() { lifeCycle_->openOnce(); }

void TLoyaltyListForm::openAndList()
{
    connection_ = std::make_unique<engine::SqlDatabase>(dataFolder_.toStdString());
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(iCoyCode));
    parameters.set("iValue", engine::Value(0));
    model_->setResult(connection_->query(loyaltyCardListStatement(), parameters));
    if (model_->rowCount() > 0)
        grid->setCurrentIndex(model_->index(0, 0));
}

void TLoyaltyListForm::done(int result)
{
    lifeCycle_->mayClose();
    QDialog::done(result);
}

}  // namespace brevant::customers
