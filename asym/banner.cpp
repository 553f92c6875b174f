#include "banner.h"

#include "console/console.h"
#include "poly/polynomial.h"

namespace asym {

void writeBanner() {
    highlightOut << "[Trindal]";
    highlightOut.endLine();
    highlightOut << "[-----------------------------------]";
    highlightOut.endLine();
    plainOut << "Aproximaçöes racionais assimétricas - Versäo " << "1.1a de 30/07/93" << " - Precisäo "
             << "extendida";
    plainOut.endLine();
    plainOut << "Polinômios de grau até " << maxPolynomialDegree;
    plainOut.endLine();
    plainOut.endLine();
}

}  // namespace asym
