#include "customers/model/GroupDiscount.h"

#include "core/DecimalText.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "customers/model/CustomerCode.h"
#include "customers/model/ListedRowDeletion.h"
#include "data/CustomerTables.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"
#include "engine/Table.h"

namespace brevant::customers {

namespace {

// The discount box as its caption names it.
const QString kDiscountField = QStringLiteral("Discount (%)");

}  // namespace

std::string customerDiscountsStatement()
{
    return "SELECT *, _RECNO FROM QMCUSTDISC\n"
           "WHERE COYCODE =:iCoyCode\n"
           "AND CLICODE =:sCliCode\n"
           "ORDER BY _RECNO";
}

engine::SqlParameters customerDiscountsParameters(int iCoyCode, const QString& sCliCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(iCoyCode));
    parameters.set("sCliCode", core::textValue(core::withoutTrailingBlanks(sCliCode)));
    return parameters;
}

std::optional<QString> stockGroupDescription(engine::SqlDatabase& database, int iCoyCode, const QString& group)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(iCoyCode));
    parameters.set("sStkGrp", core::textValue(core::withoutTrailingBlanks(group)));
    const auto result = database.query("SELECT GRPDESC, _RECNO FROM STCKGRP\n"
                                       "WHERE COYCODE =:iCoyCode\n"
                                       "AND STKGRP =:sStkGrp\n"
                                       "ORDER BY _RECNO",
                                       parameters);
    if (result.empty())
        return std::nullopt;
    return core::withoutTrailingBlanks(core::cellText(result, 0, data::stckgrp::GRPDESC));
}

QString groupDescriptionText(const QString& group, const std::optional<QString>& description)
{
    if (group.trimmed().isEmpty())
        return {};
    return description ? *description : QStringLiteral("No matching group.");
}

std::optional<DiscountWrite> checkGroupDiscount(const GroupDiscountEntry& entry)
{
    if (!entry.groupValid)
        return DiscountWrite::refused(kInvalidGroup, DiscountField::Group);
    if (entry.discount.trimmed().isEmpty())
        return DiscountWrite::refused({});
    if (const auto refusal = core::numberRefusal(entry.discount, core::NumberKind::Decimal, kDiscountField))
        return DiscountWrite::refused(*refusal, DiscountField::Discount);
    const double discount = *core::decimalValue(entry.discount);
    if (discount <= 0)
        return DiscountWrite::refused(kDiscountNotAboveZero, DiscountField::Discount);
    if (const auto refusal = core::percentageRefusal(discount, kDiscountField))
        return DiscountWrite::refused(*refusal, DiscountField::Discount);
    return std::nullopt;
}

DiscountWrite saveGroupDiscount(const std::filesystem::path& folder, int iCoyCode, const QString& sCliCode,
                                const GroupDiscountEntry& entry, const std::optional<data::ListedRecord>& changed)
{
    if (auto refusal = checkGroupDiscount(entry))
        return *refusal;
    using namespace data::qmcustdisc;
    std::unique_ptr<engine::Table> discounts;
    try {
        discounts = engine::Table::open(folder, kTable);
        if (changed) {
            if (!data::goToListedRecord(*discounts, *changed))
                return DiscountWrite::refused(kDiscountNotSaved, std::nullopt, kDiscountChangedMeanwhile);
            discounts->edit();
        } else {
            discounts->insert();
            discounts->setValue(COYCODE, engine::Value(iCoyCode));
            discounts->setValue(CLICODE, core::textValue(sCliCode.trimmed()));
            discounts->setValue(CLIENTCOY, core::textValue(customerKey(sCliCode, iCoyCode)));
        }
        discounts->setValue(STKGRP, core::textValue(entry.group.trimmed()));
        discounts->setValue(DISCOUNT, engine::Value(*core::decimalValue(entry.discount)));
        discounts->post();
        return DiscountWrite::written(discounts->recno());
    } catch (const engine::EngineError& e) {
        if (discounts && discounts->state() != engine::Table::State::Browse)
            discounts->cancel();
        return DiscountWrite::failed(e, kDiscountNotSaved);
    }
}

DiscountWrite deleteGroupDiscount(const std::filesystem::path& folder, const std::optional<data::ListedRecord>& listed)
{
    if (!listed)
        return DiscountWrite::refused(kNoDiscountsToDelete);
    return deleteListedRow<DiscountField>(folder, data::qmcustdisc::kTable, *listed, kDiscountNotDeleted,
                                          kDiscountChangedMeanwhile);
}

}  // namespace brevant::customers
