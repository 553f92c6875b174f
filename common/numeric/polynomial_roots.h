#pragma once
// Every root of a real polynomial at once, by the Aberth–Ehrlich iteration:
// each estimate takes a Newton step corrected by the repulsion of the others,
// z_j ← z_j − w/(1 − w·Σ_{m≠j} 1/(z_j − z_m)), w = p(z_j)/p′(z_j), so that no
// two estimates settle on one root and no deflation spoils the later roots.

#include "common/numeric/floating_point_traps.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace numeric {

template <class T>
struct AberthSettings {
    int sweepLimit = 500;   ///< sweeps over all estimates before giving up
    T settled;              ///< a sweep whose largest relative step is below this ends the iteration
};

template <class T>
struct AberthResult {
    std::vector<std::complex<T>> roots;  ///< the last estimates
    bool settled = false;                ///< whether they settled within the sweep limit
};

/// The n roots of a[0] + a[1]·x + … + a[n]·xⁿ (a[n] ≠ 0, a[0] ≠ 0), from the
/// estimates given (n of them) or, when there are none, from a circle of the
/// roots' geometric mean modulus turned off the real axis.
template <class T>
AberthResult<T> aberthRoots(const std::vector<T>& a, const AberthSettings<T>& settings,
                            std::vector<std::complex<T>> estimates = {}) {
    using std::abs;
    using std::isfinite;
    using std::pow;
    using Cx = std::complex<T>;
    const int n = static_cast<int>(a.size()) - 1;
    if (n < 1) return {{}, true};
    std::vector<Cx> z = estimates;
    if (static_cast<int>(z.size()) != n) {
        const T radius = pow(abs(a[0] / a[n]), T(1) / T(n));
        z.clear();
        for (int j = 0; j < n; ++j) {
            const T angle = (2 * std::numbers::pi_v<Real> * j + 0.7L) / n;
            z.push_back(std::polar(radius, angle));
        }
    }
    // Steps near a root can overflow or divide by a vanishing derivative; such a step is skipped.
    FloatingPointTrapsSuspended quiet;
    for (int sweep = 0; sweep < settings.sweepLimit; ++sweep) {
        T largest = 0;
        for (int j = 0; j < n; ++j) {
            Cx value(a[n]), derivative(T(0));
            for (int i = n - 1; i >= 0; --i) {
                derivative = derivative * z[j] + value;
                value = value * z[j] + a[i];
            }
            if (value == Cx(0)) continue;
            const Cx w = value / derivative;
            Cx repulsion(T(0));
            for (int m = 0; m < n; ++m) {
                if (m != j) repulsion += Cx(1) / (z[j] - z[m]);
            }
            const Cx step = w / (Cx(1) - w * repulsion);
            if (!isfinite(step.real()) || !isfinite(step.imag())) continue;
            z[j] -= step;
            const T size = abs(z[j]);
            largest = std::max(largest, size > 0 ? T(abs(step) / size) : T(abs(step)));
        }
        if (largest < settings.settled) return {z, true};
    }
    return {z, false};
}

}  // namespace numeric
