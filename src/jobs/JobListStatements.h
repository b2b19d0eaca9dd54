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

// A search on one column: its condition line and the parameter that condition names.
struct JobSearch {
    const char* condition;
    const char* parameter;
};

inline constexpr JobSearch kSearchByCustomerCode{"AND UPPER(C.CLICODE) LIKE UPPER(:clicode)", "clicode"};
inline constexpr JobSearch kSearchByLastName{"AND UPPER(C.LNAME) LIKE UPPER(:lname)", "lname"};
inline constexpr JobSearch kSearchByBarCode{"AND UPPER(J.CLIJOBNO) LIKE UPPER(:barcode)", "barcode"};

// The company's jobs whose column contains the search parameter's pattern.
std::string jobSearchStatement(const JobSearch& search);

}  // namespace brevant::jobs
