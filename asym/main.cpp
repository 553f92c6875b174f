// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym/banner.h"
#include "asym/menu.h"
#include "asym/profile.h"
#include "asym/state.h"
#include "common/graphics/graphics.h"
#include "common/shell/approximation_program.h"

int main() {
    shell::startApproximationProgram(asym::toolboxProfile());
    static asym::AsymState state;
    asym::writeBanner();
    graphics::reportPngFolderProblem();
    asym::printMenu();
    asym::menuLoop(state);
}
