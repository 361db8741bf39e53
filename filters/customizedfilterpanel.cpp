#include "customizedfilterpanel.h"

CustomizedFilterPanel::CustomizedFilterPanel(Options& options) : options(options) {}
