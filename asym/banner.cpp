/*
 * Writes the start-up banner line by line, the title and its rule highlighted, the rest plain,
 * with a blank line to close it.
 */
#include "asym/banner.h"

#include "common/console/output_channel.h"
#include "common/poly/polynomial.h"

namespace asym {

void writeBanner() {
    highlightOut << "[Trindal]";
    highlightOut.endLine();
    highlightOut << "[-----------------------------------]";
    highlightOut.endLine();
    plainOut << versionLine;
    plainOut.endLine();
    plainOut << "Polinômios de grau até " << maxPolynomialDegree;
    plainOut.endLine();
    plainOut.endLine();
}

}  // namespace asym
