// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym_state.h"
#include "banner.h"
#include "console/console.h"
#include "graphics/graphics.h"
#include "menu.h"
#include "poly/polynomial.h"

#include <cstdlib>

int main() {
    consoleInit(ProgramKind::asym);
    const char* driverPath = std::getenv("TPBGI");
    graphics::initGraph(graphics::cga, graphics::cgaMode640x200, driverPath ? driverPath : "");
    textMode80();

    // K(jw)/ε = 1 everywhere until a polynomial is read or optimized.
    regX = Polynomial{};
    regX.a[0] = 1;
    regX.cte = 1;
    pushRegisters();

    static asym::AsymState state;
    clearScreen();
    asym::writeBanner();
    asym::printMenu();
    asym::menuLoop(state);
}
