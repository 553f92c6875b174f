/*
 * Builds the command-line description from the one shared by the approximation programs, then adds
 * this program's own option.
 */
#include "multiband/description.h"

#include "multiband/shell.h"

namespace multiband {

shell::ProgramDescription programDescription() {
    shell::ProgramDescription d = shell::approximationProgram(
        "multiband-approx", versionLine,
        "Calcula funções características K(jw)/ε = X(w)/Y(w) de filtros multibanda\n"
        "normalizados, de até 10 bandas passantes e de rejeição alternadas, com ao\n"
        "menos um zero de transmissão ou de atenuação no infinito: otimiza banda por\n"
        "banda, lista os fatores de X(w) e Y(w), gera K(s) = F(s)/P(s) e traça K(jw).");
    // Appending keeps whatever options the shared description already holds, so it must follow the
    // call above.
    d.options.push_back({"json", "", "cada arquivo de polinômio salvo ganha um gêmeo em JSON (ARQ.json)"});
    return d;
}

}  // namespace multiband
