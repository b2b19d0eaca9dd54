#include "jobs/model/JobListStatements.h"

namespace brevant::jobs {

namespace {

// Only what the grid shows and what picks and colours a row: every other column of the two
// wide tables stays undecoded. CLIENTCOY is the customer's, equal to the job's by the join.
const char* const kListedColumns =
    "SELECT C.FULLNAME, C.CLIENTCOY, J.JOBNO, J.CLIJOBNO, J.\"DESC\", J.STARTDATE, J.ENDDATE, J.JOBOPEN, J._RECNO\n";

const char* const kCompany = "WHERE C.COYCODE=:iCoyCode\n";

const char* const kJoinAndOrder =
    "AND J.CLIENTCOY = C.CLIENTCOY\n"
    "ORDER BY J._RECNO";

}  // namespace

std::string jobListStatement(bool forOneCustomer)
{
    // All the company's jobs are read in record order, each with its customer looked up, so
    // that the list's first rows need only the first jobs; one customer's are looked up by key.
    return std::string(kListedColumns) + (forOneCustomer ? "FROM CLIENTS C, CLIJOBS J\n" : "FROM CLIJOBS J CROSS JOIN CLIENTS C\n") +
           kCompany + (forOneCustomer ? "AND C.CLIENTCOY =:sClientCoy\n" : "") + kJoinAndOrder;
}

std::string jobSearchStatement(const JobSearch& search, JobSearchPlan plan)
{
    const std::string condition = std::string(kCompany) + search.condition + "\n";
    // Through the customers: the keys of the customers that match first, then the jobs under
    // those keys in record order.
    const std::string customers = search.onTheJob || plan == JobSearchPlan::WalkTheJobs
                                      ? ""
                                      : "AND J.CLIENTCOY IN (SELECT C.CLIENTCOY FROM CLIENTS C\n" + condition + ")\n";
    return std::string(kListedColumns) + "FROM CLIJOBS J CROSS JOIN CLIENTS C\n" + condition + customers + kJoinAndOrder;
}

namespace {

// The jobs a search's plan is judged on, and how many of them must match for walking the jobs:
// one in 32, so that the grid's first read of 128 rows takes about 4,000 jobs. Fewer matching
// customers than that cost less to find first.
constexpr int kSampledJobs = 512;
constexpr int kEnoughSampledMatches = kSampledJobs / 32;

// How many of the first jobs in the list's order a search on the customer lists.
std::string jobSearchSampleStatement(const JobSearch& search)
{
    return "SELECT COUNT(*) FROM (SELECT J.CLIENTCOY FROM CLIJOBS J ORDER BY J._RECNO LIMIT " +
           std::to_string(kSampledJobs) + ") J\nCROSS JOIN CLIENTS C\n" + kCompany + search.condition +
           "\nAND J.CLIENTCOY = C.CLIENTCOY";
}

}  // namespace

JobSearchPlan jobSearchPlan(engine::SqlDatabase& database, const JobSearch& search,
                            const engine::SqlParameters& parameters)
{
    if (search.onTheJob)
        return JobSearchPlan::WalkTheJobs;
    const engine::SqlResult sample = database.query(jobSearchSampleStatement(search), parameters);
    const int64_t matches = sample.empty() ? 0 : sample.rows[0][0].asInt();
    return matches >= kEnoughSampledMatches ? JobSearchPlan::WalkTheJobs : JobSearchPlan::MatchingCustomersFirst;
}

}  // namespace brevant::jobs
