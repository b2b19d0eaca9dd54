#include "customers/model/LoyaltyCardList.h"

namespace brevant::customers {

std::string loyaltyCardListStatement()
{
    // The customer's name comes from CLIENTS by the customer key; a card without its customer
    // is still listed.
    return "SELECT L.*, C.FULLNAME AS sFullName FROM QMLOYALTY L\n"
           "LEFT JOIN CLIENTS C ON C.CLIENTCOY = L.CLIENTCOY\n"
           "WHERE L.COYCODE =:iCoyCode\n"
           "AND L.CARDNUM <>:iValue\n"
           "ORDER BY L.CLICODE";
}

engine::SqlParameters loyaltyCardListParameters(int iCoyCode)
{
    engine::SqlParameters parameters;
    parameters.set("iCoyCode", engine::Value(iCoyCode));
    parameters.set("iValue", engine::Value(0));
    return parameters;
}

}  // namespace brevant::customers
