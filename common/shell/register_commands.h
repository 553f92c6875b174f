#pragma once
// The commands sym-approx and asym-approx share on registers X and Y, which
// hold α times the numerator and the denominator of K(jw)/ε.

#include "common/numeric/real.h"
#include "common/plot/charplot.h"
#include "common/shell/held_design.h"

#include <optional>

#include <string_view>

namespace shell {

/// O's ε and α from the attenuations, each written on its line after a line
/// feed. Attenuations for which either is 0 or the power overflows (a ≤ 0, a
/// below about 1e-18 dB, a above 49000 dB) are refused with
/// "[*] Parâmetros inválidos [*]" and leave both as they were; so is an amin not
/// above amax, with its reason.
bool computeEpsilonAlpha(Real amax, Real amin, Real& epsilon, Real& alpha);

/// L: the numerator in X and the denominator in Y, each under its heading; the
/// denominator's file is marked as the denominator denominatorName (Qr(w),
/// Yr(w)), so that P takes it back as it stands.
void listFunction(std::string_view numeratorHeading, std::string_view denominatorHeading,
                  std::string_view denominatorName);

/// The line that refuses a result that did not converge (K), and ends an O
/// command whose design misses what was asked.
inline constexpr const char* notConvergedLine = "[*] Otimizaçäo näo convergiu";

/// K: F(s) and P(s) from X and Y, listed (P first) with their save offers; X
/// and Y are left as they were. Refused before the first O (ε = 0: P(s).cte
/// divides by it), with a zero constant in X, and for a result that did not
/// converge (notConvergedLine); a design a key interrupted is taken as it
/// stands, after approx::interruptedLine. A design held by its zeros gives them from its zeros.
void generateCharacteristicPolynomials(Real epsilon, const OptimizedResult& result = {});

/// G: the plot of K(jw)/ε from registers X and Y, the view starting at
/// 0 … plotLimitX by ±plotLimitY; input carries the form and what it reads
/// besides. A design held by its zeros is plotted from them.
void plotRegisters(CharPlotInput input, Real plotLimitX, Real plotLimitY, const OptimizedResult& result = {});

/// E: the frequency scaled so that K(jw)/ε = 1 at w = 1 (the normalization
/// reports its own failure). A design held by its zeros finds the edge from
/// them; where they give none, the coefficients' normalization runs and the
/// registers no longer hold that design.
void scaleFrequencyCommand(OptimizedResult& result);

/// The roots of register X, found and listed. Zero leading coefficients are
/// left out while the roots are found and listed: the polynomial reader does
/// not trim, so a polynomial typed or read with a degree above its true one
/// reaches here, and Bairstow divides by the leading coefficient (0/0 would end
/// the program). Register X is left as it was.
void findAndListRoots();

/// The roots of X(w) (register X), and of Yr(w) (register Y, both registers
/// left as they were), listed: the zeros of a design held by its zeros, or
/// found from the coefficients.
void listNumeratorRoots(const OptimizedResult& result);
void listDenominatorRoots(const OptimizedResult& result);
}  // namespace shell
