#include "tabelor/shell/main_menu.h"

#include "common/console/cancellable_dialog.h"
#include "common/console/directory.h"
#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/termination.h"
#include "common/console/value_input.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/compute_table.h"
#include "tabelor/model/state.h"
#include "tabelor/shell/configuration.h"
#include "tabelor/shell/instructions.h"
#include "tabelor/shell/order_command.h"
#include "tabelor/shell/parameters.h"
#include "tabelor/shell/response_graph.h"
#include "tabelor/shell/specfile.h"
#include "tabelor/shell/specification_dialog.h"
#include "tabelor/shell/table_file.h"

namespace tabelor {

namespace {

void menuLine(const char* text) {
    highlightOut << text;
    highlightOut.endLine();
}

void writePrompt() {
    highlightOut << "[#]";
    highlightOut.endLine();
}

/// Esc: "Terminar", and the configuration written when the user asked for it.
/// A computed table that was not saved is pointed out first. A configuration
/// that cannot be saved keeps the program running (its line says why), so the
/// user can set things right or leave without saving it.
void endProgram(TabelorState& state) {
    if (state.tableComputed && state.tableUnsaved) writeLine("[*] A tabela calculada näo foi salva");
    plainOut << "Terminar";
    askYesNo(state.terminate);
    if (state.terminate && state.params.saveConfigOnExit) {
        if (!saveConfiguration(state.params)) {
            // Quitting stays possible: one question, whose default ends the program.
            plainOut << "Terminar sem salvar a configuraçäo";
            askYesNo(state.terminate);
            if (state.terminate) writeLine("[*] Configuraçäo näo salva");
            return;
        }
        highlightOut << "[-] Configuraçäo salva no arquivo [" << configurationFileName << "]";
        highlightOut.endLine();
    }
}

void computeCommand(TabelorState& state) {
    computeTable(state.table, state.params, state.tableComputed);
    // Copies the outcome: a computed table is new and thus unsaved, while one that was not
    // computed leaves nothing to remind the user of.
    state.tableUnsaved = state.tableComputed;
}

/// U, X, H and T: only once the table is computed.
void runComputedCommand(int key, TabelorState& state) {
    if (!state.tableComputed) return;
    switch (key) {
        case 'U':
            recomputeItem(state.table, state.params);
            // Set after each recomputation, whether or not the item came out different.
            state.tableUnsaved = true;
            break;
        case 'X': responseGraph(1, state.graph, state.table); break;
        case 'H': responseGraph(2, state.graph, state.table); break;
        case 'T': responseGraph(3, state.graph, state.table); break;
        default: break;
    }
}

// Tells the loop whether the menu must be shown again before the next prompt.
enum class AfterCommand { prompt, showMenu };

AfterCommand runCommand(int key, TabelorState& state) {
    switch (key) {
        case 'E':
            if (specifyTable(state.table, state.tableComputed) == DialogEnd::restart) return AfterCommand::showMenu;
            break;
        case 'A': readSpecification(state.fileName, state.table, state.tableComputed); break;
        case 'O': orderCommand(state); break;
        case 'C': computeCommand(state); break;
        case 'L': listTable(state.table, state.params, state.tableComputed, state.denormalization); break;
        case 'S':
            if (saveTable(state.fileName, state.table, state.params, state.tableComputed)) state.tableUnsaved = false;
            break;
        case 'U':
        case 'X':
        case 'H':
        case 'T': runComputedCommand(key, state); break;
        case 'P': editParameters(state.params); break;
        case 'D': listDirectory(); break;
        case keys::escape: endProgram(state); break;
        case keys::enter: showMainMenu(state.tableComputed); break;
        case '?': showInstructions(); break;
        default: break;
    }
    return AfterCommand::prompt;
}

}  // namespace

void showMainMenu(bool tableComputed) {
    menuLine("- [E]specificar tabela a gerar ou mudar especificaçöes");
    menuLine("- Ler especificaçöes da tabela em [A]rquivo");
    menuLine("- [O]rdem mínima para uma borda da banda de rejeiçäo");
    menuLine("- [C]alcular a tabela de filtros");
    menuLine("- [L]istar/salvar ítens da tabela calculada");
    menuLine("- [S]alvar a tabela gerada");
    if (tableComputed) {
        menuLine("- Recalcular [U]m ítem da tabela, especificando a ordem dos zeros");
        menuLine("- Gráfico de α[X](w)/Yr(w), funçäo característica normalizada");
        menuLine("- Gráfico de │1/[H](jw)│, módulo da funçäo de transferência");
        menuLine("- Gráfico de [T]g(w), atraso de grupo");
    }
    menuLine("- Mudar [P]arâmetros do programa");
    menuLine("- [D]iretório");
    menuLine("- [Esc]: Fim");
    menuLine("- [Cr]: Este menu");
    menuLine("- [?]: Instruçöes");
}

void runCommandLoop(TabelorState& state) {
    for (;;) {
        writePrompt();
        if (state.terminate) terminateProgram(0);
        const int key = readCommandKey();
        // Esc in any of a command's questions (a dialog, a listing's "Salvar?")
        // leaves the command: the table, the settings and the registers as
        // they were before it.
        AfterCommand after = AfterCommand::prompt;
        runCancellable([&] { after = runCommand(key, state); }, state, toolbox);
        if (after == AfterCommand::showMenu) {
            // As at the end of start-up: an empty line, then the menu.
            plainOut.endLine();
            showMainMenu(state.tableComputed);
        }
    }
}

}  // namespace tabelor
