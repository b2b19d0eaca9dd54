#pragma once

// The rules of a customer's discounts per stock group (QMCUSTDISC) apart from the discount
// screen: the customer's rows as an editable query, the description shown beside a group code,
// the refusals of "Save" and the row written. The same group may be given twice.

#include "engine/LiveQuery.h"
#include "engine/SqlDatabase.h"

#include <QString>
#include <memory>
#include <optional>

namespace brevant::customers {

// The customer's discount rows, in stored order, written back through the query.
std::unique_ptr<engine::LiveQuery> customerDiscounts(engine::SqlDatabase& database, int iCoyCode,
                                                     const QString& sCliCode);

// GRPDESC of the company's stock group with that code; none when there is no such group.
std::optional<QString> stockGroupDescription(engine::SqlDatabase& database, int iCoyCode, const QString& group);

// What a discount row shows as its description (sGrpDesc): empty for an empty group code, the
// group's description, or "No matching group.".
QString groupDescriptionText(const QString& group, const std::optional<QString>& description);

// What "Save" makes of the entry.
enum class DiscountCheck { Write, InvalidGroup, NothingToDo, NotAboveZero };
DiscountCheck checkGroupDiscount(bool groupValid, const QString& discount);
QString refusalMessage(DiscountCheck check);

// The discount box as stored; none when it is not a number.
std::optional<double> discountValue(const QString& discount);

// Changes row `row` (when `row` is set) or adds a row for the customer; false, with the table as
// it was, when the table refuses.
bool saveGroupDiscount(engine::LiveQuery& discounts, std::optional<size_t> row, int iCoyCode, const QString& sCliCode,
                       const QString& group, double discount);

}  // namespace brevant::customers
