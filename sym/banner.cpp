/*
 * Writes the start-up banner: title, version line and the highest polynomial degree, followed by
 * one blank line from the second endLine.
 */
#include "sym/banner.h"

#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/poly/polynomial.h"

namespace sym {

void writeBanner() {
    writeLine("[Quelsan]");
    writeLine("[---------------------------------]");
    plainOut << versionLine;
    plainOut.endLine();
    plainOut << "Polinômios de grau até " << maxPolynomialDegree;
    plainOut.endLine();
    plainOut.endLine();
}

}  // namespace sym
