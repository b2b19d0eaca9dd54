#pragma once

// The rules of a customer's regular-customer arrangement (QMLOYALTY) apart from the loyalty
// screen: what the screen holds (LoyaltyEntry) and what a new arrangement starts with, the
// company's card types (VRLOYALTY, read only), the card number proposed for a type and the check
// of a typed one, the checks of "Save" in their order with the field each refusal puts the focus
// on, and the row written or deleted, each answering with the one result of every write.
//
// A card number is unique among the company's cards whatever their type; the check that says so
// runs under the table's append lock while the row is written, so two workstations saving the
// same number at once cannot both keep it.

#include "core/WriteResult.h"
#include "data/ListedRecord.h"
#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace brevant::customers {

// A card type of the company.
struct CardType {
    QString name;  // LOYALTYPE
    double minimumPoints = 0;
    double dollarValue = 0;  // of one point
    int64_t first = 0;       // 0: no range
    int64_t last = 0;        // 0: no upper end
};

enum class CustomerType { Cash, Invoice };

// What the loyalty screen holds, as typed.
struct LoyaltyEntry {
    QString discount;  // the discount box
    std::optional<CustomerType> customerType;
    bool cardActive = false;  // "Loyalty card active"
    QString cardType;         // the type box
    QString cardNumber;       // the card box
    QDate start;
    QDate stop;
};

// The customer the arrangement belongs to.
struct LoyaltyOwner {
    int iCoyCode = 0;
    QString sCliCode;
};

enum class LoyaltyField { Discount, CardNumber, Start, Stop };
using LoyaltyWrite = core::WriteResult<LoyaltyField>;

inline const QString kCardNumberRefused = QStringLiteral("Duplicate loyalty card number. Or not in the specified range!");
inline const QString kLoyaltyNotSaved = QStringLiteral("Save failed. Try again.");
inline const QString kLoyaltyNotDeleted = QStringLiteral("The arrangement was not deleted.");
inline const QString kArrangementChangedMeanwhile =
    QStringLiteral("Another workstation has deleted or changed this arrangement since it was shown.");

// A customer without an arrangement starts with a discount of 10.00 and nothing else.
LoyaltyEntry newArrangement();

// A card's period as it is proposed: from today for 365 days.
struct CardPeriod {
    QDate start;
    QDate stop;
};
CardPeriod proposedCardPeriod(const QDate& today);

// The company's card types in table order.
std::vector<CardType> companyCardTypes(engine::SqlDatabase& database, int iCoyCode);
// The card type of that name; none when the company has no such type.
std::optional<CardType> findCardType(engine::SqlDatabase& database, int iCoyCode, const QString& name);
// The money value of one point of the card type of that name among `types`; 0 for a type that is
// not there.
double dollarValueOf(const std::vector<CardType>& types, const QString& name);

// The card number proposed for a type: the last stored card of the type plus one, or the type's
// first number when it has no cards yet (0 for a type that is not there).
int64_t GetLoyaltyCardNo(engine::SqlDatabase& database, int iCoyCode, const QString& sCardType);

// True when `number` may be the customer's card of type `type`: no other customer of the
// company holds it, and it lies in the type's range.
bool CheckCardNo(engine::SqlDatabase& database, const LoyaltyOwner& owner, int64_t number,
                 const std::optional<CardType>& type);

// Text converted as the card box is: a whole number, blanks around it allowed; none otherwise.
std::optional<int64_t> wholeNumber(const QString& text);

// Whether "Save" checks the card number against the other cards and the type's range: after
// "Edit" when the card is active; when adding, when the card is active and its box holds a
// number other than blanks.
bool cardNumberChecked(const LoyaltyEntry& entry, bool adding);

// The checks of "Save" that need no table, in order: a new arrangement's card box holding
// exactly "0" (what a type without a range proposes), the card number of an active card a whole
// number, the card's period not ending before it starts, the discount a number and a percentage.
// Nothing when the entry may be written (the card number's own check comes with the write).
std::optional<LoyaltyWrite> checkArrangement(const LoyaltyEntry& entry, bool adding);

// The row as the screen shows it.
struct StoredArrangement {
    data::ListedRecord listed;  // its record, with the company and the customer code
    LoyaltyEntry entry;
    double points = 0;
};
// The customer's QMLOYALTY row, if it has one; the discount as the box shows it ("0.00").
std::optional<StoredArrangement> findArrangement(engine::SqlDatabase& database, const LoyaltyOwner& owner);

// "Accumulated points : " and "Accumulated dollar value :" with their figures.
QString pointsText(double points);
QString dollarValueText(double points, double dollarValue);
QString redemptionText(double minimumPoints);

// Writes the arrangement after the checks of "Save": a new row for `owner` when nothing is
// stored, else the stored row, found as it was shown (refused otherwise). Where the card number
// is checked, the check runs under the table's append lock; a number another customer holds, or
// one outside the type's range, is refused with nothing written.
LoyaltyWrite SaveLoyalty(const std::filesystem::path& folder, const LoyaltyEntry& entry, const LoyaltyOwner& owner,
                         const std::optional<data::ListedRecord>& stored);

// Deletes the customer's stored row, found as it was shown.
LoyaltyWrite deleteArrangement(const std::filesystem::path& folder, const data::ListedRecord& stored);

}  // namespace brevant::customers
