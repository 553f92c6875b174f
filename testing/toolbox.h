#pragma once
// Test support for the toolbox: a program's profile and floating-point traps
// for the length of one scope, the toolbox afresh, polynomials from their
// coefficients or roots.

#include "common/console/termination.h"
#include "common/poly/polynomial.h"
#include "common/poly/program_profile.h"
#include "common/poly/registers.h"
#include "common/poly/toolbox.h"
#include "testing/transcript.h"

#include <cfenv>
#include <complex>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// The program's toolbox profile installed and the traps on, as a program
/// starts, so that an inf or nan the arithmetic should never produce fails the
/// test; the default profile and no traps again at the end of the scope, for
/// the tests of other folders' code.
class ProgramScope {
public:
    explicit ProgramScope(const ToolboxProfile& profile = ToolboxProfile{}) {
        consoleInit();
        installToolboxProfile(profile);
    }
    ~ProgramScope() {
        installToolboxProfile(ToolboxProfile{});
        fedisableexcept(FE_ALL_EXCEPT);
        feclearexcept(FE_ALL_EXCEPT);
    }
    ProgramScope(const ProgramScope&) = delete;
    ProgramScope& operator=(const ProgramScope&) = delete;
};

/// The toolbox's working storage as a program has it at start-up.
inline void resetToolbox() { toolbox = ToolboxState{}; }

/// A polynomial from its coefficients a[0], a[1], ...
inline Polynomial poly(std::initializer_list<Real> coefficients, Real cte = 1) {
    Polynomial p;
    p.degree = static_cast<std::int16_t>(coefficients.size() - 1);
    p.cte = cte;
    int i = 0;
    for (Real c : coefficients) p.a[i++] = c;
    return p;
}

/// regX := the monic real polynomial with the given roots, built by the
/// register product; a complex root stands for itself and its conjugate.
inline void setXFromRoots(const std::vector<std::complex<Real>>& roots) {
    regX = Polynomial{};
    regX.a[0] = 1;
    regX.cte = 1;
    for (const std::complex<Real>& r : roots) {
        regY = regX;
        regX = Polynomial{};
        regX.cte = 1;
        if (r.imag() == 0) {
            regX.degree = 1;
            regX.a[0] = -r.real();
            regX.a[1] = 1;
        } else {
            regX.degree = 2;
            regX.a[0] = std::norm(r);
            regX.a[1] = -2 * r.real();
            regX.a[2] = 1;
        }
        multiplyRegisters();
    }
}

namespace testing_support {

/// cte·Σ a[i]·z^i in complex arithmetic.
inline std::complex<Real> evalAt(const Polynomial& p, std::complex<Real> z) {
    std::complex<Real> value = 0;
    for (int i = p.degree; i >= 0; --i) value = value * z + p.a[i];
    return value * p.cte;
}

inline Real evalReal(const Polynomial& p, Real x) {
    Real value = 0;
    for (int i = p.degree; i >= 0; --i) value = value * x + p.a[i];
    return value * p.cte;
}

/// p(x) with its coefficients reversed over its stated degree (Pr(x) = x^n·P(1/x)).
inline Real evalReversed(const Polynomial& p, Real x) {
    Real value = 0;
    for (int i = 0; i <= p.degree; ++i) value = value * x + p.a[i];
    return value * p.cte;
}

}  // namespace testing_support

// The toolbox tests read highlighted texts as a transcript shows them.
using testing_support::shownText;
