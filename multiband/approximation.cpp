/*
 * Builds the polynomials X(w) and Y(w) as products of band factors. initialBandFactors places each
 * band's zeros and ends in buildXY, which can also run alone once factors or origin counts have
 * changed. The products are formed in the shared registers regX and regY, so what those held
 * before is lost.
 */
#include "multiband/approximation.h"
#include "common/poly/registers.h"

namespace multiband {

namespace {

Polynomial constantOne() {
    Polynomial p;
    p.degree = 0;
    p.a[0] = 1;
    p.cte = 1;
    return p;
}

/// w² − w0², the factor of one zero pair ±w0.
Polynomial zeroPairFactor(Real w0) {
    Polynomial p;
    p.degree = 2;
    p.a[0] = -(w0 * w0);
    p.a[1] = 0;
    p.a[2] = 1;
    p.cte = 1;
    return p;
}

/// product := product · factor on the registers (X := Y · X).
void multiplyInto(Polynomial& product, const Polynomial& factor) {
    regX = product;
    regY = factor;
    multiplyRegisters();
    product = regX;
}

void multiplyByVariable(Polynomial& p, int times) {
    regX = p;
    for (int k = 0; k < times; ++k) multiplyXByVariable();
    p = regX;
}

}  // namespace

Real evaluatePolynomial(const Polynomial& p, Real w) {
    return evaluate(p, w);
}

void initialBandFactors(MultibandState& state) {
    for (int i = 1; i <= state.bandCount; ++i) {
        Band& b = state.band(i);
        const int m = b.zeroCount();
        const Real lo = lowerEdge(state, i);
        const Real hi = b.upperEdge;
        b.factor = constantOne();
        for (int j = 1; j <= m; ++j) {
            // The midpoints of m equal cells: from 1 to 4 with m = 2 they are 1.75 and 3.25. With
            // m = 0 the loop body never runs, so nothing is divided by zero.
            const Real wj = lo + (j - 1 + 0.5L) * (hi - lo) / m;
            multiplyInto(b.factor, zeroPairFactor(wj));
        }
    }
    buildXY(state);
}

void buildXY(MultibandState& state) {
    state.polyX = constantOne();
    state.polyY = constantOne();
    for (int i = 1; i <= state.bandCount; ++i) {
        const Band& b = state.band(i);
        multiplyInto(b.passBand ? state.polyX : state.polyY, b.factor);
    }
    multiplyByVariable(state.polyY, state.originTransmissionZeros);
    multiplyByVariable(state.polyX, state.originZeros);
    // The multiplications leave intermediate values in the registers, so both are set last.
    regX = state.polyX;
    regY = state.polyY;
}

}  // namespace multiband
