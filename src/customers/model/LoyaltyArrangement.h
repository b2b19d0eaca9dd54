#pragma once

// The rules of a customer's regular-customer arrangement (QMLOYALTY) apart from the loyalty
// screen: what the screen holds (LoyaltyEntry), the company's card types (VRLOYALTY, read only),
// the card number proposed for a type and the check of a typed one, the checks of "Save", and
// the row written. A card number is unique among the company's cards whatever their type; the
// check that says so runs again under the table's append lock while the row is written, so two
// workstations saving the same number at once cannot both keep it.

#include "engine/SqlDatabase.h"
#include "engine/Table.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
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

// The company's card types in table order.
std::vector<CardType> companyCardTypes(engine::SqlDatabase& database, int iCoyCode);
// The card type of that name; none when the company has no such type.
std::optional<CardType> findCardType(engine::SqlDatabase& database, int iCoyCode, const QString& name);

// The card number proposed for a type: the last stored card of the type plus one, or the type's
// first number when it has no cards yet (0 for a type that is not there).
int64_t GetLoyaltyCardNo(engine::SqlDatabase& database, int iCoyCode, const QString& sCardType);

// True when `number` may be the customer's card of type `type`: no other customer of the
// company holds it, and it lies in the type's range.
bool CheckCardNo(engine::SqlDatabase& database, const LoyaltyOwner& owner, int64_t number,
                 const std::optional<CardType>& type);

// Text converted as the card box is: a whole number, blanks around it allowed; none otherwise.
std::optional<int64_t> wholeNumber(const QString& text);
// The message for a card box that is not a whole number.
QString invalidNumberMessage(const QString& text);

// What "Save" does before writing: check nothing, refuse at once, or check the card number.
enum class CardCheck { None, Refuse, CheckNumber };
CardCheck cardCheckOnSave(const LoyaltyEntry& entry, bool adding);

// The row as the screen shows it.
struct StoredArrangement {
    uint32_t recno = 0;
    LoyaltyEntry entry;
    double points = 0;
};
// The customer's QMLOYALTY row, if it has one; the discount as the box shows it ("0.00").
std::optional<StoredArrangement> findArrangement(engine::SqlDatabase& database, const LoyaltyOwner& owner);

// "Accumulated points : " and "Accumulated dollar value :" with their figures.
QString pointsText(double points);
QString dollarValueText(double points, double dollarValue);
QString redemptionText(double minimumPoints);

enum class LoyaltyWrite { Written, Refused, Failed };

// Writes the arrangement: a new row for `owner` when `adding`, else the row `loyalty` is on.
// `stillAccepted`, when given, is asked under the table's append lock just before the write
// (the card number check); false gives Refused with nothing written. A table that refuses, or a
// discount or card box that is not a number, gives Failed with the pending change cancelled.
LoyaltyWrite SaveLoyalty(engine::Table& loyalty, const LoyaltyEntry& entry, const LoyaltyOwner& owner,
                         bool adding, const std::function<bool()>& stillAccepted = {});

// Deletes the customer's row, record `recno`, when it still is the customer's; false when it is
// gone. Throws the engine's error when the table refuses.
bool deleteArrangement(engine::Table& loyalty, uint32_t recno, const LoyaltyOwner& owner);

}  // namespace brevant::customers
