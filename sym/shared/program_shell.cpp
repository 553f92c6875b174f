#include "shared/program_shell.h"

#include "graphics/graphics.h"
#include "poly/polyfile.h"
#include "poly/polynomial.h"
#include "poly/toolbox.h"

#include <cstdlib>

namespace symshared {

void startProgram(ProgramKind program) {
    consoleInit(program);
    // The plot always uses the 640×200 two-colour mode; a missing display is
    // told when the plot enters graphics mode.
    const char* driverPath = std::getenv("TPBGI");
    graphics::initGraph(graphics::cga, graphics::cgaMode640x200, driverPath ? driverPath : "");
    textMode80();

    regX = Polynomial{};
    regX.a[0] = 1;
    regX.cte = 1;
    pushRegisters();
    clearScreen();
}

void printMenu(std::span<const char* const> lines) {
    for (const char* line : lines) writeLine(line);
}

void menuLoop(const std::function<void(int key)>& runCommand) {
    for (;;) {
        if (whereX() > 1) highlightOut.endLine();
        writeLine("[#]");
        runCommand(readCommandKey());
    }
}

void writeLine(std::string_view text) {
    highlightOut << text;
    highlightOut.endLine();
}

void writeRefusal(std::string_view text) {
    highlightOut << "[*] " << text << " [*]";
    highlightOut.endLine();
}

void writeRealLine(std::string_view label, Real value) {
    highlightOut << label;
    highlightOut.writeReal(value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    highlightOut.endLine();
}

void promptReal(std::string_view label, Real& value) {
    plainOut << label;
    readReal(value);
}

void promptInt(std::string_view label, std::int16_t& value) {
    plainOut << label;
    readInt(value);
}

void promptPlotLimit(std::string_view label, Real& value) {
    for (;;) {
        promptReal(label, value);
        if (value != 0) return;
        writeRefusal("O limite do gráfico deve ser diferente de 0");
        value = 4;
    }
}

void listCharacteristicPolynomials() {
    writeLine("Polinômio [P(s)]:");
    listPolynomial(regY);
    writeLine("Polinômio [F(s)]:");
    listPolynomial(regX);
}

}  // namespace symshared
