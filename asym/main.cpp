// asym-approx: the asymmetric rational approximation K(jw)/ε = α·X(w)/Yr(w).

#include "asym/banner.h"
#include "asym/menu.h"
#include "asym/state.h"
#include "sym/shared/program_shell.h"

int main() {
    symshared::startProgram(ProgramKind::asym);
    static asym::AsymState state;
    asym::writeBanner();
    asym::printMenu();
    asym::menuLoop(state);
}
