// sym-approx: symmetric rational approximations K(jw)/ε = α·Q(w)/Qr(w).

#include "common/graphics/graphics.h"
#include "common/shell/approximation_program.h"
#include "sym/banner.h"
#include "sym/menu.h"
#include "sym/profile.h"
#include "sym/state.h"

int main() {
    shell::startApproximationProgram(sym::toolboxProfile());
    sym::writeBanner();
    graphics::reportPngFolderProblem();
    sym::printMenu();
    sym::SymState state;
    sym::menuLoop(state);
}
