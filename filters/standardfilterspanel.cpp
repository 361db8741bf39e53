#include "standardfilterspanel.h"

StandardFiltersPanel::StandardFiltersPanel(Options& options) : options(options) {}
