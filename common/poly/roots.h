#pragma once
// The root finders. Each works on a polynomial and a root list it is given,
// with its tolerances, start and failure reaction as parameters; the commands
// of the register stack (on register X, into the toolbox's root list, with
// the program's settings and profile) are wrappers of them.

#include "common/poly/program_profile.h"
#include "common/poly/root_list.h"

enum class RootFinding {
    found,          ///< the list holds the polynomial's degree of roots
    nothingToFind,  ///< the polynomial is a constant
    givenUp,        ///< the failure reaction gave up (the list is incomplete)
};

/// What one Bairstow root finding starts from and how it meets a factor that does not converge.
/// By default the programs' defaults.
struct BairstowSettings {
    Real tolerance = 1e-13L;  ///< |Δu| + |Δv| below which a factor has converged
    Real initialRe = -1.1L;   ///< the first factor's start: the root initialRe + j·initialIm
    Real initialIm = 1.1L;
    /// After every 150 iterations on one factor; nullptr: the root finding gives up.
    BairstowReaction reaction = nullptr;
};

/// Bairstow's quadratic factors of p (its cte ignored), real arithmetic, into
/// roots[1..degree] from index degree down. A tolerance the reaction raises
/// lasts for this root finding only.
[[nodiscard]] RootFinding findRootsBairstow(const Polynomial& p, RootList& roots, const BairstowSettings& settings);

/// The settings of the register command: the toolbox's start, the tolerance
/// and reaction of the installed profile (a caller that has another way on
/// sets the reaction to nullptr).
BairstowSettings toolboxBairstowSettings();
/// On register X into the root list, with toolboxBairstowSettings(); sets
/// rootsFound and the polynomial the list belongs to.
[[nodiscard]] RootFinding findRootsBairstow();

/// What one Newton root finding compares with and starts from.
/// By default tabelor's defaults.
struct NewtonSettings {
    Real rootTolerance = BairstowSettings{}.tolerance;  ///< the step below which a root has converged
    Real magnitudeTolerance = 1e-12L;                   ///< |p(z)| of a multiple root
    Real derivativeTolerance = 1e-7L;                   ///< |p′(z)| of a multiple root
    Real initialRe = BairstowSettings{}.initialRe;
    Real initialIm = BairstowSettings{}.initialIm;
    /// A search that stalls after its restarts gives the root finding up
    /// instead of opening the convergence dialog.
    bool stallsGiveUp = false;
};

/// tabelor: complex Newton with multiple-root detection and deflation on p,
/// into roots[1..degree]. A search that stalls starts again off its ray a few
/// times; then it gives up or opens the convergence dialog, as settings say.
[[nodiscard]] RootFinding findRootsNewton(const Polynomial& p, RootList& roots, const NewtonSettings& settings);
/// On register X into the root list, with the toolbox's tolerances (the
/// magnitude tolerance for both when !useDerivativeTolerance).
[[nodiscard]] RootFinding findRootsNewton(bool useDerivativeTolerance, bool stallsGiveUp = false);

/// Orders roots[1..count]: ascending real part, or descending imaginary part.
void sortRoots(RootList& roots, int count, bool byRealPart = true);
/// Orders rootList[1..regX.degree].
void sortRoots(bool byRealPart = true);
