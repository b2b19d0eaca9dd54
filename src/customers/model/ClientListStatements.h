#pragma once

// The statements of the customer search list. The list is one query over CLIENTS joined to
// CLIWIP by the customer key, limited to the company (":iCoyCode"); a search adds a "contains"
// condition on one column, whose pattern comes in as a named parameter and finds the typed text
// as it is ("%" and "_" too). Only the program's own words (column names, "ASC", "DESC") are
// ever part of the SQL text.

#include "engine/SqlDatabase.h"

#include <QString>
#include <string>

namespace brevant::customers {

// The columns the list is ordered by.
namespace orderBy {
inline constexpr const char* kCode = "C.CLICODE";
inline constexpr const char* kFullName = "C.FULLNAME";
inline constexpr const char* kLastName = "C.LNAME";
inline constexpr const char* kFirstName = "C.FNAME";
inline constexpr const char* kPostalAddress = "W.POSTADDR1";
inline constexpr const char* kPhone = "W.PHONENUM";
}  // namespace orderBy

// "DESC" when the sort order is "DESC", "ASC" for anything else.
const char* directionWord(const QString& sortOrder);

// Every customer of the company with its contact details, ordered by `orderColumn` (one of
// orderBy) in the direction of `sortOrder`.
std::string clientListStatement(const char* orderColumn, const QString& sortOrder);

// A search on one column: its condition line, the parameter the condition names, and the
// column the result is ordered by.
struct ClientSearch {
    const char* condition;
    const char* parameter;
    const char* orderColumn;
};

inline constexpr ClientSearch kSearchByLastName{"WHERE UPPER(C.LNAME) LIKE UPPER(:sLName) ESCAPE '\\'", "sLName",
                                                orderBy::kLastName};
inline constexpr ClientSearch kSearchByFirstName{"WHERE UPPER(C.FNAME) LIKE UPPER(:sFName) ESCAPE '\\'", "sFName",
                                                 orderBy::kFirstName};
inline constexpr ClientSearch kSearchByPostalAddress{"WHERE UPPER(W.POSTADDR1) LIKE UPPER(:sAddr) ESCAPE '\\'", "sAddr",
                                                     orderBy::kPostalAddress};
inline constexpr ClientSearch kSearchByPhone{"WHERE UPPER(W.PHONENUM) LIKE UPPER(:sPhone) ESCAPE '\\'", "sPhone",
                                             orderBy::kPhone};

// The company's customers whose column contains the search parameter's pattern.
std::string clientSearchStatement(const ClientSearch& search, const QString& sortOrder);

// The company, as CLIENTS holds it: decimal text.
engine::SqlParameters clientListParameters(int iCoyCode);
// The same with the search's parameter: the pattern that finds `text` (blanks around it aside) as
// plain text in the searched column.
engine::SqlParameters clientSearchParameters(int iCoyCode, const ClientSearch& search, const QString& text);


}  // namespace brevant::customers
