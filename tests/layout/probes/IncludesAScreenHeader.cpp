// Must not build as a model library: a screen's header, which brings its widget headers along.
#include "services/screens/TPOSServiceForm.h"
