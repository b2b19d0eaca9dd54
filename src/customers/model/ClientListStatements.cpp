#include "customers/model/ClientListStatements.h"

#include "engine/UpperLike.h"

namespace brevant::customers {

const char* directionWord(const QString& sortOrder)
{
    return sortOrder == QStringLiteral("DESC") ? "DESC" : "ASC";
}

namespace {

// The columns the list shows, and the closed flag that colours a row: a statement that reads
// only these leaves every other column of both tables undecoded.
const char* const kListedColumns = "SELECT C.CLICODE, C.FULLNAME, C.LNAME, W.POSTADDR1, W.PHONENUM, C.CANBILL";

}  // namespace

std::string clientListStatement(const char* orderColumn, const QString& sortOrder)
{
    return std::string(kListedColumns) +
           " FROM CLIENTS C,CLIWIP W\n"
           "WHERE C.COYCODE =:iCoyCode\n"
           "AND W.CLIENTCOY = C.CLIENTCOY\n"
           "ORDER BY " +
           orderColumn + " " + directionWord(sortOrder);
}

std::string clientSearchStatement(const ClientSearch& search, const QString& sortOrder)
{
    return std::string(kListedColumns) + " FROM CLIENTS C, CLIWIP W\n" + search.condition +
           "\n"
           "AND C.COYCODE =:iCoyCode\n"
           "AND C.CLIENTCOY = W.CLIENTCOY\n"
           "ORDER BY " +
           search.orderColumn + " " + directionWord(sortOrder);
}

engine::SqlParameters clientListParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(std::to_string(iCoyCode)));
    return parameters;
}

engine::SqlParameters clientSearchParameters(int iCoyCode, const ClientSearch& search, const QString& text)
{
    engine::SqlParameters parameters = clientListParameters(iCoyCode);
    parameters.set(search.parameter, engine::Value(engine::plainContainsPattern(text.trimmed().toStdString())));
    return parameters;
}

}  // namespace brevant::customers
