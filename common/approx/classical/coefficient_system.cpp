/*
 * Turns the extremum conditions into a linear system and, once the caller has solved it, turns the
 * solution column back into a polynomial. Both halves use 1-based rows and columns, with the
 * right-hand side in column s + 1.
 */
#include "common/approx/classical/coefficient_system.h"

#include <cmath>

namespace approx {

namespace {

/// scale·w^m·u^(j−1) for j = 1..s, by repeated multiplication (w may be 0).
void fillPowers(LinearSystem& system, int row, const ExtremumRows& rows, Real scale, int s, Real w, Real u) {
    Real t = rows.form == RowForm::differenceOfValues ? scale : 1;
    for (int k = 0; k < rows.zerosAtOrigin; ++k) t = t * w;
    for (int j = 1; j <= s; ++j) {
        system.m[row][j] = t;
        t = u * t;
    }
}

}  // namespace

void buildExtremumSystem(LinearSystem& system, const ExtremumRows& rows, Real scale, int unknowns, int extrema,
                         const ExtremumArray& freqs, const ExtremumArray& targets) {
    const int s = unknowns;
    for (int i = 1; i <= extrema; ++i) {
        const Real w = freqs[i];
        const Real u = w * w;
        const Real f = targets[i];
        fillPowers(system, i, rows, scale, s, w, u);
        if (rows.form == RowForm::valueEqualsTarget) {
            system.m[i][s + 1] = rows.rightHandSide(w, f);
            continue;
        }
        Real t = f;
        // Runs downwards because the reversal pairs the highest power of u with the first unknown:
        // for s = 3, columns 3, 2, 1 lose f, f·u, f·u².
        for (int j = s; j >= 1; --j) {
            system.m[i][j] = system.m[i][j] - t;
            t = t * u;
        }
        system.m[i][s + 1] = 0;
    }
    if (rows.normalizationRow) {
        // This overwrites row s, so extrema must stay below s or an extremum's equation is lost.
        for (int j = 1; j <= s + 1; ++j) system.m[s][j] = 1;
    }
}

bool solvedPolynomial(const LinearSystem& system, int unknowns, const SolvedPolynomial& form, Real trimThreshold,
                      Polynomial& p) {
    const int s = unknowns;
    // Checked before p is written, so a rejected solution leaves the caller's polynomial intact.
    if (form.requireFinite) {
        for (int j = 1; j <= s; ++j) {
            if (!std::isfinite(system.m[j][s + 1])) return false;
        }
    }
    for (int i = 0; i <= form.degree; ++i) p.a[i] = 0;
    // Fills every second coefficient, hence the clearing above: with one zero at the origin and s
    // = 2, c_1 and c_2 go to a[1] and a[3].
    for (int j = 1; j <= s; ++j) p.a[form.zerosAtOrigin + 2 * j - 2] = system.m[j][s + 1];
    p.degree = static_cast<std::int16_t>(form.degree);
    p.cte = 1;
    if (form.monic) makeMonic(p, trimThreshold);
    return true;
}

}  // namespace approx
