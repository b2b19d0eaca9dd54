#include "customers/CustomerScreenList.h"

#include "core/TextValue.h"
#include "customers/ClientListColumns.h"
#include "customers/ClientListStatements.h"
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

std::string customerScreenStatement(CustomerOrder order, const QString& sortOrder)
{
    // The phone and e-mail are looked up in the customer's contact row; a customer without one
    // is listed with them empty.
    return std::string("SELECT C.*, C._RECNO, W.PHONENUM AS sPhone, W.EMAILID AS sEmail\n"
                       "FROM CLIENTS C LEFT JOIN CLIWIP W ON W.CLIENTCOY = C.CLIENTCOY\n"
                       "WHERE C.COYCODE =:iCoyCode\n"
                       "ORDER BY ") +
           (order == CustomerOrder::ByClientCode ? "C.CLICODE " : "C.FULLNAME ") + directionWord(sortOrder);
}

engine::SqlParameters customerScreenParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(int64_t(iCoyCode)));
    return parameters;
}

int rowOfCustomerCode(const ui::QueryListModel& list, const QString& code)
{
    const QString wanted = code.trimmed();
    for (int row = 0; row < list.size(); ++row)
        if (list.text(row, data::clients::CLICODE).trimmed() == wanted)
            return row;
    return -1;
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
