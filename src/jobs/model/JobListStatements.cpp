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
    return std::string(kListedColumns) + "FROM CLIENTS C, CLIJOBS J\n" + kCompany +
           (forOneCustomer ? "AND C.CLIENTCOY =:sClientCoy\n" : "") + kJoinAndOrder;
}

std::string jobSearchStatement(const JobSearch& search)
{
    const char* const from = search.jobsFirst ? "FROM CLIJOBS J CROSS JOIN CLIENTS C\n" : "FROM CLIENTS C CROSS JOIN CLIJOBS J\n";
    return std::string(kListedColumns) + from + kCompany + search.condition + "\n" + kJoinAndOrder;
}

}  // namespace brevant::jobs
