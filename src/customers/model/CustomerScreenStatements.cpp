#include "customers/model/CustomerScreenStatements.h"

#include "core/TextValue.h"
#include "customers/model/ClientListStatements.h"
#include "engine/UpperLike.h"

namespace brevant::customers {

namespace {

// The phone and e-mail are looked up in the customer's contact row; a customer without one is
// listed with them empty.
std::string fromCustomersOfCompany(CustomerOrder order, const QString& sortOrder)
{
    return std::string("FROM CLIENTS C LEFT JOIN CLIWIP W ON W.CLIENTCOY = C.CLIENTCOY\n"
                       "WHERE C.COYCODE =:iCoyCode\n"
                       "ORDER BY ") +
           (order == CustomerOrder::ByClientCode ? "C.CLICODE " : "C.FULLNAME ") + directionWord(sortOrder);
}

// The columns the screen reads that do not place a row.
constexpr const char* kLaterColumns = "C.FULLNAME, C.CLIENTCOY, C.PHOTOLOC, C.CANBILL, W.PHONENUM AS sPhone, W.EMAILID AS sEmail";

}  // namespace

std::string customerScreenStatement(CustomerOrder order, const QString& sortOrder)
{
    return std::string("SELECT C.CLICODE, C._RECNO, ") + kLaterColumns + "\n" + fromCustomersOfCompany(order, sortOrder);
}

std::string customerScreenPlacingStatement(CustomerOrder order, const QString& sortOrder)
{
    return std::string("SELECT C._RECNO, W._RECNO AS ") + kContactRecordColumn + ", C.CLICODE\n" +
           fromCustomersOfCompany(order, sortOrder);
}

std::string customerScreenRowStatement()
{
    return std::string("SELECT ") + kLaterColumns +
           "\n"
           "FROM CLIENTS C LEFT JOIN CLIWIP W ON W._RECNO = :iContactRecord\n"
           "WHERE C._RECNO = :iRecord";
}

engine::SqlParameters customerScreenParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(int64_t(iCoyCode)));
    return parameters;
}

std::optional<QString> quickSearch(engine::SqlDatabase& database, int iCoyCode, QuickSearch by, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    engine::SqlParameters parameters = customerScreenParameters(iCoyCode);
    std::string sql;
    const engine::Value pattern(engine::plainContainsPattern(text.toStdString()));
    if (by == QuickSearch::ByCode) {
        sql = "SELECT CLICODE FROM CLIENTS\n"
              "WHERE COYCODE =:iCoyCode\n"
              "AND UPPER(CLICODE) LIKE UPPER(:sCliCode) ESCAPE '\\'";
        parameters.set("sCliCode", pattern);
    } else {
        // The whole name: a first name matches too.
        sql = "SELECT CLICODE, FULLNAME FROM CLIENTS\n"
              "WHERE COYCODE =:iCoyCode\n"
              "AND UPPER(FULLNAME) LIKE UPPER(:sLName) ESCAPE '\\'";
        parameters.set("sLName", pattern);
    }
    const auto found = database.query(sql + "\nORDER BY _RECNO LIMIT 1", parameters);
    if (found.empty())
        return std::nullopt;
    return core::textOf(found.rows[0][0]).trimmed();
}

}  // namespace brevant::customers
