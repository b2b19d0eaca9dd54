#pragma once

// The statements of the job list. The list is one query over CLIENTS joined to CLIJOBS by the
// customer key, limited to the company (":iCoyCode", passed as text as CLIENTS holds it). The
// default list holds one customer's jobs (":sClientCoy") or, without a key, all the company's
// jobs; a search adds a "contains" condition on one column and always covers every customer of
// the company. Patterns come in as named parameters only.
//
// The rows come in the order the jobs were taken in (CLIJOBS record order): a customer's jobs
// oldest first, and the same order whichever table the join starts from.

#include "engine/SqlDatabase.h"

#include <string>

namespace brevant::jobs {

// The default list: `forOneCustomer` adds the condition on ":sClientCoy".
std::string jobListStatement(bool forOneCustomer);

// A search on one column: its condition line, the parameter that condition names, and whether
// the column is the job's own. The jobs are read in record order either way ("CROSS JOIN" fixes
// SQLite's loops so), each with its customer looked up, so that a list stops reading once its
// first rows are there; the rows are those of the plain join.
struct JobSearch {
    const char* condition;
    const char* parameter;
    bool onTheJob;
};

// The text typed is plain text, "%" and "_" included: the parameter is engine::plainContainsPattern of it.
inline constexpr JobSearch kSearchByCustomerCode{"AND UPPER(C.CLICODE) LIKE UPPER(:clicode) ESCAPE '\\'", "clicode",
                                                 false};
inline constexpr JobSearch kSearchByLastName{"AND UPPER(C.LNAME) LIKE UPPER(:lname) ESCAPE '\\'", "lname", false};
inline constexpr JobSearch kSearchByBarCode{"AND UPPER(J.CLIJOBNO) LIKE UPPER(:barcode) ESCAPE '\\'", "barcode", true};

// How a search on the customer reads the jobs. Walking the jobs and testing each one's customer
// fills the grid after a few dozen jobs when many customers match, and reads every job when
// few do; those few are found sooner by first listing the keys of the customers that match
// (one pass over the customers) and reading only the jobs filed under them. A search on the
// job's own column always walks the jobs.
enum class JobSearchPlan { WalkTheJobs, MatchingCustomersFirst };

// The company's jobs whose column contains the search parameter's pattern, read by the plan.
std::string jobSearchStatement(const JobSearch& search, JobSearchPlan plan);

// The plan that shows a search's first rows soonest: walking the jobs when enough of the first
// jobs match for the grid to fill soon, through the matching customers otherwise. Throws as
// SqlDatabase::query does.
JobSearchPlan jobSearchPlan(engine::SqlDatabase& database, const JobSearch& search,
                            const engine::SqlParameters& parameters);

}  // namespace brevant::jobs
