#include "customers/model/ContactListStatements.h"

namespace brevant::customers {

std::string contactListStatement()
{
    return "SELECT * FROM CONTACTS C\n"
           "WHERE C.CLIENTCOY =:sClientCoy\n"
           "ORDER BY C.LASTNAME";
}

std::string contactSearchStatement(const ContactSearch& search)
{
    return std::string("SELECT * FROM CONTACTS C\n") + search.condition +
           "\n"
           "AND C.CLIENTCOY =:sClientCoy\n"
           "ORDER BY C.LASTNAME";
}

}  // namespace brevant::customers
