/*
 * Builds the command-line description from the shell's common one for approximation programs,
 * giving it the banner's version line, then adds this program's own option.
 */
#include "asym/description.h"

#include "asym/banner.h"

namespace asym {

shell::ProgramDescription programDescription() {
    shell::ProgramDescription d = shell::approximationProgram(
        "asym-approx", versionLine,
        "Calcula aproximações racionais assimétricas K(jw)/ε = α·X(w)/Yr(w) de filtros\n"
        "passa-baixas normalizados, com números independentes de zeros na origem e no\n"
        "infinito: otimiza X(w) e Y(w), lista e salva os polinômios e as raízes, lê\n"
        "polinômios de arquivos, gera K(s) = F(s)/P(s), escala para corte em 1 rad/s\n"
        "e traça K(jw)/ε.");
    // main looks this option up as "json", so the two spellings must stay equal.
    d.options.push_back({"json", "", "cada arquivo de polinômio salvo ganha um gêmeo em JSON (ARQ.json)"});
    return d;
}

}  // namespace asym
