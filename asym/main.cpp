// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym_state.h"
#include "banner.h"
#include "menu.h"
#include "shared/program_shell.h"

int main() {
    symshared::startProgram(ProgramKind::asym);
    static asym::AsymState state;
    asym::writeBanner();
    asym::printMenu();
    asym::menuLoop(state);
}
