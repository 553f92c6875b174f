/*
 * Ties the menu text to the commands: the shell's loop reads the keys and hands each command key
 * to runCommand, which picks the command. Nearly all commands share the one AsymState that main
 * owns, so what one leaves there is what the next works on.
 */
#include "asym/menu.h"

#include "asym/optimization_command.h"
#include "asym/parameters_command.h"
#include "asym/register_commands.h"
#include "common/console/cancellable_dialog.h"
#include "common/console/directory.h"
#include "common/poly/toolbox.h"
#include "common/shell/approximation_program.h"
#include "common/shell/register_commands.h"

namespace asym {

namespace {

// The bracketed letters must match the cases of runCommand; a new command needs an entry in both
// places. Esc and Cr have no case there.
constexpr const char* menuLines[] = {
    "- [O]timizaçäo para α.X(w)/Yr(w)",
    "- Ler [P]olinômios α.X(w) e Y(w), gerando α.X(w)/Yr(w)",
    "- Gerar [K](s)=F(s)/P(s)=εα.X(s)/Yr(s)",
    "- [L]istar/salvar α.X(w)/Yr(w)",
    "- [G]ráfico de K(jw)/ε",
    "- [E]scalar α.X(w)/Yr(w) para corte em 1 rad/s",
    "- Raízes do polinômio [X](w)",
    "- Raízes do polinômio [Y]r(w)",
    "- Mudar [T]olerâncias e parâmetros do programa",
    "- [D]iretório",
    "- [Esc]: Fim",
    "- [Cr]: Este menu",
};

}  // namespace

// Uses the same lines as the loop, so the menu shown at start-up and the one shown on Enter cannot
// differ.
void printMenu() { shell::printMenu(menuLines); }

void runCommand(int key, AsymState& state) {
    switch (key) {
        case 'O': optimizationCommand(state); break;
        case 'P': readPolynomialsCommand(state); break;
        case 'K': generateKsCommand(state); break;
        case 'L': listFunctionCommand(); break;
        case 'G': plotCommand(state); break;
        case 'E': scaleFrequencyCommand(state); break;
        case 'X': numeratorRootsCommand(state); break;
        case 'Y': denominatorRootsCommand(state); break;
        case 'T': parametersCommand(state); break;
        case 'D': listDirectory(); break;
        default: break;
    }
}

void menuLoop(AsymState& state) {
    // Esc in any of a command's questions leaves the command: the program state
    // and the registers as they were before it.
    shell::menuLoop(menuLines, [&state](int key) { runCancellable([&] { runCommand(key, state); }, state, toolbox); });
}

}  // namespace asym
