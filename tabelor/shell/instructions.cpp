/*
 * Keeps the help text in one constant table and hands it out in two ways: a single line by its
 * number, or the whole table in order to highlightOut. Both read the same strings, so a change to
 * a line shows in both. The table's length is set by the header's count: a literal too many does
 * not compile, while one too few leaves an empty line at the end, so text and count change
 * together.
 */
#include "tabelor/shell/instructions.h"

#include "common/console/output_channel.h"

#include <array>
#include <string_view>

namespace tabelor {

namespace {

// Bracketed parts show in yellow and take no column on the screen, so the
// diagrams line up only once the brackets are hidden.
constexpr std::array<std::string_view, instructionLineCount> instructionLines = {
    R"([-] O programa [Tabelor] calcula tabelas de filtros passa-baixas normalizados.)",
    R"([-] Qualquer aproximaçäo entre a de [Butterworth] e a de [Cauer] pode ser gerada.)",
    R"([-] Modo [batch]: Dar nomes de arquivos de especificaçöes na linha de comando.)",
    R"(  O formato dos arquivos de especificaçöes é como o inicio de uma tabela.)",
    R"([-] Gráfico de y=[αX(w)/Yr(w)]: [y] até │y│≤1 e [±(1+Ln(│y│)] para │y│>1.)",
    R"([-] As realizaçöes em ["ladder"] e ["lattice"] säo das formas:)",
    R"(                ┌-[L2]─┐)",
    R"(      o──[Rg]──┬──┤    ├─┬──-   ───┬──o                o──[L1]──j[X1]──┬───┬─-)",
    R"(             [L1] └-[C2]─┘ [L3]        │      impedâncias              │   │)",
    R"( "ladder"    │         │         [Rl]     da "lattice"             [C2] j[X2])",
    R"(             [C1]        [C3]        │      d. t. em R=[1]             │   │)",
    R"(      o──────┴─────────┴───   ───┴──o                o───────────┴───┴──)",
    R"([-] A formas em ["lattice" desbalanceada] säo das formas:)",
    R"(                I1->                  <-I1')",
    R"(         o─[1]─[L1]─-+v-─┬──┬──    ──┬──┬--v+──[L1]─[1]─o     o─[1]─[L1]─┬-[CM2]─┬-[L1]─┬-o)",
    R"(              s[ML1]I1'│  + +    + +  │ s[ML1]I1                 ├─   ─┤    │)",
    R"(  c/acopl.           [C2] i V2 V2' i  [C2]            s/acopl.   [C2] │ [C2]    [1])",
    R"(  n ímpar            │  - -    - -  │             n ímpar    └──┼──┘    │)",
    R"(         o───────────┴──┴─-    ──┴──┴──────────-o              [LM1]      │)",
    R"(                     s[MC2]V2'  s[MC2]V2                  o─────────┴───────┴-o)",
    R"(  c/acopl. n par, mudar: s[ML] -> j[X]; s[MC] -> -j/[X] (jX=resistor imaginário))",
    R"(  s/acopl. n par, mudar: [L] -> [L]+j[X]; [C] -> [C]//j[X]; [CM],[LM] -> j[XM] (negativo))",
    R"(  [+v-] = f. de tensäo contr. a corrente. [+i-] = f. de corrente contr. a tensäo.)"
};

}  // namespace

std::string_view instructionLine(int i) { return instructionLines.at(static_cast<std::size_t>(i - 1)); }

void showInstructions() {
    for (std::string_view line : instructionLines) {
        highlightOut << line;
        // The literals carry no newline, so each line is ended here.
        highlightOut.endLine();
    }
}

}  // namespace tabelor
