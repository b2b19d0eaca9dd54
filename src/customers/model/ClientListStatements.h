#pragma once

// The statements of the customer search list. The list is one query over CLIENTS joined to
// CLIWIP by the customer key, limited to the company (":iCoyCode"); a search adds a "contains"
// condition on one column, whose pattern comes in as a named parameter. Only the program's own
// words (column names, "ASC", "DESC") are ever part of the SQL text.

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

inline constexpr ClientSearch kSearchByLastName{"WHERE UPPER(C.LNAME) LIKE UPPER(:sLName)", "sLName",
                                                orderBy::kLastName};
inline constexpr ClientSearch kSearchByFirstName{"WHERE UPPER(C.FNAME) LIKE UPPER(:sFName)", "sFName",
                                                 orderBy::kFirstName};
inline constexpr ClientSearch kSearchByPostalAddress{"WHERE UPPER(W.POSTADDR1) LIKE UPPER(:sAddr)", "sAddr",
                                                     orderBy::kPostalAddress};
inline constexpr ClientSearch kSearchByPhone{"WHERE UPPER(W.PHONENUM) LIKE UPPER(:sPhone)", "sPhone",
                                             orderBy::kPhone};

// The company's customers whose column contains the search parameter's pattern.
std::string clientSearchStatement(const ClientSearch& search, const QString& sortOrder);

// The pattern that finds `text` anywhere in a column. "%" and "_" in the text stay wildcards.
std::string containsPattern(const QString& text);

}  // namespace brevant::customers
