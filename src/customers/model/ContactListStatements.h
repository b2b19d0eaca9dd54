#pragma once

// The statements of the contact lists: the contact picker's (one customer's contacts,
// ":sClientCoy", by last name, all of them or those whose last name or first postal line
// contains a pattern given as a named parameter, which finds the typed text as it is, "%" and
// "_" too) and the customer screen's contacts of the selected customer. Only the program's own
// words are ever part of the SQL text.

#include "engine/SqlDatabase.h"

#include <QString>
#include <string>

namespace brevant::customers {

// Every contact of the customer.
std::string contactListStatement();

// A search on one column: its condition line and the parameter the condition names.
struct ContactSearch {
    const char* condition;
    const char* parameter;
};

inline constexpr ContactSearch kContactsByLastName{"WHERE UPPER(C.LASTNAME) LIKE UPPER(:sLName) ESCAPE '\\'", "sLName"};
inline constexpr ContactSearch kContactsByPostalAddress{"WHERE UPPER(C.POSTADDR1) LIKE UPPER(:sAddr) ESCAPE '\\'",
                                                        "sAddr"};

// The customer's contacts whose column contains the search parameter's pattern.
std::string contactSearchStatement(const ContactSearch& search);

// The customer by its key.
engine::SqlParameters contactListParameters(const QString& sClientCoy);
// The same with the search's parameter: the pattern that finds `text` (blanks around it aside) as
// plain text; an empty text finds every contact of the customer.
engine::SqlParameters contactSearchParameters(const QString& sClientCoy, const ContactSearch& search,
                                              const QString& text);

// The customer screen's contacts of one customer (":sClientCoy", contactListParameters), in the
// order they were added, with their record numbers.
std::string customerContactsStatement();

}  // namespace brevant::customers
