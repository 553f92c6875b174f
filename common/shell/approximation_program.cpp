#include "common/shell/approximation_program.h"

#include "common/console/key_codes.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/screen.h"
#include "common/console/termination.h"
#include "common/graphics/graphics.h"
#include "common/poly/registers.h"

#include <cstdlib>

namespace shell {

void startApproximationProgram(const ToolboxProfile& profile) {
    consoleInit();
    setRefusalClosing(" [*]");  // every "[*] " line of these programs closes with " [*]"
    installToolboxProfile(profile);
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

void menuLoop(std::span<const char* const> menuLines, const std::function<void(int key)>& runCommand) {
    for (;;) {
        if (whereX() > 1) highlightOut.endLine();
        writeLine("[#]");
        const int key = readCommandKey();
        if (key == keys::escape) terminateProgram(0);
        if (key == keys::enter)
            printMenu(menuLines);
        else
            runCommand(key);
    }
}

}  // namespace shell
