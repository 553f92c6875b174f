#include "common/poly/polynomial.h"

#include "common/console/termination.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <string>

namespace {

// The record holds a[0..40]; every write is guarded here rather than trusted to
// the callers, because a breach would silently corrupt the neighbouring record.
void requireDegree(int degree, const char* operation, int lowest = -1) {
    if (degree < lowest || degree > maxPolynomialDegree) {
        internalError(std::string(operation) + ": grau " + std::to_string(degree) +
                      " fora de " + std::to_string(lowest) + ".." +
                      std::to_string(maxPolynomialDegree));
    }
}

}  // namespace

void checkDegree(int degree, const char* operation) { requireDegree(degree, operation); }

Real power(Real a, Real b) { return std::exp(b * std::log(a)); }

// ---------------------------------------------------------------------------
// Record operations with the toolbox's trim threshold

void trimPolynomial(Polynomial& p) { trimPolynomial(p, toolboxSettings.trimThreshold); }

void makeMonic(Polynomial& p) { makeMonic(p, toolboxSettings.trimThreshold); }
