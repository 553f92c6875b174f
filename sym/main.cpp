// sym-approx: symmetric rational approximations K(jw)/ε = α·Q(w)/Qr(w).

#include "sym/banner.h"
#include "sym/menu.h"
#include "sym/shared/program_shell.h"
#include "sym/state.h"

int main() {
    symshared::startProgram(ProgramKind::sym);
    sym::writeBanner();
    sym::printMenu();
    sym::SymState state;
    sym::menuLoop(state);
}
