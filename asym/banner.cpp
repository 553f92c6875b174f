#include "asym/banner.h"

#include "common/console/console.h"
#include "common/poly/polynomial.h"

namespace asym {

void writeBanner() {
    highlightOut << "[Trindal]";
    highlightOut.endLine();
    highlightOut << "[-----------------------------------]";
    highlightOut.endLine();
    // At most 80 columns: a longer line would wrap on the console.
    plainOut << "Aproximaçöes assimétricas - Versäo " << programVersion << " - Precisäo "
             << "extendida";
    plainOut.endLine();
    plainOut << "Polinômios de grau até " << maxPolynomialDegree;
    plainOut.endLine();
    plainOut.endLine();
}

}  // namespace asym
