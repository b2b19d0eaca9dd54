#include "customers/screens/TLoyaltyListForm.h"

#include "customers/model/LoyaltyCardList.h"
#include "data/CustomerTables.h"

#include <QPushButton>
#include <QTableView>

namespace brevant::customers {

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
    : ui::PickList(std::move(dataFolder), std::move(settingsFile),
                   {.placementSection = QStringLiteral("LoyaltyListForm"),
                    .listName = QStringLiteral("Loyalty cards"),
                    .helpPage = QStringLiteral("loyalty-cards.md"),
                    .columns = loyaltyCardListColumns(),
                    .statement = loyaltyCardListStatement(),
                    .parameters = loyaltyCardListParameters,
                    .codeOf = ui::trimmedCode(data::qmloyalty::CLICODE),
                    .caption = ui::fixedCaption(QStringLiteral("Loyalty cards list.  All current cards.")),
                    // Only its first activation reads the cards.
                    .listAtEachActivation = false},
                   parent)
{
    setWindowTitle(QStringLiteral("Loyalty cards list.  All current cards."));
    // Nothing is picked here.
    selectButton->setEnabled(false);
    selectButton->hide();
    grid->setColumnWidth(0, 220);
    grid->setColumnWidth(1, 110);
    grid->setColumnWidth(4, 140);
    resize(860, 420);
}

}  // namespace brevant::customers
