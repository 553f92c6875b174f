// multiband-approx: characteristic functions K(jw)/ε = X(w)/Y(w) of multiband filters.

#include "common/shell/program_help.h"
#include "multiband/description.h"
#include "multiband/shell.h"

#include "common/poly/polynomial_json.h"

#include <string>

int main(int argc, char** argv) {
    // --help, --version and a refused line end here, before the terminal is touched.
    const shell::StartRequest start = shell::readCommandLine(multiband::programDescription(), argc, argv);
    if (start.endNow()) return start.exitStatus;
    // --json: every polynomial file saved gets its JSON twin (x.pol → x.pol.json).
    if (start.line.has("json")) enableJsonTwins("multiband-approx", std::string(multiband::programVersion));
    multiband::runProgram();
}
