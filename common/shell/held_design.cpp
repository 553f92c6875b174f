/*
 * Works on a design from its zeros in u = w² instead of from its expanded coefficients. Loading
 * expands the zeros into registers X and Y; the listings, the values and the characteristic
 * polynomials then go back to the zeros themselves. The listings borrow register X for its degree
 * and put it back. Normalization changes the registers and marks the held design, but leaves its
 * zeros in the optimization's frequency, so later readers convert through frequencyScale.
 */
#include "common/shell/held_design.h"

#include "common/approx/product/precise_characteristic.h"
#include "common/console/output_channel.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/polyfile.h"
#include "common/poly/program_profile.h"
#include "common/poly/roots.h"
#include "common/poly/toolbox.h"

#include <cmath>

namespace shell {

namespace {

// Narrows each coefficient to Real only at the end, after the work on the wide real is done.
// Coefficients above the degree are not set.
Polynomial rounded(const BasicPolynomial<numeric::PreciseReal>& p) {
    Polynomial r;
    r.degree = p.degree;
    r.cte = static_cast<Real>(p.cte);
    for (int i = 0; i <= p.degree; ++i) r.a[i] = static_cast<Real>(p.a[i]);
    return r;
}

/// Root-list entries index and index − 1: ±w, the positive one above.
void storePair(int index, Real w) {
    rootList.re[index] = w;
    rootList.im[index] = 0;
    rootList.re[index - 1] = -w;
    rootList.im[index - 1] = 0;
}

/// The scale of the frequency after E: the zeros in w are divided by it.
Real frequencyScale(const HeldDesign& held) { return held.normalized ? held.passbandEdge : 1; }

}  // namespace

// Y is held by its unreversed zeros; reversing turns a zero b in u into 1/b, which is why the
// denominator listing shows ±1/√b. Trimming comes after the reversal, when zeros at the origin
// have become vanishing leading coefficients.
void loadHeldRegisters(const HeldDesign& held) {
    regX = approx::expandedPolynomial(held.design.x, held.order);
    regX.cte = held.alpha;
    regY = approx::expandedPolynomial(held.design.y, held.order);
    reversePolynomial(regY);
    trimPolynomial(regY);
}

void listHeldNumeratorRoots(const HeldDesign& held) {
    const approx::FactoredSide& x = held.design.x;
    const Real scale = frequencyScale(held);
    // Filled from the top down: with order 5 and one zero at the origin, entry 5 is 0 and the
    // pairs take entries 4, 3 and then 2, 1.
    int index = held.order;
    for (int k = 0; k < x.originZeros; ++k, --index) {
        rootList.re[index] = 0;
        rootList.im[index] = 0;
    }
    for (const approx::AnchoredPoint& a : x.zeros) {
        storePair(index, std::sqrt(a.value()) / scale);
        index -= 2;
    }
    rootsFound = held.order > 0;
    // The listing needs the degree that matches the root list, so register X is copied, given that
    // degree for the call and restored.
    const Polynomial asGiven = regX;
    regX.degree = static_cast<std::int16_t>(held.order);
    listRootList();
    regX = asGiven;
}

void listHeldDenominatorRoots(const HeldDesign& held) {
    const auto& zeros = held.design.y.zeros;
    const Real scale = frequencyScale(held);
    const int degree = 2 * static_cast<int>(zeros.size());
    int index = degree;
    // The transmission zeros 1/√b from the one nearest the passband.
    for (auto b = zeros.rbegin(); b != zeros.rend(); ++b) {
        storePair(index, 1 / std::sqrt(b->value()) / scale);
        index -= 2;
    }
    rootsFound = degree > 0;
    const Polynomial asGiven = regX;
    regX.degree = static_cast<std::int16_t>(degree);
    listRootList();
    regX = asGiven;
}

Real heldValue(const HeldDesign& held, Real w) {
    // After E the caller's w is relative to the passband edge; multiplying by the scale returns it
    // to the frequency the zeros are held in.
    const Real scaled = w * frequencyScale(held);
    const Real u = scaled * scaled;
    // Beyond w = 1 the complement is negative: the factors stay exact polynomials in u.
    FloatingPointTrapsSuspended quiet;
    return approx::sideValue(held.design.x, held.design.y, held.alpha, approx::unitPoint(u));
}

std::optional<CharacteristicPolynomials> heldCharacteristicPolynomials(const HeldDesign& held, Real epsilon) {
    const auto k = approx::preciseCharacteristic(held.design, held.order, held.alpha, epsilon, held.normalized);
    if (!k) return std::nullopt;
    return CharacteristicPolynomials{rounded(approx::precisePolynomialF(*k)), rounded(approx::precisePolynomialP(*k))};
}

namespace {

// P(wp·w)/wp^degree, as the coefficient form's normalization scales it.
void scaleFrequency(Polynomial& p, Real wp) {
    // Coefficient k gets wp^k from the substitution and loses wp^degree, a division by wp^(degree
    // − k). With degree 2 and wp = 2, a[0] is divided by 4 and a[1] by 2; the leading coefficient
    // keeps its value, so the loop stops before it.
    for (int k = 0; k <= p.degree - 1; ++k) p.a[k] = p.a[k] / power(wp, p.degree - k);
}

}  // namespace

bool scaleHeldFrequency(HeldDesign& held) {
    Real wp = 1;
    if (!held.normalized) {
        // Only the passband edge is taken from this result. It is found before any register is
        // touched, so a failure leaves everything as it was.
        const auto k = approx::preciseCharacteristic(held.design, held.order, held.alpha, 1, true);
        if (!k) return false;
        wp = static_cast<Real>(k->passbandEdge);
        scaleFrequency(regX, wp);
        scaleFrequency(regY, wp);
        // The two polynomials were divided by different powers of wp; this restores the ratio X/Y.
        // With degrees 5 and 4, the constant of Y is divided by wp once.
        regY.cte = regY.cte / power(wp, regX.degree - regY.degree);
        // From here frequencyScale returns wp. A further call skips this block, so the registers
        // are not scaled twice and the edge is reported as 1.
        held.normalized = true;
        held.passbandEdge = wp;
    }
    const NormalizationTexts& texts = toolboxProfile().normalization;
    plainOut << texts.progressLabel;
    plainOut.writeReal(wp, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    plainOut << "\r";
    highlightOut.lineFeed();
    highlightOut << texts.doneLine;
    highlightOut.endLine();
    return true;
}

}  // namespace shell
