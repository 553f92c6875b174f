// multiband-approx: characteristic functions K(jw)/ε = X(w)/Y(w) of multiband filters.

#include "common/shell/program_help.h"
#include "multiband/description.h"
#include "multiband/shell.h"

int main(int argc, char** argv) {
    // --help, --version and a refused line end here, before the terminal is touched.
    const shell::StartRequest start = shell::readCommandLine(multiband::programDescription(), argc, argv);
    if (start.endNow()) return start.exitStatus;
    multiband::runProgram();
}
