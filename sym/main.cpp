// sym-approx: symmetric rational approximations K(jw)/ε = α·Q(w)/Qr(w).

#include "common/graphics/graphics.h"
#include "common/poly/polynomial_json.h"
#include "common/shell/approximation_program.h"
#include "common/shell/program_help.h"
#include "sym/banner.h"
#include "sym/description.h"
#include "sym/menu.h"
#include "sym/profile.h"
#include "sym/state.h"

int main(int argc, char** argv) {
    // --help, --version and a refused line end here, before the terminal is touched.
    const shell::StartRequest start = shell::readCommandLine(sym::programDescription(), argc, argv);
    if (start.endNow()) return start.exitStatus;
    // --json: every polynomial file saved gets its JSON twin (x.pol → x.pol.json).
    if (start.line.has("json")) enableJsonTwins("sym-approx", std::string(sym::programVersion));
    shell::startApproximationProgram(sym::toolboxProfile());
    sym::writeBanner();
    graphics::reportPngFolderProblem();
    sym::printMenu();
    sym::SymState state;
    sym::menuLoop(state);
}
