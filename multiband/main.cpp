#include "multiband/shell.h"

#include "common/poly/polynomial_json.h"

#include <string>

int main(int argc, char** argv) {
    // --json: every polynomial file saved gets its JSON twin (x.pol → x.pol.json).
    if (jsonTwinsAsked(argc, argv)) enableJsonTwins("multiband-approx", std::string(multiband::programVersion));
    multiband::runProgram();
}
