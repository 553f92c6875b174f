#include "tabelor/synthesis/ladder.h"

#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "tabelor/synthesis/complex_value.h"

#include <complex>

#include <cmath>
#include <utility>

namespace tabelor {

namespace {

// Tells what N/D currently is, and so whether a removed element is a series inductance or a shunt
// capacitance.
enum class Orientation { impedance, admittance };

constexpr const char* noFactorToRemove = "[*] Impossível remover o fator do zero: grau insuficiente";

// The working state of one ladder synthesis on reals of type T: the
// immittance N/D, the item's E, F, P and zeros, and the elements found.
template <class T>
class LadderSynthesis {
public:
    using Poly = BasicPolynomial<T>;
    using Cx = std::complex<T>;

    // The network and the options are held by reference and must outlive the object; results go
    // straight into the caller's network.
    LadderSynthesis(LadderNetwork<T>& network, const LadderOptions& options, const T& trimThreshold)
        : item_(network), options_(options), n_(network.order), trimThreshold_(trimThreshold) {}
    void run();
    bool elementsPhysical() const;

private:
    Poly& numerator() { return numerator_; }
    Poly& denominator() { return denominator_; }
    T gain() const { return numerator_.cte / denominator_.cte; }  // K = cN/cD
    // Sections are filled from the last to the first: with n = 5, step 1 writes section 5 and step
    // 5 writes section 1.
    int section() const { return n_ + 1 - step_; }
    void monic(Poly& p) const { makeMonic(p, trimThreshold_); }

    bool setTerminations();
    void formZ22();
    void listZ22();
    void swapImmittance();
    void orderZeros();
    void runStep();
    void askForZero();
    void recordSection(const T& primary, const T& secondary);
    void removePoleAtInfinity();
    void createZero();
    void extractTank();
    bool divideByQuadratic(Poly& p);
    Cx ratioAtZero() const;
    void fail(const char* message);
    void failToCreateZero();

    LadderNetwork<T>& item_;
    const LadderOptions& options_;
    int n_;
    T trimThreshold_;
    // Between steps the coefficient arrays are monic and the scale sits in cte. The removals work
    // on the arrays alone and bring in the factor K through gain().
    Poly numerator_, denominator_;
    int step_ = 0;
    T g_ = 1;
    Orientation orientation_ = Orientation::impedance;
    // Set by createZero and cleared by extractTank. While it is set, sigma_ and omega_ must stay
    // as they are, since the next step extracts the tank at that very point.
    bool pendingTank_ = false;
    int nextZero_ = 1;
    int h_ = 0;
    int t_ = 0;
    std::array<T, 21> zr_{}, zi_{};
    T sigma_ = 0, omega_ = 0;
    T c1_ = 0, c0_ = 0;
};

template <class T>
T tolerance() {
    return T(toolboxSettings.magnitudeTolerance);
}

template <class T>
void writeReal(OutputChannel& out, const T& x) {
    out.writeReal(static_cast<Real>(x), toolboxSettings.realWidth, toolboxSettings.realDecimals);
}

template <class T>
void LadderSynthesis<T>::fail(const char* message) {
    highlightOut << message;
    highlightOut.endLine();
    abortFlag = true;
}

// rg·rl = 1 with rg/rl = (E0 + F0)/(E0 − F0). Returns false when that ratio is
// not a positive finite number (no resistive terminations exist).
template <class T>
bool LadderSynthesis<T>::setTerminations() {
    // Equal e0 and f0 are caught first because they would make the divisor 0. With e0 = 5 and f0 =
    // 3 the ratio is 4, so g = 0.5 and the terminations become rl = 0.5 and rg = 2, whose product
    // is 1.
    const Poly& e = item_.e;
    const Poly& f = item_.f;
    const T e0 = e.cte * e.a[0];
    const T f0 = f.cte * f.a[0];
    if (e0 == f0 || (e0 + f0) / (e0 - f0) <= 0) {
        item_.rg = 0;
        item_.rl = 0;
        fail("[*] Realizaçäo duplamente terminada impossível: Resistência terminal näo positiva");
        return false;
    }
    item_.rl = 1;
    item_.rg = (e0 + f0) / (e0 - f0);
    using std::sqrt;
    g_ = sqrt(1 / (item_.rl * item_.rg));
    item_.rl = g_ * item_.rl;
    item_.rg = g_ * item_.rg;
    return true;
}

// Z22 = N/D = g·(Ee + Fe)/(Eo + Fo).
template <class T>
void LadderSynthesis<T>::formZ22() {
    const Poly& e = item_.e;
    const Poly& f = item_.f;
    Poly& num = numerator();
    Poly& den = denominator();
    for (int i = 0; i <= n_; ++i) {
        // F may have a lower degree than n; its missing coefficients count as 0.
        const T ei = i <= e.degree ? T(e.cte * e.a[i]) : T(0);
        const T fi = i <= f.degree ? T(f.cte * f.a[i]) : T(0);
        const T c = ei + fi;
        num.a[i] = (i % 2 == 0) ? c : 0;
        den.a[i] = (i % 2 == 0) ? 0 : c;
    }
    // Both degrees start at n although one of the two has a zero on top, by parity. Bringing them
    // to monic form has to lower that degree, since run() compares the two to choose the
    // orientation.
    num.degree = den.degree = static_cast<std::int16_t>(n_);
    num.cte = g_;
    den.cte = 1;
    monic(num);
    monic(den);
}

template <class T>
void LadderSynthesis<T>::listZ22() {
    highlightOut << "[rg]= ";
    writeReal(highlightOut, item_.rg);
    highlightOut.endLine();
    highlightOut << "[rl]= ";
    writeReal(highlightOut, item_.rl);
    highlightOut.endLine();
    highlightOut << "[Numerador da impedância Z22] (Ee+Fe):";
    highlightOut.endLine();
    listPolynomial(convertedPolynomial<Real>(numerator()));
    highlightOut << "[Denominador da impedância Z22] (Eo+Fo):";
    highlightOut.endLine();
    listPolynomial(convertedPolynomial<Real>(denominator()));
}

// Swapping the polynomials carries their cte along, so the gain turns into its reciprocal with no
// further work.
template <class T>
void LadderSynthesis<T>::swapImmittance() {
    std::swap(numerator_, denominator_);
    orientation_ = orientation_ == Orientation::impedance ? Orientation::admittance
                                                          : Orientation::impedance;
}

// The zeros sorted from the highest down are used as z1, z3, z5, …, z6, z4, z2:
// the highest first, the lowest in the middle of the ladder.
template <class T>
void LadderSynthesis<T>::orderZeros() {
    for (int j = 1; j <= h_; ++j) {
        // With four zeros, j = 1, 2, 3, 4 go to places 1, 4, 2, 3, which gives the order z1, z3,
        // z4, z2.
        const int k = (j % 2 != 0) ? j / 2 + 1 : h_ - j / 2 + 1;
        zr_[k] = item_.zeroRe[j];
        zi_[k] = item_.zeroIm[j];
    }
}

// The primary value is the element that takes a pole at infinity: L for an impedance, C for an
// admittance. A secondary of 0 records a single element without a partner. The listing option
// affects only the printing, not what is stored.
template <class T>
void LadderSynthesis<T>::recordSection(const T& primary, const T& secondary) {
    const bool details = options_.listDetails;
    const int s = section();
    if (details) highlightOut << "[Seçäo no. " << s << "]: ";
    if (orientation_ == Orientation::impedance) {
        if (details) {
            highlightOut << "Tanque [//] em [série]:";
            highlightOut.endLine();
            plainOut << "L=" << formatCompact(static_cast<Real>(primary)) << " C=" << formatCompact(static_cast<Real>(secondary));
            plainOut.endLine();
        }
        item_.inductance[s] = primary;
        item_.capacitance[s] = secondary;
    } else {
        if (details) {
            highlightOut << "Tanque [série] em [//]:";
            highlightOut.endLine();
            plainOut << "C=" << formatCompact(static_cast<Real>(primary)) << " L=" << formatCompact(static_cast<Real>(secondary));
            plainOut.endLine();
        }
        item_.capacitance[s] = primary;
        item_.inductance[s] = secondary;
    }
}

// N/D − K·s: u − s·v loses its two top terms (both monic, of opposite parity).
template <class T>
void LadderSynthesis<T>::removePoleAtInfinity() {
    Poly& num = numerator();
    const Poly& den = denominator();
    if (num.degree <= den.degree) {
        fail("[*] Näo há pólo no infinito para extrair");
        return;
    }
    // The top terms cancel and the next power is absent by parity, so two degrees go at once: s³ +
    // 2s less s·(s² + 1) leaves s. In the last step s over 1 leaves degree −1, the zero
    // polynomial.
    num.degree = static_cast<std::int16_t>(num.degree - 2);
    for (int j = 1; j <= num.degree; ++j) num.a[j] = num.a[j] - den.a[j - 1];
    // The element must be recorded before monic(), which can change the numerator's cte and with
    // it the gain.
    recordSection(gain(), T(0));
    monic(num);
}

// u(s0)/v(s0) on the monic coefficient arrays.
template <class T>
typename LadderSynthesis<T>::Cx LadderSynthesis<T>::ratioAtZero() const {
    const Cx s0(sigma_, omega_);
    auto horner = [&](const Poly& p) {
        Cx value(0, 0);
        for (int i = p.degree; i >= 0; --i) value = value * s0 + Cx(p.a[i], 0);
        return value;
    };
    return complexDivide(horner(numerator_), horner(denominator_));
}

// Partial removal of the pole at infinity, K·k·s with k = Re(w/s0), that makes N vanish at s0.
template <class T>
void LadderSynthesis<T>::createZero() {
    Poly& num = numerator();
    const Poly& den = denominator();
    if (num.degree <= den.degree) {
        fail("[*] Näo há polo no infinito para extrair parcialmente");
        return;
    }
    using std::fabs;
    T k;
    bool removable = false;
    {
        // Zeros found with a coarse tolerance may sit on the origin or on a
        // zero of the denominator: k and q are then infinite or undefined,
        // and the test (whose comparisons of an undefined value raise the
        // invalid operation too) refuses them as any k outside [0, 1].
        FloatingPointTrapsSuspended quiet;
        const Cx w = ratioAtZero();
        const T r = sigma_ * sigma_ + omega_ * omega_;
        k = (w.real() * sigma_ + w.imag() * omega_) / r;
        const T q = (w.imag() * sigma_ - w.real() * omega_) / r;
        removable = k >= 0 && fabs(q) < tolerance<T>() && k <= 1;
    }
    if (!removable) {
        failToCreateZero();
        return;
    }
    recordSection(gain() * k, T(0));
    const int degree = num.degree;
    for (int j = 1; j <= num.degree; ++j) num.a[j] = num.a[j] - k * den.a[j - 1];
    monic(num);
    // The leading coefficient left is 1 − k: where k rounds to 1 (or so near
    // it that the coefficient is trimmed) the removal was a complete one, and
    // the immittance lost the degree its tank would come from.
    if (num.degree != degree) {
        failToCreateZero();
        return;
    }
    pendingTank_ = true;
}

template <class T>
void LadderSynthesis<T>::failToCreateZero() {
    highlightOut << "[*] Impossível criar o zero em ";
    writeReal(highlightOut, sigma_);
    highlightOut << " ";
    writeReal(highlightOut, omega_);
    highlightOut << "j";
    highlightOut.endLine();
    abortFlag = true;
}

// p := p/(s² + c1·s + c0) on the coefficients (cte untouched), from the low-order
// end: a_j = c0·q_j + c1·q_(j−1) + q_(j−2). The last two q are the remainder, which
// must vanish when the factor is really there. False, and nothing changed, for
// a polynomial of degree below 2, which cannot hold the factor.
template <class T>
bool LadderSynthesis<T>::divideByQuadratic(Poly& p) {
    using std::fabs;
    if (p.degree < 2) return false;
    std::array<T, maxPolynomialDegree + 1> q{};
    const int degree = p.degree;
    for (int j = 0; j <= degree; ++j) {
        if (j == 0) {
            q[j] = p.a[0] / c0_;
        } else if (j == 1) {
            q[j] = (p.a[1] - q[0] * c1_) / c0_;
        } else {
            q[j] = (p.a[j] - q[j - 2] - q[j - 1] * c1_) / c0_;
        }
    }
    const T tol = tolerance<T>();
    if (fabs(q[degree]) > tol || (degree >= 1 && fabs(q[degree - 1]) > tol)) {
        highlightOut << "[*] Possível remoçäo incorreta de fator";
        highlightOut.endLine();
    }
    p.degree = static_cast<std::int16_t>(degree - 2);
    p.a = q;
    return true;
}

// Removes the pole pair at s0 and its conjugate, (α·s + β)/(s² + c1·s + c0), as a tank.
template <class T>
void LadderSynthesis<T>::extractTank() {
    if (omega_ == 0) {
        fail("[*] Näo implementada extraçäo de polo real");
        return;
    }
    c1_ = -2 * sigma_;
    c0_ = sigma_ * sigma_ + omega_ * omega_;
    using std::fabs;
    Poly& num = numerator();
    Poly& den = denominator();
    if (!divideByQuadratic(den)) {
        fail(noFactorToRemove);
        return;
    }
    const Cx w = ratioAtZero();
    const T alpha = w.imag() / omega_;
    const T beta = w.real() - alpha * sigma_;
    const T x1 = 1 / (gain() * alpha);
    const T x2 = (c1_ - beta / alpha) * x1;
    const T x3 = 1 / ((c0_ - (x2 / x1) * beta / alpha) * x1);
    const T x4 = x3 * beta / alpha;
    recordSection(x3, x1);
    const T tol = tolerance<T>();
    auto warn = [](const char* text, const T& value) {
        highlightOut << text;
        writeReal(highlightOut, value);
        highlightOut.endLine();
    };
    if (orientation_ == Orientation::impedance) {
        if (fabs(x2) > tol) warn("[*] Em série com L: ", x2);
        if (fabs(x4) > tol) warn("[*] Em // com C: ", 1 / x4);
    } else {
        if (fabs(x4) > tol) warn("[*] Em série com L: ", x4);
        if (fabs(x2) > tol) warn("[*] Em // com C: ", 1 / x2);
    }
    for (int j = 0; j <= den.degree; ++j) {
        num.a[j] = num.a[j] - beta * den.a[j];
        num.a[j + 1] = num.a[j + 1] - alpha * den.a[j];
    }
    if (!divideByQuadratic(num)) {
        fail(noFactorToRemove);
        return;
    }
    monic(num);
    monic(den);
    pendingTank_ = false;
    ++nextZero_;
}

template <class T>
void LadderSynthesis<T>::askForZero() {
    highlightOut << "[Zeros] de transmissäo:";
    highlightOut.endLine();
    for (int j = 1; j <= h_; ++j) {
        highlightOut << "z([" << j << "]): ";
        writeReal(highlightOut, zr_[j]);
        highlightOut << " ";
        writeReal(highlightOut, zi_[j]);
        highlightOut << "j";
        highlightOut.endLine();
    }
    std::int16_t k = static_cast<std::int16_t>(nextZero_);
    const int last = h_;
    // An answer of 0 removes the whole pole at infinity, while 1 to h_ picks a zero from the list
    // just printed. Other values are refused with the message.
    askUntilAccepted(
        [&] {
            highlightOut << "Próximo zero (0=infinito)";
            readInt(k);
        },
        [&] { return k < 0 || k > last ? "Zero: de 0 a " + std::to_string(last) : std::string(); });
    if (k == 0) {
        removePoleAtInfinity();
        return;
    }
    sigma_ = zr_[k];
    omega_ = zi_[k];
    createZero();
}

template <class T>
void LadderSynthesis<T>::runStep() {
    // A prepared tank goes before any other choice, even when the order of zeros is asked for.
    // With n = 5 and P of degree 2, t_ is 2 and h_ is 1: the steps are infinity, create zero,
    // tank, infinity, infinity.
    if (pendingTank_) {
        extractTank();
    } else if (options_.zeroOrder == ZeroOrder::asked) {
        askForZero();
    } else if (step_ < t_ || nextZero_ > h_) {
        removePoleAtInfinity();
    } else if (n_ % 2 != 0 || step_ != n_ / 2 || h_ % 2 != 0) {
        sigma_ = zr_[nextZero_];
        omega_ = zi_[nextZero_];
        createZero();
    } else {
        removePoleAtInfinity();
    }
}

template <class T>
bool LadderSynthesis<T>::elementsPhysical() const {
    using std::isfinite;
    for (int s = 1; s <= n_; ++s) {
        for (const T& value : {item_.capacitance[s], item_.inductance[s]}) {
            // Zero is accepted because single elements store 0 for their partner. The test for
            // finite values is needed for NaN, which the comparison with 0 would let through.
            if (!isfinite(value) || value < 0) return false;
        }
    }
    return true;
}

template <class T>
void LadderSynthesis<T>::run() {
    if (!setTerminations()) return;
    formZ22();
    if (options_.listDetails) listZ22();
    // Equal degrees of E and P mean no transmission zero at infinity, so the ladder would have no
    // pole there to start from. The terminations have been stored by then.
    if (item_.e.degree == item_.p.degree) {
        fail("[*] Realizaçäo duplamente terminada impossível: Näo há zero no infinito");
        return;
    }
    orientation_ = Orientation::impedance;
    // The removals need N to have the higher degree. For odd n the even part has degree n − 1, so
    // the synthesis starts from the admittance and its first element is a shunt capacitance.
    if (numerator().degree < denominator().degree) swapImmittance();
    const int m = item_.p.degree;
    h_ = m / 2;
    t_ = (n_ - m - 1) / 2 + 1;
    orderZeros();
    for (step_ = 1; step_ <= n_; ++step_) {
        runStep();
        // An abort leaves the sections found so far in the network; the others keep the values
        // they came with.
        if (abortFlag) return;
        if (step_ < n_) swapImmittance();
    }
    // A negative, infinite or undefined element is no LC ladder, whatever the
    // extraction made of it.
    if (!elementsPhysical()) {
        fail("[*] Realizaçäo duplamente terminada impossível: Elemento näo positivo");
        return;
    }
    highlightOut << "[-] Rede ladder LC d. t. calculada";
    highlightOut.endLine();
}

}  // namespace

namespace {

// The terminations and elements already in the item are copied too, so sections that a stopped run
// does not reach go back unchanged.
LadderNetwork<Real> ladderNetworkOf(const TableItem& item) {
    LadderNetwork<Real> network;
    network.order = item.order;
    network.e = item.polyE;
    network.f = item.polyF;
    network.p = item.polyP;
    network.zeroRe = item.zeroRe;
    network.zeroIm = item.zeroIm;
    network.rg = item.rg;
    network.rl = item.rl;
    network.capacitance = item.ladderC;
    network.inductance = item.ladderL;
    return network;
}

void storeLadder(const LadderNetwork<Real>& network, TableItem& item) {
    item.rg = network.rg;
    item.rl = network.rl;
    item.ladderC = network.capacitance;
    item.ladderL = network.inductance;
}

}  // namespace

void synthesizeLadder(TableItem& item, const LadderOptions& options) {
    LadderNetwork<Real> network = ladderNetworkOf(item);
    LadderSynthesis<Real> synthesis(network, options, toolboxSettings.trimThreshold);
    synthesis.run();
    // The results are stored after a failed run too; the abortFlag, not the item, tells whether
    // the ladder is complete.
    storeLadder(network, item);
}

void synthesizeLadder(LadderNetwork<numeric::PairReal>& network, const LadderOptions& options) {
    LadderSynthesis<numeric::PairReal> synthesis(network, options, numeric::pairTrimThreshold);
    synthesis.run();
}

void synthesizeLadder(LadderNetwork<numeric::PreciseReal>& network, const LadderOptions& options) {
    LadderSynthesis<numeric::PreciseReal> synthesis(network, options, numeric::preciseTrimThreshold);
    synthesis.run();
}

}  // namespace tabelor
