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

std::string jobSearchStatement(const JobSearch& search)
{
    const std::string condition = std::string(kCompany) + search.condition + "\n";
    // A search on the customer first finds the keys of the customers that match, then reads the
    // jobs under those keys in record order.
    const std::string customers =
        search.jobsFirst ? "" : "AND J.CLIENTCOY IN (SELECT C.CLIENTCOY FROM CLIENTS C\n" + condition + ")\n";
    return std::string(kListedColumns) + "FROM CLIJOBS J CROSS JOIN CLIENTS C\n" + condition + customers + kJoinAndOrder;
}

}  // namespace brevant::jobs
