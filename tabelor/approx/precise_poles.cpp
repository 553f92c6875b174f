#include "tabelor/approx/precise_poles.h"

#include "common/numeric/floating_point_traps.h"
#include "tabelor/approx/poles_and_e.h"
#include "tabelor/synthesis/complex_value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>
#include <vector>

namespace tabelor {

namespace {

using numeric::PreciseReal;
using P = numeric::PreciseReal;
using C80 = std::complex<Real>;

// Aberth–Ehrlich converges from a circle in a few dozen sweeps; these bound it.
constexpr int aberthSweepLimit = 500;
constexpr Real aberthSettled = 1e-17L;
// From 80-bit estimates it converges cubically: a handful of sweeps.
constexpr int preciseSweepLimit = 40;
constexpr Real preciseSettled = 1e-95L;
constexpr Real preciseSettling = 1e-45L;
// Newton's polish from 80-bit estimates: each step doubles the digits.
constexpr int polishSteps = 12;

/// G(z) = (−1)^px·z^px·Π (z + f)² + c²·Π (z + p)² from the zeros of F and P,
/// on reals of type T: each term in product form, so that only their sum cancels.
template <class T>
struct FactoredFeldtkeller {
    int originZeros = 0;
    std::vector<T> f, p;
    T c2 = 0;
};

template <class T>
FactoredFeldtkeller<T> factoredFeldtkeller(const approx::PreciseCharacteristic& k) {
    FactoredFeldtkeller<T> g;
    g.originZeros = k.originZeros;
    for (const P& x : k.fRoots) g.f.push_back(static_cast<T>(x));
    for (const P& x : k.pRoots) g.p.push_back(static_cast<T>(x));
    g.c2 = static_cast<T>(k.pConstant * k.pConstant);
    return g;
}

/// 1/z: the library's division in 80 bits; on the wide real conj(z)/|z|², one
/// division where the library's takes two (the roots it serves settle to the
/// same digits either way).
template <class T>
std::complex<T> inverseOf(const std::complex<T>& z) {
    if constexpr (std::is_same_v<T, Real>) {
        return std::complex<T>(1) / z;
    } else {
        const T inverseNorm = 1 / (z.real() * z.real() + z.imag() * z.imag());
        return std::complex<T>(z.real() * inverseNorm, -z.imag() * inverseNorm);
    }
}

/// The terms of G(z)/G′(z) on the 80-bit real: the library's complex products.
inline C80 squareOf(const C80& a) { return a * a; }
inline C80 twice(const C80& a) { return C80(2) * a; }
inline C80 scaled(Real k, const C80& a) { return C80(k) * a; }

/// The same on the wide real, to the bits of the library's complex products
/// without their products by zero: re² − im² and re·im + im·re (twice the
/// one product, exactly); a product by a real k or by 2 (exact) is k·re − 0·im
/// and k·im + 0·re, that is k·re and k·im. They leave a third of the products.
inline PreciseComplex squareOf(const PreciseComplex& a) {
    using boost::multiprecision::ldexp;
    return PreciseComplex(a.real() * a.real() - a.imag() * a.imag(), ldexp(a.real() * a.imag(), 1));
}
inline PreciseComplex twice(const PreciseComplex& a) {
    using boost::multiprecision::ldexp;
    return PreciseComplex(ldexp(a.real(), 1), ldexp(a.imag(), 1));
}
inline PreciseComplex scaled(const P& k, const PreciseComplex& a) { return PreciseComplex(k * a.real(), k * a.imag()); }

/// G(z)/G′(z).
template <class T>
std::complex<T> newtonCorrection(const FactoredFeldtkeller<T>& g, const std::complex<T>& z) {
    using Cx = std::complex<T>;
    Cx t1 = (g.originZeros % 2 != 0) ? Cx(-1) : Cx(1);
    // Without zeros at the origin the wide real's term is a zero that the first
    // of the sums replaces exactly (the estimates lie off the real axis).
    Cx d1 = std::is_same_v<T, Real> || g.originZeros != 0 ? scaled(T(g.originZeros), inverseOf(z)) : Cx(0);
    for (int i = 0; i < g.originZeros; ++i) t1 *= z;
    for (const T& fi : g.f) {
        const Cx factor = z + fi;
        t1 *= squareOf(factor);
        d1 += twice(inverseOf(factor));
    }
    Cx t2 = Cx(g.c2);
    Cx d2(0);
    for (const T& pj : g.p) {
        const Cx factor = z + pj;
        t2 *= squareOf(factor);
        d2 += twice(inverseOf(factor));
    }
    return (t1 + t2) / (t1 * d1 + t2 * d2);
}

/// How an Aberth–Ehrlich iteration ends: when the largest relative step of a
/// sweep is below settled, or, converging cubically, once a sweep's largest
/// step is at most settling (its error after that sweep is about the step
/// cubed, times the square of the roots' size over their distance: below
/// settled for roots as close as 1E-9 of their size); 0 leaves only the first test.
template <class T>
struct SweepEnd {
    T settled;
    T settling = 0;
};

/// Aberth–Ehrlich sweeps on all the roots together until they settle; false
/// when that takes more than sweeps sweeps.
template <class T>
bool aberthSweeps(const FactoredFeldtkeller<T>& g, std::vector<std::complex<T>>& z, int sweeps, const SweepEnd<T>& end) {
    using Cx = std::complex<T>;
    const std::size_t n = z.size();
    // Relative steps compared squared: no modulus (a square root) per root.
    const T settledSquared = end.settled * end.settled, settlingSquared = end.settling * end.settling;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        T largest = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const Cx w = newtonCorrection(g, z[j]);
            Cx sum(0);
            for (std::size_t m = 0; m < n; ++m) {
                if (m != j) sum += inverseOf(z[j] - z[m]);
            }
            const Cx step = w / (Cx(1) - w * sum);
            using std::isfinite;
            if (!isfinite(step.real()) || !isfinite(step.imag())) continue;
            z[j] -= step;
            const T size = std::norm(z[j]), length = std::norm(step);
            largest = std::max(largest, size > 0 ? T(length / size) : length);
        }
        if (largest < settledSquared || largest <= settlingSquared) return true;
    }
    return false;
}

/// The n roots of G in 80 bits, all together, from a circle.
std::optional<std::vector<C80>> estimatedRoots(const approx::PreciseCharacteristic& k, const BasicPolynomial<P>& g) {
    const int n = g.degree;
    // A circle of the roots' geometric mean modulus, turned off the axes.
    using boost::multiprecision::abs;
    const Real radius = std::pow(static_cast<Real>(abs(g.a[0] / g.a[n])), Real(1) / n);
    std::vector<C80> z(n);
    for (int j = 0; j < n; ++j) z[j] = std::polar(radius, (2 * std::numbers::pi_v<Real> * j + 0.7L) / n);
    FloatingPointTrapsSuspended quiet;
    if (!aberthSweeps(factoredFeldtkeller<Real>(k), z, aberthSweepLimit, SweepEnd<Real>{aberthSettled})) return std::nullopt;
    return z;
}

/// The 80-bit estimates of a real polynomial's roots as conjugate pairs and
/// real roots: each estimate above the axis with the one below it nearest its
/// conjugate, and the estimates within 1E-12 of their size of the axis (80-bit
/// roots settle to 1E-17 of it; the pairs nearest the axis, poles within 1E-5
/// of it, lie 1E-5 off) as real. Nothing when that leaves an estimate alone.
struct RootPairing {
    std::vector<std::size_t> upper, lower, real;  // upper[i] and lower[i] are conjugates
};

std::optional<RootPairing> pairedRoots(const std::vector<C80>& estimates) {
    constexpr Real realAxisWidth = 1e-12L;
    RootPairing pairing;
    std::vector<std::size_t> below;
    for (std::size_t k = 0; k < estimates.size(); ++k) {
        const C80& e = estimates[k];
        if (std::fabs(e.imag()) <= realAxisWidth * std::abs(e)) pairing.real.push_back(k);
        else (e.imag() > 0 ? pairing.upper : below).push_back(k);
    }
    if (below.size() != pairing.upper.size()) return std::nullopt;
    for (std::size_t k : pairing.upper) {
        const C80 mirror = std::conj(estimates[k]);
        auto nearest = std::min_element(below.begin(), below.end(), [&](std::size_t a, std::size_t b) {
            return std::norm(estimates[a] - mirror) < std::norm(estimates[b] - mirror);
        });
        if (nearest == below.end()) return std::nullopt;
        pairing.lower.push_back(*nearest);
        below.erase(nearest);
    }
    return pairing;
}

/// Whether the roots z (all of them, conjugates included) are settled after a
/// sweep that moved each by steps[j], without a further sweep to show it.
///
/// Let e_m be the errors before the sweep and ζ_m the roots. Aberth's step is
/// s_j = w/(1 − w·Σ_{m≠j} 1/(z_j − z_m)) with 1/w = Σ_m 1/(z_j − ζ_m), so
/// 1/s_j = 1/e_j − A_j with A_j = Σ_{m≠j} e_m/((z_j − ζ_m)(z_j − z_m)); hence
/// e_j = s_j/(1 + s_j·A_j) and the error after the step is
/// e_j − s_j = −s_j²·A_j/(1 + s_j·A_j) (cubic: A_j is of the size of the errors).
/// With S the largest step, δ_j the distance from z_j to its nearest other root
/// and δ_j > 2S: if every |e_m| ≤ 2S then |A_j| ≤ (n − 1)·2S/(δ_j(δ_j − 2S)),
/// and q_j = |s_j|·that ≤ ½ gives |e_j| ≤ |s_j|/(1 − q_j) ≤ 2|s_j| ≤ 2S, so the
/// assumption holds (it does at s = 0 and the bounds move continuously).
/// Then |e_j − s_j| ≤ 2·s_j²·|A_j| ≤ 4(n − 1)·s_j²·S/(δ_j(δ_j − 2S)); roots
/// already moved in the sweep only have smaller errors. Below settled·|z_j| for
/// every root, the roots are as settled as another sweep would show. The bound
/// is taken in 80 bits (the steps' and distances' 1E-19 relative error is
/// covered by the factor 2 of margin on δ).
bool provenSettled(const std::vector<C80>& z, const std::vector<Real>& steps, Real settled) {
    const std::size_t n = z.size();
    if (n < 2) return false;
    const Real largest = *std::max_element(steps.begin(), steps.end());
    for (std::size_t j = 0; j < n; ++j) {
        Real nearest = std::numeric_limits<Real>::infinity();
        for (std::size_t m = 0; m < n; ++m) {
            if (m != j) nearest = std::min(nearest, std::abs(z[j] - z[m]));
        }
        const Real delta = nearest / 2;
        if (!(delta > 2 * largest)) return false;
        const Real a = Real(n - 1) * 2 * largest / (delta * (delta - 2 * largest));
        if (!(steps[j] * a <= 0.5L)) return false;
        if (!(2 * steps[j] * steps[j] * a <= settled * std::abs(z[j]))) return false;
    }
    return true;
}

/// Every root in 80 bits, each upper one followed by its conjugate, then the
/// real ones; and their steps in the same order.
std::vector<C80> withConjugates(const std::vector<PreciseComplex>& upper, const std::vector<P>& real) {
    std::vector<C80> z;
    for (const PreciseComplex& u : upper) {
        const C80 u80(static_cast<Real>(u.real()), static_cast<Real>(u.imag()));
        z.push_back(u80);
        z.push_back(std::conj(u80));
    }
    for (const P& r : real) z.emplace_back(static_cast<Real>(r), 0);
    return z;
}
std::vector<Real> withConjugates(const std::vector<Real>& upperSteps, const std::vector<Real>& realSteps) {
    std::vector<Real> steps;
    for (const Real s : upperSteps) steps.insert(steps.end(), {s, s});
    steps.insert(steps.end(), realSteps.begin(), realSteps.end());
    return steps;
}

/// Aberth–Ehrlich sweeps on the wide real over one root of each conjugate pair
/// and the real roots: G is real, so the iteration from conjugate starts keeps
/// the pairs conjugate and the real roots real; each pair costs one Newton term
/// and one sum instead of two, and comes out an exact conjugate pair.
bool aberthSweepsOnPairs(const FactoredFeldtkeller<P>& g, std::vector<PreciseComplex>& upper, std::vector<P>& real,
                         int sweeps, const SweepEnd<P>& end) {
    using Cx = PreciseComplex;
    using boost::multiprecision::ldexp;
    const P settledSquared = end.settled * end.settled, settlingSquared = end.settling * end.settling;
    const auto relativeLength = [](const Cx& root, const Cx& step) {
        const P size = std::norm(root), length = std::norm(step);
        return size > 0 ? P(length / size) : length;
    };
    std::vector<Real> upperSteps(upper.size()), realSteps(real.size());
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        P largest = 0;
        for (std::size_t j = 0; j < upper.size(); ++j) {
            const Cx w = newtonCorrection(g, upper[j]);
            Cx sum = inverseOf(Cx(P(0), ldexp(upper[j].imag(), 1)));  // 1/(u − ū), its own conjugate
            for (std::size_t m = 0; m < upper.size(); ++m) {
                if (m == j) continue;
                sum += inverseOf(upper[j] - upper[m]);
                sum += inverseOf(upper[j] - std::conj(upper[m]));
            }
            for (const P& r : real) sum += inverseOf(upper[j] - Cx(r));
            const Cx step = w / (Cx(1) - w * sum);
            using boost::multiprecision::isfinite;
            if (!isfinite(step.real()) || !isfinite(step.imag())) continue;
            upper[j] -= step;
            upperSteps[j] = std::abs(C80(static_cast<Real>(step.real()), static_cast<Real>(step.imag())));
            largest = std::max(largest, relativeLength(upper[j], step));
        }
        for (std::size_t j = 0; j < real.size(); ++j) {
            const P w = newtonCorrection(g, Cx(real[j])).real();
            P sum = 0;
            // 1/(r − u) + 1/(r − ū) = 2·Re 1/(r − u)
            for (const Cx& u : upper) sum += ldexp(inverseOf(Cx(real[j]) - u).real(), 1);
            for (std::size_t m = 0; m < real.size(); ++m) {
                if (m != j) sum += 1 / (real[j] - real[m]);
            }
            const P step = w / (1 - w * sum);
            using boost::multiprecision::isfinite;
            if (!isfinite(step)) continue;
            real[j] -= step;
            realSteps[j] = std::fabs(static_cast<Real>(step));
            largest = std::max(largest, relativeLength(Cx(real[j]), Cx(step)));
        }
        if (largest < settledSquared || largest <= settlingSquared) return true;
        if (provenSettled(withConjugates(upper, real), withConjugates(upperSteps, realSteps), static_cast<Real>(end.settled))) {
            return true;
        }
    }
    return false;
}

/// The roots refined on the 100-digit real by the same simultaneous iteration:
/// where the poles crowd next to the axis (within 1E-9 of each other at order
/// 21, 1 dB / 20 dB), 80-bit estimates lie between neighbouring roots and a
/// Newton polish of each alone can fall into its neighbour's basin; the
/// simultaneous iteration keeps them apart. One root of each conjugate pair is
/// refined and the other is its conjugate; estimates that do not pair are all
/// refined together.
std::optional<std::vector<PreciseComplex>> refinedRoots(const approx::PreciseCharacteristic& k,
                                                        const std::vector<C80>& estimates) {
    const SweepEnd<P> end{P(preciseSettled), P(preciseSettling)};
    const FactoredFeldtkeller<P> g = factoredFeldtkeller<P>(k);
    std::vector<PreciseComplex> z;
    for (const C80& e : estimates) z.emplace_back(P(e.real()), P(e.imag()));
    if (const auto pairing = pairedRoots(estimates)) {
        std::vector<PreciseComplex> upper;
        std::vector<P> real;
        for (std::size_t i : pairing->upper) upper.push_back(z[i]);
        for (std::size_t i : pairing->real) real.push_back(z[i].real());
        if (!aberthSweepsOnPairs(g, upper, real, preciseSweepLimit, end)) return std::nullopt;
        for (std::size_t i = 0; i < upper.size(); ++i) {
            z[pairing->upper[i]] = upper[i];
            z[pairing->lower[i]] = std::conj(upper[i]);
        }
        for (std::size_t i = 0; i < real.size(); ++i) z[pairing->real[i]] = PreciseComplex(real[i]);
        return z;
    }
    if (!aberthSweeps(g, z, preciseSweepLimit, end)) return std::nullopt;
    // G is real: a root within rounding of the real axis is on it.
    using boost::multiprecision::abs;
    for (PreciseComplex& root : z) {
        if (abs(root.imag()) <= P(preciseSettled) * abs(root)) root.imag(0);
    }
    return z;
}

}  // namespace

namespace {

/// The real of Newton's derivative: the derivative sets only how fast the
/// polish converges, not how far, so the pair real takes it in 80 bits (a
/// rate of 1E-19 a step after the first, at half the cost); the 100-digit real
/// needs its own digits there to converge in a few steps.
template <class T>
struct SlopeReal {
    using type = T;
};
template <>
struct SlopeReal<numeric::PairReal> {
    using type = Real;
};

/// Newton's move g(z)/g′(z) at z, g on its own real, g′ on the slope's;
/// nothing where g′ vanishes.
template <class T>
std::optional<std::complex<typename SlopeReal<T>::type>> newtonMove(const BasicPolynomial<T>& g, const std::complex<T>& z) {
    using Cx = std::complex<T>;
    using S = typename SlopeReal<T>::type;
    using Cs = std::complex<S>;
    const Cs zs(static_cast<S>(z.real()), static_cast<S>(z.imag()));
    Cx value = Cx(g.a[g.degree]);
    Cs derivative(0);
    for (int i = g.degree - 1; i >= 0; --i) {
        derivative = derivative * zs + Cs(static_cast<S>(value.real()), static_cast<S>(value.imag()));
        value = value * z + Cx(g.a[i]);
    }
    if (derivative == Cs(0)) return std::nullopt;
    return complexDivide(Cs(static_cast<S>(value.real()), static_cast<S>(value.imag())), derivative);
}

}  // namespace

template <class T>
std::optional<std::complex<T>> polishedRoot(const BasicPolynomial<T>& g, C80 estimate) {
    using std::fabs;
    using std::sqrt;
    using Cx = std::complex<T>;
    Cx z(T(estimate.real()), T(estimate.imag()));
    const T settled = 8 * std::numeric_limits<T>::epsilon();
    // Near the root the error after a move is about the move squared (over the
    // root's size, times a factor that clustered roots make large): a move this
    // small leaves the root settled, with a margin of a thousand for that factor.
    const T lastMove = sqrt(settled) / 1000;
    for (int step = 0; step < polishSteps; ++step) {
        const auto correction = newtonMove(g, z);
        if (!correction) return std::nullopt;
        z -= Cx(T(correction->real()), T(correction->imag()));
        const T size = fabs(z.real()) + fabs(z.imag());
        const T move = T(fabs(correction->real()) + fabs(correction->imag()));
        if (move <= lastMove * size) return z;
    }
    return z;
}

template <class T>
Real relativeNewtonMove(const BasicPolynomial<T>& g, C80 estimate) {
    const auto move = newtonMove(g, std::complex<T>(T(estimate.real()), T(estimate.imag())));
    if (!move) return std::numeric_limits<Real>::infinity();
    const Real size = std::abs(estimate), length = static_cast<Real>(std::abs(*move));
    return size == 0 ? length : length / size;
}

template <class T>
Real relativeNewtonMove(const BasicPolynomial<T>& q, Real estimate) {
    using S = typename SlopeReal<T>::type;
    const T z(estimate);
    const S zs = static_cast<S>(z);
    T value = q.a[q.degree];
    S derivative = 0;
    for (int i = q.degree - 1; i >= 0; --i) {
        derivative = derivative * zs + static_cast<S>(value);
        value = value * z + q.a[i];
    }
    if (derivative == 0) return std::numeric_limits<Real>::infinity();
    const Real move = std::fabs(static_cast<Real>(static_cast<S>(value) / derivative));
    return estimate == 0 ? move : move / std::fabs(estimate);
}

template <class T>
std::optional<T> polishedRealRoot(const BasicPolynomial<T>& q, Real estimate) {
    using std::fabs;
    using std::sqrt;
    using S = typename SlopeReal<T>::type;
    T z(estimate);
    const T lastMove = sqrt(8 * std::numeric_limits<T>::epsilon()) / 1000;  // as for a complex root
    for (int step = 0; step < polishSteps; ++step) {
        const S zs = static_cast<S>(z);
        T value = q.a[q.degree];
        S derivative = 0;
        for (int i = q.degree - 1; i >= 0; --i) {
            derivative = derivative * zs + static_cast<S>(value);
            value = value * z + q.a[i];
        }
        if (derivative == 0) return std::nullopt;
        const S correction = static_cast<S>(value) / derivative;
        z -= T(correction);
        if (T(fabs(correction)) <= lastMove * fabs(z)) return z;
    }
    return z;
}

namespace {

/// The left-half-plane square root of z = s², as the 80-bit pole computation
/// takes it: r·(−cos θ, sin θ) with r = |z|^½ and θ = arg(z)/2, that is the
/// principal root a + jb mirrored to (−a, b), found without trigonometry. The
/// larger of a and b comes from the modulus and the other from Im z = 2ab, so
/// that no difference of nearly equal terms (negative by a rounding, for a z
/// next to the real axis) is taken.
template <class T>
std::complex<T> leftHalfPlaneRoot(const std::complex<T>& z) {
    using std::fabs;
    using std::signbit;
    using std::sqrt;
    const T modulus = sqrt(z.real() * z.real() + z.imag() * z.imag());
    if (modulus == 0) return std::complex<T>(0, 0);
    T a, b;
    if (z.real() >= 0) {
        a = sqrt((modulus + z.real()) / 2);
        b = fabs(z.imag()) / (2 * a);
    } else {
        b = sqrt((modulus - z.real()) / 2);
        a = fabs(z.imag()) / (2 * b);
    }
    return std::complex<T>(-a, signbit(z.imag()) ? T(-b) : b);
}

template <class Cx, class Less>
void bubbleSort(std::vector<Cx>& v, Less outOfOrder) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < v.size(); ++i) {
            if (outOfOrder(v[i], v[i + 1])) {
                std::swap(v[i], v[i + 1]);
                exchanged = true;
            }
        }
    }
}

}  // namespace

template <class T>
BasicPolynomial<T> feldtkellerPolynomial(const BasicPolynomial<T>& f, const BasicPolynomial<T>& p) {
    BasicPolynomial<T> ff = squaredMagnitude(f), pp = squaredMagnitude(p);
    BasicPolynomial<T> g;
    g.degree = std::max(ff.degree, pp.degree);
    g.cte = 1;
    for (int i = 0; i <= g.degree; ++i) {
        const T a = i <= ff.degree ? T(ff.cte * ff.a[i]) : T(0);
        const T b = i <= pp.degree ? T(pp.cte * pp.a[i]) : T(0);
        g.a[i] = a + b;
    }
    return g;
}

namespace {

/// The poles and E from the roots z of G (z = s²), in the 80-bit pole computation's order:
/// ascending real part of z for E, then the poles by descending imaginary part.
template <class T>
WidePoles<T> polesFromRoots(std::vector<std::complex<T>> z, const BasicPolynomial<T>& f, const BasicPolynomial<T>& p) {
    using std::sqrt;
    using Cx = std::complex<T>;
    const int n = static_cast<int>(z.size());
    bubbleSort(z, [](const Cx& a, const Cx& b) { return a.real() > b.real(); });
    std::vector<Cx> poles;
    for (const Cx& y : z) poles.push_back(leftHalfPlaneRoot(y));
    WidePoles<T> result;
    for (int i = 1; i <= n; ++i) {
        result.re[i] = poles[i - 1].real();
        result.im[i] = poles[i - 1].imag();
    }
    const T scale = f.degree == p.degree ? T(sqrt(f.cte * f.cte + p.cte * p.cte)) : f.cte;
    BasicPolynomial<T> imag;
    productOfRootFactors(n, result.re, result.im, scale, result.e, imag);
    bubbleSort(poles, [](const Cx& a, const Cx& b) { return a.imag() < b.imag(); });
    for (int i = 1; i <= n; ++i) {
        result.re[i] = poles[i - 1].real();
        result.im[i] = poles[i - 1].imag();
    }
    return result;
}

/// Each estimate of a root of G polished; nothing when one does not settle or
/// two settle on the same root. G is real: an estimate whose conjugate is also
/// an estimate takes the conjugate of that one's polished root.
template <class T>
std::optional<std::vector<std::complex<T>>> polishedRoots(const BasicPolynomial<T>& g, const std::vector<C80>& estimates) {
    const std::size_t n = estimates.size();
    std::vector<std::optional<std::complex<T>>> z(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (estimates[k].imag() < 0) continue;
        z[k] = polishedRoot(g, estimates[k]);
        if (!z[k]) return std::nullopt;
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (z[k]) continue;
        for (std::size_t j = 0; j < n && !z[k]; ++j) {
            if (estimates[j] == std::conj(estimates[k]) && z[j]) z[k] = std::conj(*z[j]);
        }
        if (!z[k]) z[k] = polishedRoot(g, estimates[k]);
        if (!z[k]) return std::nullopt;
    }
    std::vector<std::complex<T>> roots;
    for (const auto& root : z) {
        for (const std::complex<T>& other : roots) {
            if (other == *root) return std::nullopt;
        }
        roots.push_back(*root);
    }
    return roots;
}

}  // namespace

std::optional<PrecisePoles> precisePolesAndE(const approx::PreciseCharacteristic& k) {
    const BasicPolynomial<P> f = approx::precisePolynomialF(k);
    const BasicPolynomial<P> p = approx::precisePolynomialP(k);
    const BasicPolynomial<P> g = feldtkellerPolynomial(f, p);
    const auto estimates = estimatedRoots(k, g);
    if (!estimates) return std::nullopt;
    const auto z = refinedRoots(k, *estimates);
    if (!z) return std::nullopt;
    return polesFromRoots(*z, f, p);
}

template <class T>
std::optional<WidePoles<T>> polishedPolesAndE(const BasicPolynomial<T>& f, const BasicPolynomial<T>& p,
                                              const std::array<Real, maxPolynomialDegree + 1>& poleRe,
                                              const std::array<Real, maxPolynomialDegree + 1>& poleIm) {
    const BasicPolynomial<T> g = feldtkellerPolynomial(f, p);
    std::vector<C80> estimates;
    for (int k = 1; k <= g.degree; ++k) {
        const C80 pole(poleRe[k], poleIm[k]);
        estimates.push_back(pole * pole);
    }
    const auto z = polishedRoots(g, estimates);
    if (!z) return std::nullopt;
    return polesFromRoots(*z, f, p);
}

template std::optional<std::complex<numeric::PairReal>> polishedRoot(const BasicPolynomial<numeric::PairReal>&, C80);
template std::optional<PreciseComplex> polishedRoot(const BasicPolynomial<P>&, C80);
template Real relativeNewtonMove(const BasicPolynomial<numeric::PairReal>&, C80);
template Real relativeNewtonMove(const BasicPolynomial<numeric::PairReal>&, Real);
template std::optional<numeric::PairReal> polishedRealRoot(const BasicPolynomial<numeric::PairReal>&, Real);
template std::optional<P> polishedRealRoot(const BasicPolynomial<P>&, Real);
template BasicPolynomial<numeric::PairReal> feldtkellerPolynomial(const BasicPolynomial<numeric::PairReal>&,
                                                                 const BasicPolynomial<numeric::PairReal>&);
template BasicPolynomial<P> feldtkellerPolynomial(const BasicPolynomial<P>&, const BasicPolynomial<P>&);
template std::optional<WidePoles<numeric::PairReal>> polishedPolesAndE(
    const BasicPolynomial<numeric::PairReal>&, const BasicPolynomial<numeric::PairReal>&,
    const std::array<Real, maxPolynomialDegree + 1>&, const std::array<Real, maxPolynomialDegree + 1>&);
template std::optional<PrecisePoles> polishedPolesAndE(const BasicPolynomial<P>&, const BasicPolynomial<P>&,
                                                       const std::array<Real, maxPolynomialDegree + 1>&,
                                                       const std::array<Real, maxPolynomialDegree + 1>&);

}  // namespace tabelor
