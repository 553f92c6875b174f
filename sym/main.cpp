// sym-approx: symmetric rational approximations K(jw)/ε = α·Q(w)/Qr(w).

#include "banner.h"
#include "menu.h"
#include "shared/program_shell.h"
#include "sym_state.h"

int main() {
    symshared::startProgram(ProgramKind::sym);
    sym::writeBanner();
    sym::printMenu();
    sym::SymState state;
    sym::menuLoop(state);
}
