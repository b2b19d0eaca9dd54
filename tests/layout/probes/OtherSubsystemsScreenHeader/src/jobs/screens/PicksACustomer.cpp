// Must be found: a jobs screen that includes a customers screen header.
#include "customers/model/CustomerScreenRequests.h"
#include "customers/screens/TClientListForm.h"
#include "jobs/screens/TQELJobsForm.h"
