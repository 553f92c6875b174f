/*
 * Prints the menu and maps its keys to commands. The waiting for keys is left to shell::menuLoop,
 * which calls back with one key at a time; the callback runs the command on the caller's SymState.
 */
#include "sym/menu.h"

#include "common/console/cancellable_dialog.h"
#include "common/console/directory.h"
#include "common/poly/toolbox.h"
#include "common/shell/approximation_program.h"
#include "common/shell/register_commands.h"
#include "sym/optimization_command.h"
#include "sym/parameters_command.h"
#include "sym/register_commands.h"

namespace sym {

namespace {

// Used for the first print and by the loop alike. A bracketed letter at the start of an entry
// needs its case in runCommand; Esc and Enter have none there.
constexpr const char* menuLines[] = {
    "- [O]timizaçäo para α.Q(w)/Qr(w)",
    "- Ler [P]olinômio α.Q(w) e gerar α.Q(w)/Qr(w)",
    "- Listar/salvar α.[Q](w)",
    "- Gerar [K](s)=F(s)/P(s)=εα.Q(s)/Qr(s)",
    "- [L]istar/salvar α.Q(w)/Qr(w)",
    "- [E]scalar α.Q(w)/Qr(w) para corte em 1 rad/s",
    "- [G]ráfico de [K](jw)/ε",
    "- [R]aízes de Q(w)",
    "- Mudar [T]olerâncias e parâmetros do programa",
    "- [D]iretório",
    "- [Esc]: Fim",
    "- [Cr]: Este menu",
};

}  // namespace

void printMenu() { shell::printMenu(menuLines); }

void runCommand(int key, SymState& state) {
    switch (key) {
        case 'O': optimizationCommand(state); break;
        case 'P': readPolynomialCommand(state); break;
        // Takes no SymState, like L below, unlike the commands that may change the state.
        case 'Q': listNumeratorCommand(); break;
        case 'K': generateKsCommand(state); break;
        case 'L': listFunctionCommand(); break;
        case 'E': scaleFrequencyCommand(state); break;
        case 'G': plotCommand(state); break;
        case 'R': rootsCommand(state); break;
        case 'T': parametersCommand(state); break;
        case 'D': listDirectory(); break;
        default: break;
    }
}

// The callback holds state by reference, so the caller's object must outlive the loop; it does, as
// the loop never returns.
void menuLoop(SymState& state) {
    // Esc in any of a command's questions leaves the command: the program state
    // and the registers as they were before it.
    shell::menuLoop(menuLines, [&state](int key) { runCancellable([&] { runCommand(key, state); }, state, toolbox); });
}

}  // namespace sym
