#pragma once
// Test support: a netlist the programs wrote, simulated by ngspice (when it is
// installed), its response read back as losses.

#include "testing/run_program.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

inline bool ngspiceInstalled() { return std::system("command -v ngspice > /dev/null 2>&1") == 0; }

/// (frequency in Hz, loss in dB) of an ngspice run of the netlist in folder,
/// read as −vdb(out) (the netlists give 0 dB at full transmission).
inline std::vector<std::pair<long double, long double>> simulatedLoss(const std::string& folder,
                                                                      const std::string& netlist) {
    std::string deck = readFile(folder + "/" + netlist);
    deck.insert(deck.rfind(".end"), ".control\nrun\nwrdata response.txt vdb(out)\n.endc\n");
    writeFile(folder + "/deck.cir", deck);
    // ngspice -b ends with status 1 when the deck has no .print line even though
    // the .control block ran: the data file tells whether it did
    const std::string command = "cd '" + folder + "' && rm -f response.txt && ngspice -b deck.cir > ngspice.log 2>&1";
    [[maybe_unused]] int status = std::system(command.c_str());
    std::vector<std::pair<long double, long double>> response;
    std::istringstream data(readFile(folder + "/response.txt"));
    for (std::string line; std::getline(data, line);) {
        std::istringstream fields(line);
        long double f = 0, db = 0;
        if (fields >> f >> db) response.push_back({f, -db});
    }
    return response;
}

}  // namespace testing_support
