#include "customers/model/ContactListStatements.h"

#include "core/TextValue.h"
#include "engine/UpperLike.h"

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

engine::SqlParameters contactListParameters(const QString& sClientCoy)
{
    engine::SqlParameters parameters;
    parameters.set("sClientCoy", core::textValue(sClientCoy));
    return parameters;
}

engine::SqlParameters contactSearchParameters(const QString& sClientCoy, const ContactSearch& search,
                                              const QString& text)
{
    engine::SqlParameters parameters = contactListParameters(sClientCoy);
    parameters.set(search.parameter, engine::Value(engine::plainContainsPattern(text.trimmed().toStdString())));
    return parameters;
}

std::string customerContactsStatement()
{
    return "SELECT *, _RECNO FROM CONTACTS\n"
           "WHERE CLIENTCOY =:sClientCoy\n"
           "ORDER BY _RECNO";
}

}  // namespace brevant::customers
