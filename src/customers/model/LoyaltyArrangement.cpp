#include "customers/model/LoyaltyArrangement.h"

#include "core/DateValue.h"
#include "core/TextValue.h"
#include "customers/model/CustomerCode.h"
#include "data/CustomerTables.h"
#include "engine/EngineError.h"

#include <QLocale>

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

std::optional<double> decimalNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// The check under the lock gave the number to someone else.
struct NotAccepted {};

}  // namespace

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

QString invalidNumberMessage(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

CardCheck cardCheckOnSave(const LoyaltyEntry& entry, bool adding)
{
    if (adding) {
        if (QString(entry.cardNumber).remove(QLatin1Char(' ')).isEmpty())
            return CardCheck::None;
        if (entry.cardNumber == QLatin1String("0"))
            return CardCheck::Refuse;
    }
    return entry.cardActive ? CardCheck::CheckNumber : CardCheck::None;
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
    stored.recno = uint32_t(value("_RECNO").asInt());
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

LoyaltyWrite SaveLoyalty(engine::Table& loyalty, const LoyaltyEntry& entry, const LoyaltyOwner& owner, bool adding,
                         const std::function<bool()>& stillAccepted)
{
    using namespace data::qmloyalty;
    try {
        if (adding)
            loyalty.insert();
        else
            loyalty.edit();
        const std::optional<double> discount = decimalNumber(entry.discount);
        if (!discount)
            throw engine::EngineError(engine::EngineError::Kind::InvalidUse, loyalty.path(), "the discount is not a number");
        if (adding) {
            loyalty.setValue(COYCODE, engine::Value(owner.iCoyCode));
            loyalty.setValue(CLICODE, core::textValue(owner.sCliCode));
            loyalty.setValue(CLIENTCOY, core::textValue(customerKey(owner.sCliCode, owner.iCoyCode)));
            loyalty.setValue(POINTS, engine::Value(0.0));
        }
        loyalty.setValue(DISCOUNT, engine::Value(*discount));
        if (entry.cardActive) {
            const std::optional<int64_t> number = wholeNumber(entry.cardNumber);
            if (!number)
                throw engine::EngineError(engine::EngineError::Kind::InvalidUse, loyalty.path(),
                                          "the card number is not a whole number");
            loyalty.setValue(LOYACTIVE, engine::Value(1));
            loyalty.setValue(HOLDNAME, core::textValue(entry.cardType));
            loyalty.setValue(STARTDATE, entry.start.isValid() ? core::dateValue(entry.start) : engine::Value::null());
            loyalty.setValue(STOPDATE, entry.stop.isValid() ? core::dateValue(entry.stop) : engine::Value::null());
            loyalty.setValue(CARDNUM, engine::Value(*number));
        } else {
            loyalty.setValue(LOYACTIVE, engine::Value(0));
            loyalty.setValue(HOLDNAME, core::textValue(QString()));
            loyalty.setValue(CARDNUM, engine::Value(0));
        }
        loyalty.setValue(CUSTTYPE, core::textValue(entry.customerType == CustomerType::Cash ? QStringLiteral("CASH")
                                                                                             : QStringLiteral("INV")));
        if (stillAccepted)
            loyalty.postChecked([&] {
                if (!stillAccepted())
                    throw NotAccepted{};
            });
        else
            loyalty.post();
        return LoyaltyWrite::Written;
    } catch (const NotAccepted&) {
        loyalty.cancel();
        return LoyaltyWrite::Refused;
    } catch (const engine::EngineError&) {
        if (loyalty.state() != engine::Table::State::Browse)
            loyalty.cancel();
        return LoyaltyWrite::Failed;
    }
}

bool deleteArrangement(engine::Table& loyalty, uint32_t recno, const LoyaltyOwner& owner)
{
    using namespace data::qmloyalty;
    if (!loyalty.go(recno) || loyalty.isDeleted())
        return false;
    if (loyalty.value(COYCODE).asInt() != owner.iCoyCode ||
        core::trimmedText(loyalty, CLICODE) != core::withoutTrailingBlanks(owner.sCliCode).trimmed())
        return false;
    loyalty.remove();
    return true;
}

}  // namespace brevant::customers
