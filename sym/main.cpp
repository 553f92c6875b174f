// sym-approx: symmetric rational approximations K(jw)/ε = α·Q(w)/Qr(w).

#include "common/poly/polynomial_json.h"
#include "common/shell/approximation_program.h"
#include "sym/banner.h"
#include "sym/menu.h"
#include "sym/profile.h"
#include "sym/state.h"

int main(int argc, char** argv) {
    // --json: every polynomial file saved gets its JSON twin (x.pol → x.pol.json).
    if (jsonTwinsAsked(argc, argv)) enableJsonTwins("sym-approx", std::string(sym::programVersion));
    shell::startApproximationProgram(sym::toolboxProfile());
    sym::writeBanner();
    sym::printMenu();
    sym::SymState state;
    sym::menuLoop(state);
}
