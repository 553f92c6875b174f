// sym-approx: symmetric rational approximations K(jw)/ε = α·Q(w)/Qr(w).

#include "banner.h"
#include "console/console.h"
#include "graphics/graphics.h"
#include "menu.h"
#include "poly/polynomial.h"
#include "sym_state.h"

#include <cstdlib>

int main() {
    consoleInit(ProgramKind::sym);

    // The plot always uses the 640×200 two-colour mode; a missing display is
    // told at the G command, not here.
    const char* driverPath = std::getenv("TPBGI");
    graphics::initGraph(graphics::cga, graphics::cgaMode640x200, driverPath ? driverPath : "");
    textMode80();

    // K(jw)/ε = 1 everywhere until the first command changes it.
    regX = Polynomial{};
    regX.a[0] = 1;
    regX.cte = 1;
    pushRegisters();

    clearScreen();
    sym::writeBanner();
    sym::printMenu();
    sym::SymState state;
    sym::menuLoop(state);
}
