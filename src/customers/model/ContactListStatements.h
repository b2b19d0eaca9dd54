#pragma once

// The statements of the contact picker: one customer's contacts (":sClientCoy") by last name,
// all of them or those whose last name or first postal line contains a pattern given as a named
// parameter. Only the program's own words are ever part of the SQL text.

#include <string>

namespace brevant::customers {

// Every contact of the customer.
std::string contactListStatement();

// A search on one column: its condition line and the parameter the condition names.
struct ContactSearch {
    const char* condition;
    const char* parameter;
};

inline constexpr ContactSearch kContactsByLastName{"WHERE UPPER(C.LASTNAME) LIKE UPPER(:sLName)", "sLName"};
inline constexpr ContactSearch kContactsByPostalAddress{"WHERE UPPER(C.POSTADDR1) LIKE UPPER(:sAddr)", "sAddr"};

// The customer's contacts whose column contains the search parameter's pattern.
std::string contactSearchStatement(const ContactSearch& search);

}  // namespace brevant::customers
