#include "customers/screens/CustomerScreenList.h"

#include "core/TextValue.h"
#include "customers/screens/ClientListColumns.h"
#include "customers/model/ClientListStatements.h"
#include "data/CustomerTables.h"

namespace brevant::customers {

std::vector<ui::ListColumn> customerScreenColumns()
{
    using namespace data;
    return {
        {.title = QStringLiteral("Code"), .resultColumn = clients::CLICODE, .colours = customerRowColours},
        {.title = QStringLiteral("Name"), .resultColumn = clients::FULLNAME, .colours = customerRowColours},
        {.title = QStringLiteral("Phone #"), .resultColumn = "sPhone", .colours = customerRowColours},
        {.title = QStringLiteral("Email "), .resultColumn = "sEmail", .colours = customerRowColours},
    };
}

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

const std::string kContactRecord = "iContactRecord";

}  // namespace

std::string customerScreenStatement(CustomerOrder order, const QString& sortOrder)
{
    return std::string("SELECT C.CLICODE, C._RECNO, ") + kLaterColumns + "\n" + fromCustomersOfCompany(order, sortOrder);
}

std::string customerScreenPlacingStatement(CustomerOrder order, const QString& sortOrder)
{
    return "SELECT C._RECNO, W._RECNO AS " + kContactRecord + ", C.CLICODE\n" + fromCustomersOfCompany(order, sortOrder);
}

std::string customerScreenRowStatement()
{
    return std::string("SELECT ") + kLaterColumns +
           "\n"
           "FROM CLIENTS C LEFT JOIN CLIWIP W ON W._RECNO = :iContactRecord\n"
           "WHERE C._RECNO = :iRecord";
}

void readCustomerScreenList(engine::SqlDatabase& database, ui::QueryListModel& list, int iCoyCode, CustomerOrder order,
                            const QString& sortOrder)
{
    // The placing statement's columns, in the order it selects them.
    const int record = 0;
    const int contactRecord = 1;
    ui::LaterColumns later;
    later.names = {data::clients::FULLNAME, data::clients::CLIENTCOY, data::clients::PHOTOLOC, data::clients::CANBILL,
                   "sPhone", "sEmail"};
    later.read = [&database, record, contactRecord](const std::vector<engine::Value>& selected) {
        engine::SqlParameters parameters;
        parameters.set("iRecord", selected[size_t(record)]);
        parameters.set(kContactRecord, selected[size_t(contactRecord)]);
        engine::SqlResult row = database.query(customerScreenRowStatement(), parameters);
        return row.empty() ? std::vector<engine::Value>{} : std::move(row.rows.front());
    };
    list.setQuery(database, customerScreenPlacingStatement(order, sortOrder), customerScreenParameters(iCoyCode),
                  std::move(later));
}

engine::SqlParameters customerScreenParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(int64_t(iCoyCode)));
    return parameters;
}

int rowOfCustomerCode(const ui::QueryListModel& list, const QString& code)
{
    const std::string wanted = code.trimmed().toStdString();
    return list.firstRowWhere(data::clients::CLICODE,
                              [&wanted](const engine::Value& value) { return core::sameTrimmedText(value, wanted); });
}

std::optional<QString> quickSearch(engine::SqlDatabase& database, int iCoyCode, QuickSearch by, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    engine::SqlParameters parameters = customerScreenParameters(iCoyCode);
    std::string sql;
    if (by == QuickSearch::ByCode) {
        sql = "SELECT CLICODE FROM CLIENTS\n"
              "WHERE COYCODE =:iCoyCode\n"
              "AND UPPER(CLICODE) LIKE UPPER(:sCliCode)";
        parameters.set("sCliCode", engine::Value(containsPattern(text)));
    } else {
        // The whole name: a first name matches too.
        sql = "SELECT CLICODE, FULLNAME FROM CLIENTS\n"
              "WHERE COYCODE =:iCoyCode\n"
              "AND UPPER(FULLNAME) LIKE UPPER(:sLName)";
        parameters.set("sLName", engine::Value(containsPattern(text)));
    }
    const auto found = database.query(sql + "\nORDER BY _RECNO LIMIT 1", parameters);
    if (found.empty())
        return std::nullopt;
    return core::textOf(found.rows[0][0]).trimmed();
}

}  // namespace brevant::customers
