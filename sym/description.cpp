/*
 * Builds the command-line description on the base shared by the approximation programs and adds
 * one further option, json.
 */
#include "sym/description.h"

#include "sym/banner.h"

namespace sym {

shell::ProgramDescription programDescription() {
    shell::ProgramDescription d = shell::approximationProgram(
        "sym-approx", versionLine,
        "Calcula aproximações racionais simétricas K(jw)/ε = α·Q(w)/Qr(w) de filtros\n"
        "passa-baixas normalizados, cuja banda de rejeição espelha a banda passante:\n"
        "otimiza Q(w), lista e salva os polinômios e as raízes, lê polinômios de\n"
        "arquivos, gera K(s) = F(s)/P(s), escala para corte em 1 rad/s e traça K(jw)/ε.");
    // main looks the option up by this same name; the two strings have to change together.
    d.options.push_back({"json", "", "cada arquivo de polinômio salvo ganha um gêmeo em JSON (ARQ.json)"});
    return d;
}

}  // namespace sym
