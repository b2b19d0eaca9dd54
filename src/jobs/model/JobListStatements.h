#pragma once

// The statements of the job list. The list is one query over CLIENTS joined to CLIJOBS by the
// customer key, limited to the company (":iCoyCode", passed as text as CLIENTS holds it). The
// default list holds one customer's jobs (":sClientCoy") or, without a key, all the company's
// jobs; a search adds a "contains" condition on one column and always covers every customer of
// the company. Patterns come in as named parameters only.
//
// The rows come in the order the jobs were taken in (CLIJOBS record order): a customer's jobs
// oldest first, and the same order whichever table the join starts from.

#include <string>

namespace brevant::jobs {

// The default list: `forOneCustomer` adds the condition on ":sClientCoy".
std::string jobListStatement(bool forOneCustomer);

// A search on one column: its condition line, the parameter that condition names, and which
// table it looks at first. The jobs are read in record order either way ("CROSS JOIN" fixes
// SQLite's loops so), each with its customer looked up, so that a list stops reading once its
// first rows are there. A search on the customer first lists the keys of the customers that
// match (one pass over the customers) and reads only the jobs filed under them; a search on the
// bar code reads the jobs. Either way the rows are those of the plain join.
struct JobSearch {
    const char* condition;
    const char* parameter;
    bool jobsFirst;
};

// The text typed is plain text, "%" and "_" included: the parameter is engine::plainContainsPattern of it.
inline constexpr JobSearch kSearchByCustomerCode{"AND UPPER(C.CLICODE) LIKE UPPER(:clicode) ESCAPE '\\'", "clicode",
                                                 false};
inline constexpr JobSearch kSearchByLastName{"AND UPPER(C.LNAME) LIKE UPPER(:lname) ESCAPE '\\'", "lname", false};
inline constexpr JobSearch kSearchByBarCode{"AND UPPER(J.CLIJOBNO) LIKE UPPER(:barcode) ESCAPE '\\'", "barcode", true};

// The company's jobs whose column contains the search parameter's pattern.
std::string jobSearchStatement(const JobSearch& search);

}  // namespace brevant::jobs
