#include "common/poly/toolbox.h"

ToolboxSettings toolboxSettings;
bool abortFlag = false;
bool rootsFound = false;
Real workingRootTolerance = 1e-13L;
