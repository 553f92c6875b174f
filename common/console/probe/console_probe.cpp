// A small program for the console kit's tests: each command exercises one way
// of reading keys or of ending the program, as a real program would.
//   console_probe [--program=sym] COMMAND [ARG]

#include "common/console/directory.h"
#include "common/console/file_saving.h"
#include "common/console/held_output.h"
#include "common/console/key_input.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/termination.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

volatile Real zero = 0;
volatile Real largest = std::numeric_limits<Real>::max();
volatile Real minusOne = -1;

void showKeys() {
    // Key codes until 'q', one line.
    for (int key = readKey(); key != 'q'; key = readKey()) plainOut << key << ' ';
    plainOut << "q";
    plainOut.endLine();
}

// Deep enough to exhaust any stack; the array keeps the frames from being merged.
volatile bool keepRecursing = true;

int recurse(int depth) {
    if (!keepRecursing) return 0;
    volatile char frame[256];
    frame[0] = static_cast<char>(depth);
    return recurse(depth + 1) + frame[0];
}

void busyLoop() {
    plainOut << "busy";
    plainOut.endLine();
    volatile long spins = 0;
    for (;;) spins = spins + 1;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    // As tabelor by default (code 1 has its own message); as the other programs with --program=sym.
    TerminationTexts texts{"\"Driver\" gráfico näo encontrado"};
    if (argc > 1 && std::strcmp(argv[1], "--program=sym") == 0) {
        texts = {};
        first = 2;
    }
    consoleInit(texts);
    const std::string command = argc > first ? argv[first] : "";
    const std::string argument = argc > first + 1 ? argv[first + 1] : "";
    highlightOut << "[ready]";
    plainOut.endLine();
    if (command == "divide") {
        Real x = 1 / zero;
        plainOut << formatCompact(x);
    } else if (command == "overflow") {
        Real x = largest * largest;
        plainOut << formatCompact(x);
    } else if (command == "held-invalid") {
        // An extraction tried with its messages held back, as tabelor tries its realizations.
        HeldOutput held;
        HoldOutput hold(held);
        highlightOut << "[*] tentativa";
        highlightOut.endLine();
        Real x = std::sqrt(minusOne);
        plainOut << formatCompact(x);
    } else if (command == "invalid") {
        Real x = std::sqrt(minusOne);
        plainOut << formatCompact(x);
    } else if (command == "exit") {
        terminateProgram(std::atoi(argument.c_str()));
    } else if (command == "internal") {
        internalError("índice fora dos limites");
    } else if (command == "write") {
        const bool saved = saveTextFile(argument, [](TextFileWriter& file) {
            file << "linha";
            file.endLine();
        });
        plainOut << (saved ? "escrito" : "continua");
        plainOut.endLine();
    } else if (command == "memory") {
        std::size_t huge = std::numeric_limits<std::size_t>::max() / 4;
        char* block = new char[huge];
        block[0] = 1;
        plainOut << block[0];
    } else if (command == "keys") {
        showKeys();
    } else if (command == "real") {
        Real value = 26;
        plainOut << "Valor";
        readReal(value);
        plainOut << "=" << formatCompact(value);
        plainOut.endLine();
    } else if (command == "line") {
        plainOut << "Nome: ";
        std::string line = readLine();
        plainOut << "<" << line << ">";
        plainOut.endLine();
    } else if (command == "pressed") {
        // Whether a key is waiting, twice (it must stay waiting), then the key itself.
        // On a terminal the probe first waits for the key to arrive.
        if (isatty(0) == 1)
            while (!keyPressed()) usleep(1000);
        for (int i = 0; i < 2; ++i) plainOut << (keyPressed() ? "sim " : "näo ");
        plainOut << readKey();
        plainOut.endLine();
    } else if (command == "recurse") {
        plainOut << recurse(0);
    } else if (command == "busy") {
        busyLoop();
    } else if (command == "wait") {
        plainOut << "esperando";
        plainOut.endLine();
        readKey();
    } else if (command == "list") {
        listDirectory();
    }
    return 0;
}
