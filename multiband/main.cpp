#include "multiband_shell.h"

int main() { multiband::runProgram(); }
