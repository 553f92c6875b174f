#include "multiband/shell.h"

int main() { multiband::runProgram(); }
