#include "customers/model/LoyaltyArrangement.h"

#include "core/DateValue.h"
#include "core/DecimalText.h"
#include "core/TextValue.h"
#include "core/ValueChecks.h"
#include "customers/model/CustomerCode.h"
#include "customers/model/ListedRowDeletion.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"

namespace brevant::customers {

namespace {

engine::SqlParameters companyParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(iCoyCode));
    return parameters;
}

CardType cardTypeOf(const engine::SqlResult& result, size_t row)
{
    using namespace data::vrloyalty;
    auto number = [&](const char* column) {
        const int index = result.columnIndex(column);
        return index < 0 ? engine::Value() : result.rows[row][size_t(index)];
    };
    return {.name = core::withoutTrailingBlanks(core::cellText(result, row, LOYALTYPE)),
            .minimumPoints = number(LOYALMIN).asDouble(),
            .dollarValue = number(DOLLARVAL).asDouble(),
            .first = number(CARDFIRST).asInt(),
            .last = number(CARDLAST).asInt()};
}

// The check under the lock gave the number to someone else.
struct NotAccepted {};

// The fields as the screen captions them.
const QString kDiscountField = QStringLiteral("Discount");
const QString kCardNumberField = QStringLiteral("Card Number");
const QString kStartField = QStringLiteral("Card active from");
const QString kStopField = QStringLiteral("To");

void setColumns(engine::Table& loyalty, const LoyaltyEntry& entry, const LoyaltyOwner& owner, bool adding)
{
    using namespace data::qmloyalty;
    if (adding) {
        loyalty.setValue(COYCODE, engine::Value(owner.iCoyCode));
        loyalty.setValue(CLICODE, core::textValue(owner.sCliCode));
        loyalty.setValue(CLIENTCOY, core::textValue(customerKey(owner.sCliCode, owner.iCoyCode)));
        loyalty.setValue(POINTS, engine::Value(0.0));
    }
    // Both numbers were checked before.
    loyalty.setValue(DISCOUNT, engine::Value(core::decimalValue(entry.discount).value_or(0.0)));
    if (entry.cardActive) {
        loyalty.setValue(LOYACTIVE, engine::Value(1));
        loyalty.setValue(HOLDNAME, core::textValue(entry.cardType));
        loyalty.setValue(STARTDATE, entry.start.isValid() ? core::dateValue(entry.start) : engine::Value::null());
        loyalty.setValue(STOPDATE, entry.stop.isValid() ? core::dateValue(entry.stop) : engine::Value::null());
        loyalty.setValue(CARDNUM, engine::Value(wholeNumber(entry.cardNumber).value_or(0)));
    } else {
        loyalty.setValue(LOYACTIVE, engine::Value(0));
        loyalty.setValue(HOLDNAME, core::textValue(QString()));
        loyalty.setValue(CARDNUM, engine::Value(0));
    }
    loyalty.setValue(CUSTTYPE, core::textValue(entry.customerType == CustomerType::Cash ? QStringLiteral("CASH")
                                                                                         : QStringLiteral("INV")));
}

}  // namespace

LoyaltyEntry newArrangement()
{
    LoyaltyEntry entry;
    entry.discount = QStringLiteral("10.00");
    return entry;
}

CardPeriod proposedCardPeriod(const QDate& today) { return {today, today.addDays(365)}; }

double dollarValueOf(const std::vector<CardType>& types, const QString& name)
{
    for (const CardType& type : types)
        if (type.name == name)
            return type.dollarValue;
    return 0;
}

std::vector<CardType> companyCardTypes(engine::SqlDatabase& database, int iCoyCode)
{
    const auto result = database.query("SELECT *, _RECNO FROM VRLOYALTY\n"
                                       "WHERE COYCODE =:iCoyCode\n"
                                       "ORDER BY _RECNO",
                                       companyParameters(iCoyCode));
    std::vector<CardType> types;
    for (size_t row = 0; row < result.size(); ++row)
        types.push_back(cardTypeOf(result, row));
    return types;
}

std::optional<CardType> findCardType(engine::SqlDatabase& database, int iCoyCode, const QString& name)
{
    engine::SqlParameters parameters = companyParameters(iCoyCode);
    parameters.set("sCardType", core::textValue(core::withoutTrailingBlanks(name)));
    const auto result = database.query("SELECT *, _RECNO FROM VRLOYALTY\n"
                                       "WHERE COYCODE =:iCoyCode\n"
                                       "AND LOYALTYPE =:sCardType\n"
                                       "ORDER BY _RECNO",
                                       parameters);
    if (result.empty())
        return std::nullopt;
    return cardTypeOf(result, 0);
}

int64_t GetLoyaltyCardNo(engine::SqlDatabase& database, int iCoyCode, const QString& sCardType)
{
    engine::SqlParameters parameters = companyParameters(iCoyCode);
    parameters.set("sCardType", core::textValue(core::withoutTrailingBlanks(sCardType)));
    // The last card in stored order, which is the one issued last.
    const auto cards = database.query("SELECT CARDNUM, _RECNO FROM QMLOYALTY\n"
                                      "WHERE COYCODE =:iCoyCode\n"
                                      "AND HOLDNAME =:sCardType\n"
                                      "ORDER BY _RECNO",
                                      parameters);
    if (!cards.empty())
        return cards.rows.back()[0].asInt() + 1;
    const std::optional<CardType> type = findCardType(database, iCoyCode, sCardType);
    return type ? type->first : 0;
}

bool CheckCardNo(engine::SqlDatabase& database, const LoyaltyOwner& owner, int64_t number,
                 const std::optional<CardType>& type)
{
    engine::SqlParameters parameters = companyParameters(owner.iCoyCode);
    parameters.set("sCliCode", core::textValue(core::withoutTrailingBlanks(owner.sCliCode)));
    parameters.set("iCardNum", engine::Value(number));
    // Unique across every card type of the company.
    const auto held = database.query("SELECT CARDNUM FROM QMLOYALTY\n"
                                     "WHERE COYCODE =:iCoyCode\n"
                                     "AND CLICODE <>:sCliCode\n"
                                     "AND CARDNUM =:iCardNum",
                                     parameters);
    if (!held.empty())
        return false;
    if (!type || type->first == 0)
        return true;
    if (number < type->first)
        return false;
    return type->last == 0 || number <= type->last;
}

std::optional<int64_t> wholeNumber(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<int64_t>(value) : std::nullopt;
}

std::optional<LoyaltyWrite> checkArrangement(const LoyaltyEntry& entry, bool adding)
{
    if (adding && entry.cardNumber == QLatin1String("0"))
        return LoyaltyWrite::refused(kCardNumberRefused, LoyaltyField::CardNumber);
    if (entry.cardActive) {
        if (const auto refusal = core::numberRefusal(entry.cardNumber, core::NumberKind::Whole, kCardNumberField))
            return LoyaltyWrite::refused(*refusal, LoyaltyField::CardNumber);
        if (const auto refusal = core::dateRangeRefusal(entry.start, entry.stop, kStartField, kStopField))
            return LoyaltyWrite::refused(*refusal, LoyaltyField::Stop);
    }
    if (const auto refusal = core::numberRefusal(entry.discount, core::NumberKind::Decimal, kDiscountField))
        return LoyaltyWrite::refused(*refusal, LoyaltyField::Discount);
    if (const auto refusal = core::percentageRefusal(*core::decimalValue(entry.discount), kDiscountField))
        return LoyaltyWrite::refused(*refusal, LoyaltyField::Discount);
    return std::nullopt;
}

std::optional<StoredArrangement> findArrangement(engine::SqlDatabase& database, const LoyaltyOwner& owner)
{
    using namespace data::qmloyalty;
    engine::SqlParameters parameters = companyParameters(owner.iCoyCode);
    parameters.set("sCliCode", core::textValue(core::withoutTrailingBlanks(owner.sCliCode)));
    const auto result = database.query("SELECT *, _RECNO FROM QMLOYALTY\n"
                                       "WHERE COYCODE =:iCoyCode\n"
                                       "AND CLICODE =:sCliCode\n"
                                       "ORDER BY _RECNO",
                                       parameters);
    if (result.empty())
        return std::nullopt;
    auto value = [&](const char* column) {
        const int index = result.columnIndex(column);
        return index < 0 ? engine::Value() : result.rows[0][size_t(index)];
    };
    StoredArrangement stored;
    stored.listed = {uint32_t(value("_RECNO").asInt()), {{COYCODE, value(COYCODE)}, {CLICODE, value(CLICODE)}}};
    stored.points = value(POINTS).asDouble();
    LoyaltyEntry& entry = stored.entry;
    entry.discount = QString::number(value(DISCOUNT).asDouble(), 'f', 2);
    entry.customerType = core::textOf(value(CUSTTYPE)).trimmed() == QLatin1String("CASH") ? CustomerType::Cash
                                                                                           : CustomerType::Invoice;
    entry.cardActive = value(LOYACTIVE).asInt() == 1;
    entry.cardType = core::withoutTrailingBlanks(core::textOf(value(HOLDNAME)));
    entry.cardNumber = QString::number(value(CARDNUM).asInt());
    entry.start = value(STARTDATE).isNull() ? QDate() : core::qDateOf(value(STARTDATE));
    entry.stop = value(STOPDATE).isNull() ? QDate() : core::qDateOf(value(STOPDATE));
    return stored;
}

QString pointsText(double points)
{
    return QStringLiteral("Accumulated points : ") + QString::number(points, 'f', 2);
}

QString dollarValueText(double points, double dollarValue)
{
    return QStringLiteral("Accumulated dollar value :") + QString::number(points * dollarValue, 'f', 2);
}

QString redemptionText(double minimumPoints)
{
    return QStringLiteral("Minimum points required for redemption : ") + QString::number(minimumPoints, 'f', 2);
}

LoyaltyWrite SaveLoyalty(const std::filesystem::path& folder, const LoyaltyEntry& entry, const LoyaltyOwner& owner,
                         const std::optional<data::ListedRecord>& stored)
{
    if (auto refusal = checkArrangement(entry, !stored))
        return *refusal;
    std::unique_ptr<engine::Table> loyalty;
    try {
        engine::SqlDatabase readers(folder);
        loyalty = engine::Table::open(folder, data::qmloyalty::kTable);
        if (!stored) {
            loyalty->insert();
        } else {
            if (!data::goToListedRecord(*loyalty, *stored))
                return LoyaltyWrite::refused(kLoyaltyNotSaved, std::nullopt, kArrangementChangedMeanwhile);
            loyalty->edit();
        }
        setColumns(*loyalty, entry, owner, !stored);
        if (entry.cardActive) {
            // Asked under the table's lock, so that no other workstation gives the number meanwhile.
            const std::optional<CardType> type = findCardType(readers, owner.iCoyCode, entry.cardType);
            const int64_t number = *wholeNumber(entry.cardNumber);
            loyalty->postChecked([&] {
                if (!CheckCardNo(readers, owner, number, type))
                    throw NotAccepted{};
            });
        } else {
            loyalty->post();
        }
        return LoyaltyWrite::written(loyalty->recno());
    } catch (const NotAccepted&) {
        loyalty->cancel();
        return LoyaltyWrite::refused(kCardNumberRefused, LoyaltyField::CardNumber);
    } catch (const engine::EngineError& e) {
        if (loyalty && loyalty->state() != engine::Table::State::Browse)
            loyalty->cancel();
        return LoyaltyWrite::failed(e, kLoyaltyNotSaved);
    }
}

LoyaltyWrite deleteArrangement(const std::filesystem::path& folder, const data::ListedRecord& stored)
{
    return deleteListedRow<LoyaltyField>(folder, data::qmloyalty::kTable, stored, kLoyaltyNotDeleted,
                                         kArrangementChangedMeanwhile);
}

}  // namespace brevant::customers
