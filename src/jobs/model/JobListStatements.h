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
// table the join reads first. A search on the customer reads the company's customers and looks
// up the jobs of those that match; a search on the bar code reads the jobs and looks up the
// customers of those that match. Either way the rows are those of the plain join: "CROSS JOIN"
// only fixes the order of SQLite's loops, which it would otherwise start from the jobs, looking
// up a customer for each of them.
struct JobSearch {
    const char* condition;
    const char* parameter;
    bool jobsFirst;
};

// The text typed is plain text, "%" and "_" included: the parameter is core::likeContaining of it.
inline constexpr JobSearch kSearchByCustomerCode{"AND UPPER(C.CLICODE) LIKE UPPER(:clicode) ESCAPE '\\'", "clicode",
                                                 false};
inline constexpr JobSearch kSearchByLastName{"AND UPPER(C.LNAME) LIKE UPPER(:lname) ESCAPE '\\'", "lname", false};
inline constexpr JobSearch kSearchByBarCode{"AND UPPER(J.CLIJOBNO) LIKE UPPER(:barcode) ESCAPE '\\'", "barcode", true};

// The company's jobs whose column contains the search parameter's pattern.
std::string jobSearchStatement(const JobSearch& search);

}  // namespace brevant::jobs
