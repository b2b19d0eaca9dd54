// Must not be found: a customers screen including the customers' own screen headers.
#include "customers/screens/TClientListForm.h"
