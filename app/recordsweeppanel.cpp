#include "recordsweeppanel.h"

RecordSweepPanel::RecordSweepPanel(Options& options) : options(options) {}
