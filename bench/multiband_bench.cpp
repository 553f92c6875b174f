// The multiband optimization (O command without step display) over the start
// bandpass, the bandpasses with 6 or 8 passband zeros and 4 to 6 zeros above,
// and a few more designs: whether each converges unattended, its time, the
// band steps of the coefficient form and of the product form, and its largest
// deviation from an independent reference.
//
// The reference finds the extrema again from the result on its own: X and Y
// expanded in 50-digit decimal reals (Boost.Multiprecision's cpp_dec_float,
// another arithmetic than the program's), N = X′·Y − X·Y′ sampled over each
// band and its sign changes bisected; then the band function at those extrema
// against the targets, and the extremum frequencies against the program's.
// The same comparison from the 80-bit coefficients of polyX and polyY (Horner
// in 80 bits, and the coefficients as the listing prints them) tells how far
// the coefficient listings still carry the design.

#include "bench/program_traps.h"
#include "testing/multiband_designs.h"
#include "multiband/optimizer.h"
#include "multiband/profile.h"

#include "common/console/number_text.h"
#include "common/console/scripted_console.h"
#include "common/console/termination.h"
#include "common/poly/toolbox.h"

#include <benchmark/benchmark.h>
#include <boost/multiprecision/cpp_dec_float.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using multiband::MultibandState;
using multiband::designs::MultibandDesign;
using Ref = boost::multiprecision::cpp_dec_float_50;

/// cte·Σ a[i]·w^i on the reference real.
struct RefPolynomial {
    std::vector<Ref> a;
    Ref cte = 1;
};

RefPolynomial referenceOf(const Polynomial& p) {
    RefPolynomial r;
    r.cte = Ref(p.cte);
    for (int i = 0; i <= p.degree; ++i) r.a.push_back(Ref(p.a[i]));
    return r;
}

RefPolynomial product(const RefPolynomial& x, const RefPolynomial& y) {
    RefPolynomial p;
    p.a.assign(x.a.size() + y.a.size() - 1, Ref(0));
    for (std::size_t i = 0; i < x.a.size(); ++i)
        for (std::size_t j = 0; j < y.a.size(); ++j) p.a[i + j] += x.a[i] * y.a[j];
    p.cte = x.cte * y.cte;
    return p;
}

/// X (numerator) or Y of a design held by its zeros, expanded on the reference real.
RefPolynomial referenceSide(const approx::FactoredRatio& design, bool numerator) {
    RefPolynomial p;
    p.a.assign((numerator ? design.numeratorOriginZeros : design.denominatorOriginZeros) + 1, Ref(0));
    p.a.back() = 1;
    for (const approx::ZeroGroup& g : design.groups) {
        if (g.numerator != numerator) continue;
        RefPolynomial f;
        f.a = {Ref(1)};
        f.cte = Ref(g.scale);
        for (const approx::AnchoredPoint& z : g.zeros) {
            const Ref u = Ref(z.anchor) + Ref(z.offset);
            f = product(f, RefPolynomial{{-u, Ref(0), Ref(1)}, Ref(1)});
        }
        p = product(p, f);
    }
    return p;
}

/// Value and derivative (without cte).
std::pair<Ref, Ref> valueAndSlope(const RefPolynomial& p, const Ref& w) {
    Ref v = 0, d = 0;
    for (std::size_t i = p.a.size(); i-- > 0;) {
        d = d * w + v;
        v = v * w + p.a[i];
    }
    return {v, d};
}

Ref extremumNumerator(const RefPolynomial& x, const RefPolynomial& y, const Ref& w) {
    const auto [xv, xd] = valueAndSlope(x, w);
    const auto [yv, yd] = valueAndSlope(y, w);
    return xd * yv - xv * yd;
}

/// Sample points of (lo, hi) (hi < 0: up to w = ∞): geometric towards each
/// end, down to 1E-45 of the band's width (the extrema of a sharp design
/// crowd there), and spaced as cos between.
std::vector<Ref> samplePoints(const Ref& lo, const Ref& hi) {
    constexpr int interior = 4000, perDecade = 10, decades = 45;
    const bool unbounded = hi < 0;
    const Ref width = unbounded ? lo : hi - lo;
    std::vector<Ref> w;
    for (int k = decades * perDecade; k >= 2 * perDecade; --k) {
        const Ref step = width * boost::multiprecision::pow(Ref(10), -Ref(k) / perDecade);
        w.push_back(lo + step);
        if (!unbounded) w.push_back(hi - step);
    }
    for (int i = 1; i < interior; ++i) {
        const Ref t = Ref(i) / interior;
        // t in (0, 1) covers (lo, ∞) as lo/(1 − t), up to a million times lo.
        w.push_back(unbounded ? Ref(lo / (1 - t * Ref("0.999999")))
                              : Ref(lo + width * (1 - boost::multiprecision::cos(std::numbers::pi_v<double> * t)) / 2));
    }
    std::sort(w.begin(), w.end());
    return w;
}

/// The zeros of N strictly inside (lo, hi), by its sign changes between
/// sample points, each bisected.
std::vector<Ref> stationaryPointsIn(const RefPolynomial& x, const RefPolynomial& y, const Ref& lo, const Ref& hi) {
    const std::vector<Ref> w = samplePoints(lo, hi);
    std::vector<Ref> found;
    Ref n0 = extremumNumerator(x, y, w.front());
    for (std::size_t i = 1; i < w.size(); ++i) {
        const Ref n1 = extremumNumerator(x, y, w[i]);
        if (n0 != 0 && n1 != 0 && (n0 < 0) != (n1 < 0)) {
            Ref a = w[i - 1], b = w[i];
            for (int k = 0; k < 170; ++k) {
                const Ref m = (a + b) / 2;
                if ((extremumNumerator(x, y, m) < 0) == (n0 < 0)) a = m; else b = m;
            }
            found.push_back((a + b) / 2);
        }
        n0 = n1;
    }
    return found;
}

/// A band function evaluated three ways at the reference extrema.
struct Deviations {
    Real targets = 0;        ///< the result (held zeros or the coefficients) on the reference real
    Real frequencies = 0;    ///< |w − the program's extremum frequency|
    Real coefficients80 = 0; ///< from polyX, polyY by 80-bit Horner
    Real printed = 0;        ///< from polyX, polyY as the listing prints them (18 decimals)
    bool counted = true;     ///< every band has its zeros + 1 extrema
};

Ref relative(const Ref& value, const Ref& target) {
    using boost::multiprecision::abs;
    return target == 0 ? Ref(abs(value)) : Ref(abs(value - target) / abs(target));
}

/// The coefficients of p as fixed-point text with 18 decimals, read back.
Polynomial asPrinted(const Polynomial& p) {
    Polynomial q = p;
    for (int i = 0; i <= p.degree; ++i) q.a[i] = std::stold(formatFixed(p.a[i], 60, 18));
    q.cte = std::stold(formatFixed(p.cte, 60, 18));
    return q;
}

Deviations compareWithReference(const MultibandState& state) {
    const RefPolynomial x = state.heldDesign ? referenceSide(*state.heldDesign, true) : referenceOf(state.polyX);
    const RefPolynomial y = state.heldDesign ? referenceSide(*state.heldDesign, false) : referenceOf(state.polyY);
    const Polynomial px = asPrinted(state.polyX), py = asPrinted(state.polyY);
    const Ref alpha2 = Ref(state.alpha) * Ref(state.alpha);
    Deviations d;
    for (int a = 1; a <= state.bandCount; ++a) {
        const multiband::Band& band = state.band(a);
        const int r = band.zeroCount() + 1;
        if (r == 1) continue;
        const bool last = a == state.bandCount;
        const Ref lo = Ref(multiband::lowerEdge(state, a));
        std::vector<Ref> w;
        if (a > 1) w.push_back(lo);
        else if (state.originZeros == 0 && state.originTransmissionZeros == 0) w.push_back(0);
        for (const Ref& s : stationaryPointsIn(x, y, lo, last ? Ref(-1) : Ref(band.upperEdge))) w.push_back(s);
        if (!last) w.push_back(Ref(band.upperEdge));
        if (static_cast<int>(w.size()) != r) {
            d.counted = false;
            continue;
        }
        for (int k = 1; k <= r; ++k) {
            const Ref target = Ref(band.extremumValue[k]);
            const Ref ratio = x.cte * valueAndSlope(x, w[k - 1]).first / (y.cte * valueAndSlope(y, w[k - 1]).first);
            const Ref value = band.passBand ? ratio : alpha2 / ratio;
            d.targets = std::max(d.targets, static_cast<Real>(relative(value, target)));
            using boost::multiprecision::abs;
            d.frequencies = std::max(d.frequencies, static_cast<Real>(abs(w[k - 1] - Ref(band.extremumFreq[k]))));
            const Real w80 = static_cast<Real>(w[k - 1]);
            for (auto [p, q, into] : {std::tuple{&state.polyX, &state.polyY, &d.coefficients80}, std::tuple{&px, &py, &d.printed}}) {
                const Real ratio80 = evaluate(*p, w80) / evaluate(*q, w80);
                const Real value80 = band.passBand ? ratio80 : state.alpha * state.alpha / ratio80;
                *into = std::max(*into, static_cast<Real>(relative(Ref(value80), target)));
            }
        }
    }
    return d;
}

void optimizeDesign(benchmark::State& bench, const MultibandDesign& design) {
    const bench_support::ProgramTraps traps;
    multiband::setToolboxDefaults();
    static MultibandState state;
    bool completed = true;
    ScriptedConsole console("");  // the progress lines go to memory, not to the report
    for (auto _ : bench) {
        multiband::designs::applyDesign(state, design);
        state.parameters.showSteps = false;
        completed = multiband::runOptimization(state) == approx::DesignOutcome::met && completed;
        console.clearOutput();
    }
    const Deviations d = compareWithReference(state);
    bench.counters["converged"] = completed ? 1 : 0;
    bench.counters["productForm"] = state.lastOptimization.productForm ? 1 : 0;
    bench.counters["coefficientSteps"] = state.lastOptimization.classicalSteps;
    bench.counters["factoredSteps"] = state.lastOptimization.factoredSteps;
    bench.counters["degreeX"] = state.polyX.degree;
    bench.counters["degreeY"] = state.polyY.degree;
    bench.counters["extremaCounted"] = d.counted ? 1 : 0;
    bench.counters["targetDev"] = static_cast<double>(d.targets);
    bench.counters["freqDev"] = static_cast<double>(d.frequencies);
    bench.counters["coeff80Dev"] = static_cast<double>(d.coefficients80);
    bench.counters["printedDev"] = static_cast<double>(d.printed);
}

/// The pseudo-random family: how many converge, their most band steps (the
/// measure behind the step limits), and the reference on every eighth of those
/// that converged.
void randomFamily(benchmark::State& bench, unsigned firstSeed, unsigned seeds) {
    const bench_support::ProgramTraps traps;
    multiband::setToolboxDefaults();
    static MultibandState state;
    ScriptedConsole console("");
    std::map<std::string, int> failures;
    int designs = 0, converged = 0, productForm = 0, stepLimits = 0, mostCoefficient = 0, mostFactored = 0, checked = 0;
    Real worstTarget = 0;
    bool counted = true;
    for (auto _ : bench) {
        for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            for (const MultibandDesign& design : multiband::designs::randomFamily(seed, 400)) {
                ++designs;
                multiband::designs::applyDesign(state, design);
                state.parameters.showSteps = false;
                const bool completed = multiband::runOptimization(state) == approx::DesignOutcome::met;
                const std::string out = console.output();
                console.clearOutput();
                if (out.find("sem convergência") != std::string::npos) ++stepLimits;
                if (!completed) {
                    // The line before "[*] Otimizaçäo näo convergiu" says why.
                    const auto end = out.rfind("\n* Otimizaçäo näo convergiu");
                    const auto begin = out.rfind("\n* ", end - 1);
                    const std::string why = end == std::string::npos ? "interrompido" : out.substr(begin + 3, end - begin - 3);
                    ++failures[why.substr(0, why.find_first_of("0123456789"))];
                    continue;
                }
                ++converged;
                if (state.lastOptimization.productForm) ++productForm;
                if (state.lastOptimization.productForm) {
                    mostFactored = std::max(mostFactored, state.lastOptimization.factoredSteps);
                } else {
                    mostCoefficient = std::max(mostCoefficient, state.lastOptimization.classicalSteps);
                }
                if (converged % 8 == 0) {
                    const Deviations d = compareWithReference(state);
                    ++checked;
                    counted = counted && d.counted;
                    worstTarget = std::max(worstTarget, d.targets);
                }
            }
        }
    }
    bench.counters["designs"] = designs;
    bench.counters["converged"] = converged;
    bench.counters["productForm"] = productForm;
    bench.counters["stepLimit"] = stepLimits;
    bench.counters["mostCoefficientSteps"] = mostCoefficient;
    bench.counters["mostFactoredSteps"] = mostFactored;
    bench.counters["referenceChecked"] = checked;
    bench.counters["extremaCounted"] = counted ? 1 : 0;
    bench.counters["targetDev"] = static_cast<double>(worstTarget);
    std::string reasons;
    for (const auto& [why, count] : failures) reasons += std::to_string(count) + " × " + why + "; ";
    bench.SetLabel(reasons);
}

struct NamedDesign {
    std::string name;
    MultibandDesign design;
};

std::vector<NamedDesign> designs() {
    namespace ex = multiband::designs;
    std::vector<NamedDesign> list = {{"DefaultBandpass", ex::defaultBandpass()},
                                     {"DualPassband", ex::dualPassband()},
                                     {"BandStop", ex::bandStop()},
                                     {"BandStopWithOriginZero", ex::bandStopWithOriginZero()}};
    for (auto [m, s] : {std::pair{6, 3}, {6, 4}, {6, 5}, {8, 4}, {8, 5}, {8, 6}, {10, 6}, {10, 8}, {12, 4}, {12, 8}, {14, 6}, {16, 4}})
        list.push_back({"Bandpass/" + std::to_string(m) + "+" + std::to_string(s), ex::bandpass(m, s)});
    list.push_back({"Bandpass/8+6/60dB_0.1dB", ex::bandpass(8, 6, 60, 0.1L)});
    list.push_back({"Bandpass/8+6/80dB_0.5dB", ex::bandpass(8, 6, 80, 0.5L)});
    list.push_back({"Lowpass/7+5", ex::lowpass(7, 5)});
    list.push_back({"Lowpass/11+7", ex::lowpass(11, 7)});
    list.push_back({"DualPassband/4+3+4", ex::dualPassband(4, 3, 4)});
    list.push_back({"DualPassband/6+4+5", ex::dualPassband(6, 4, 5)});
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    consoleInit();
    bench_support::trapOnlyInsideTheRuns();
    installToolboxProfile(multiband::toolboxProfile());
    for (const NamedDesign& d : designs()) {
        benchmark::RegisterBenchmark(("BM_Multiband/" + d.name).c_str(), optimizeDesign, d.design)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_MultibandRandomFamily/seeds1-6", randomFamily, 1u, 6u)
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
