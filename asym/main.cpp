// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym/banner.h"
#include "asym/menu.h"
#include "asym/profile.h"
#include "asym/state.h"
#include "common/poly/polynomial_json.h"
#include "common/shell/approximation_program.h"

int main(int argc, char** argv) {
    // --json: every polynomial file saved gets its JSON twin (x.pol → x.pol.json).
    if (jsonTwinsAsked(argc, argv)) enableJsonTwins("asym-approx", std::string(asym::programVersion));
    shell::startApproximationProgram(asym::toolboxProfile());
    static asym::AsymState state;
    asym::writeBanner();
    asym::printMenu();
    asym::menuLoop(state);
}
