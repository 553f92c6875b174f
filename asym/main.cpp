// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym/banner.h"
#include "asym/menu.h"
#include "asym/profile.h"
#include "asym/state.h"
#include "common/shell/approximation_program.h"

int main() {
    shell::startApproximationProgram(asym::toolboxProfile());
    static asym::AsymState state;
    asym::writeBanner();
    asym::printMenu();
    asym::menuLoop(state);
}
