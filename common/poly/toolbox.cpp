/*
 * Defines the single toolbox instance that the register references alias.
 */
#include "common/poly/toolbox.h"

ToolboxState toolbox;
