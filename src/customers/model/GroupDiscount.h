#pragma once

// The rules of a customer's discounts per stock group (QMCUSTDISC) apart from the discount
// screen: the customer's rows as a list, the description shown beside a group code, the checks
// of "Save" in their order with the field each refusal puts the focus on, and the row written or
// deleted, each answering with the one result of every write. The same group may be given twice.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/SqlDatabase.h"

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace brevant::customers {

// The customer's discount rows (":iCoyCode", ":sCliCode"), in stored order, with their record
// numbers.
std::string customerDiscountsStatement();
engine::SqlParameters customerDiscountsParameters(int iCoyCode, const QString& sCliCode);
// What makes a listed discount that row: its company, its customer and its group.
inline constexpr std::initializer_list<const char*> kDiscountIdentity = {"COYCODE", "CLICODE", "STKGRP"};

// GRPDESC of the company's stock group with that code; none when there is no such group.
std::optional<QString> stockGroupDescription(engine::SqlDatabase& database, int iCoyCode, const QString& group);

// What a discount row shows as its description (sGrpDesc): empty for an empty group code, the
// group's description, or "No matching group.".
QString groupDescriptionText(const QString& group, const std::optional<QString>& description);

struct GroupDiscountEntry {
    QString group;       // the group box
    bool groupValid = false;  // it names an existing group, chosen while adding or editing
    QString discount;    // the discount box
};

enum class DiscountField { Group, Discount };
using DiscountWrite = core::WriteResult<DiscountField>;

inline const QString kInvalidGroup = QStringLiteral("Please select a valid stock group to apply the discount to!");
inline const QString kDiscountNotAboveZero = QStringLiteral("Please enter a value greater than zero in the discount field!");
inline const QString kNoDiscountsToDelete = QStringLiteral("No discounts to delete.");
inline const QString kDiscountNotSaved = QStringLiteral("The discount was not saved.");
inline const QString kDiscountNotDeleted = QStringLiteral("The discount was not deleted.");
inline const QString kDiscountChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this discount since it was listed.");

// The checks of "Save", in order: a valid group; an empty discount box, refused without a word
// (nothing happens); the discount a number, above 0 and a percentage. Nothing when it may be
// written.
std::optional<DiscountWrite> checkGroupDiscount(const GroupDiscountEntry& entry);

// After the checks of "Save": changes the listed row, found as it was listed (refused otherwise),
// or adds a row for the customer when none is given.
DiscountWrite saveGroupDiscount(const std::filesystem::path& folder, int iCoyCode, const QString& sCliCode,
                                const GroupDiscountEntry& entry, const std::optional<data::ListedRecord>& changed);

// Deletes the listed row, found as it was listed; refused when none is listed.
DiscountWrite deleteGroupDiscount(const std::filesystem::path& folder, const std::optional<data::ListedRecord>& listed);

}  // namespace brevant::customers
