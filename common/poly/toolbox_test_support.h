#pragma once
// Test support for the toolbox: run as a given program, with the program's
// floating-point traps, for the length of one scope.

#include "common/console/console.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"

#include <cfenv>
#include <complex>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// consoleInit chooses the per-program variants and turns the traps on, so an
/// inf or nan the arithmetic should never produce fails the test; the traps go
/// off again at the end of the scope, for the tests of other folders' code.
class ProgramScope {
public:
    explicit ProgramScope(ProgramKind program) { consoleInit(program); }
    ~ProgramScope() {
        fedisableexcept(FE_ALL_EXCEPT);
        feclearexcept(FE_ALL_EXCEPT);
    }
    ProgramScope(const ProgramScope&) = delete;
    ProgramScope& operator=(const ProgramScope&) = delete;
};

/// The toolbox's globals as a program has them at start-up.
inline void resetToolbox() {
    toolboxSettings = ToolboxSettings{};
    workingRootTolerance = toolboxSettings.rootTolerance;
    abortFlag = false;
    rootsFound = false;
    regX = regY = regZ = regT = Polynomial{};
}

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

/// What a non-terminal transcript shows of a highlightOut text: no brackets.
inline std::string shownText(std::string_view highlighted) {
    std::string shown;
    for (char c : highlighted) {
        if (c != '[' && c != ']') shown += c;
    }
    return shown;
}
