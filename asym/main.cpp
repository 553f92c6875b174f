// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym/banner.h"
#include "asym/description.h"
#include "asym/menu.h"
#include "asym/profile.h"
#include "asym/state.h"
#include "common/graphics/graphics.h"
#include "common/poly/polynomial_json.h"
#include "common/shell/approximation_program.h"
#include "common/shell/program_help.h"

int main(int argc, char** argv) {
    // --help, --version and a refused line end here, before the terminal is touched.
    const shell::StartRequest start = shell::readCommandLine(asym::programDescription(), argc, argv);
    if (start.endNow()) return start.exitStatus;
    // --json: every polynomial file saved gets its JSON twin (x.pol → x.pol.json).
    if (start.line.has("json")) enableJsonTwins("asym-approx", std::string(asym::programVersion));
    shell::startApproximationProgram(asym::toolboxProfile());
    static asym::AsymState state;
    asym::writeBanner();
    graphics::reportPngFolderProblem();
    asym::printMenu();
    asym::menuLoop(state);
}
