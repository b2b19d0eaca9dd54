#include "customers/ClientListStatements.h"

namespace brevant::customers {

const char* directionWord(const QString& sortOrder)
{
    return sortOrder == QStringLiteral("DESC") ? "DESC" : "ASC";
}

std::string clientListStatement(const char* orderColumn, const QString& sortOrder)
{
    return std::string("SELECT * FROM CLIENTS C,CLIWIP W\n"
                       "WHERE C.COYCODE =:iCoyCode\n"
                       "AND W.CLIENTCOY = C.CLIENTCOY\n"
                       "ORDER BY ") +
           orderColumn + " " + directionWord(sortOrder);
}

std::string clientSearchStatement(const ClientSearch& search, const QString& sortOrder)
{
    return std::string("SELECT * FROM CLIENTS C, CLIWIP W\n") + search.condition +
           "\n"
           "AND C.COYCODE =:iCoyCode\n"
           "AND C.CLIENTCOY = W.CLIENTCOY\n"
           "ORDER BY " +
           search.orderColumn + " " + directionWord(sortOrder);
}

std::string containsPattern(const QString& text)
{
    return ("%" + text + "%").toStdString();
}

}  // namespace brevant::customers
