#include "customers/model/GroupDiscount.h"

#include "core/TextValue.h"
#include "customers/model/CustomerCode.h"
#include "data/CustomerTables.h"
#include "data/StockTables.h"
#include "engine/EngineError.h"

#include <QLocale>

namespace brevant::customers {

std::unique_ptr<engine::LiveQuery> customerDiscounts(engine::SqlDatabase& database, int iCoyCode,
                                                     const QString& sCliCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(iCoyCode));
    parameters.set("sCliCode", core::textValue(core::withoutTrailingBlanks(sCliCode)));
    return std::make_unique<engine::LiveQuery>(database, data::qmcustdisc::kTable,
                                               "SELECT *, _RECNO FROM QMCUSTDISC\n"
                                               "WHERE COYCODE =:iCoyCode\n"
                                               "AND CLICODE =:sCliCode\n"
                                               "ORDER BY _RECNO",
                                               parameters);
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

std::optional<double> discountValue(const QString& discount)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(discount.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

DiscountCheck checkGroupDiscount(bool groupValid, const QString& discount)
{
    if (!groupValid)
        return DiscountCheck::InvalidGroup;
    if (discount.trimmed().isEmpty())
        return DiscountCheck::NothingToDo;
    // Text that is no number is no discount above 0 either.
    const std::optional<double> value = discountValue(discount);
    if (!value || *value <= 0)
        return DiscountCheck::NotAboveZero;
    return DiscountCheck::Write;
}

QString refusalMessage(DiscountCheck check)
{
    switch (check) {
    case DiscountCheck::InvalidGroup: return QStringLiteral("Please select a valid stock group to apply the discount to!");
    case DiscountCheck::NotAboveZero: return QStringLiteral("Please enter a value greater than zero in the discount field!");
    case DiscountCheck::Write:
    case DiscountCheck::NothingToDo: break;
    }
    return {};
}

bool saveGroupDiscount(engine::LiveQuery& discounts, std::optional<size_t> row, int iCoyCode, const QString& sCliCode,
                       const QString& group, double discount)
{
    using namespace data::qmcustdisc;
    engine::LiveQuery::Assignments values{{STKGRP, core::textValue(group.trimmed())}, {DISCOUNT, engine::Value(discount)}};
    try {
        if (row) {
            discounts.update(*row, values);
        } else {
            values.insert(values.begin(), {{COYCODE, engine::Value(iCoyCode)},
                                           {CLICODE, core::textValue(sCliCode.trimmed())},
                                           {CLIENTCOY, core::textValue(customerKey(sCliCode, iCoyCode))}});
            discounts.insert(values);
        }
        return true;
    } catch (const engine::EngineError&) {
        return false;
    }
}

}  // namespace brevant::customers
