#include "targetdesignerpanel.h"

TargetDesignerPanel::TargetDesignerPanel(Options& options) : options(options) {}
