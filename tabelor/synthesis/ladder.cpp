#include "tabelor/synthesis/ladder.h"

#include "common/console/console.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "tabelor/synthesis/complex_value.h"

#include <cmath>
#include <utility>

namespace tabelor {

namespace {

enum class Orientation { impedance, admittance };

// The working state of one ladder synthesis. N and D live in regX and regY.
class LadderSynthesis {
public:
    LadderSynthesis(TableItem& item, const LadderOptions& options) : item_(item), options_(options), n_(item.order) {}
    void run();

private:
    Polynomial& numerator() { return regX; }
    Polynomial& denominator() { return regY; }
    Real gain() const { return regX.cte / regY.cte; }  // K = cN/cD
    int section() const { return n_ + 1 - step_; }

    bool setTerminations();
    void formZ22();
    void listZ22();
    void swapImmittance();
    void orderZeros();
    void runStep();
    void askForZero();
    void recordSection(Real primary, Real secondary);
    void removePoleAtInfinity();
    void createZero();
    void extractTank();
    void divideByQuadratic(Polynomial& p);
    Complex ratioAtZero() const;
    void fail(const char* message);

    TableItem& item_;
    const LadderOptions& options_;
    int n_;
    int step_ = 0;
    Real g_ = 1;
    Orientation orientation_ = Orientation::impedance;
    bool pendingTank_ = false;
    int nextZero_ = 1;
    int h_ = 0;
    int t_ = 0;
    std::array<Real, 21> zr_{}, zi_{};
    Real sigma_ = 0, omega_ = 0;
    Real c1_ = 0, c0_ = 0;
};

Real tolerance() { return toolboxSettings.magnitudeTolerance; }

void writeReal(OutputChannel& out, Real x) {
    out.writeReal(x, toolboxSettings.realWidth, toolboxSettings.realDecimals);
}

void LadderSynthesis::fail(const char* message) {
    highlightOut << message;
    highlightOut.endLine();
    abortFlag = true;
}

// rg·rl = 1 with rg/rl = (E0 + F0)/(E0 − F0). Returns false when that ratio is
// not a positive finite number (no resistive terminations exist).
bool LadderSynthesis::setTerminations() {
    const Polynomial& e = item_.polyE;
    const Polynomial& f = item_.polyF;
    const Real e0 = e.cte * e.a[0];
    const Real f0 = f.cte * f.a[0];
    if (e0 == f0 || (e0 + f0) / (e0 - f0) <= 0) {
        item_.rg = 0;
        item_.rl = 0;
        fail("[*] Realizaçäo duplamente terminada impossível: Resistência terminal näo positiva");
        return false;
    }
    item_.rl = 1;
    item_.rg = (e0 + f0) / (e0 - f0);
    g_ = std::sqrt(1 / (item_.rl * item_.rg));
    item_.rl = g_ * item_.rl;
    item_.rg = g_ * item_.rg;
    return true;
}

// Z22 = N/D = g·(Ee + Fe)/(Eo + Fo).
void LadderSynthesis::formZ22() {
    const Polynomial& e = item_.polyE;
    const Polynomial& f = item_.polyF;
    Polynomial& num = numerator();
    Polynomial& den = denominator();
    for (int i = 0; i <= n_; ++i) {
        const Real ei = i <= e.degree ? e.cte * e.a[i] : 0;
        const Real fi = i <= f.degree ? f.cte * f.a[i] : 0;
        const Real c = ei + fi;
        num.a[i] = (i % 2 == 0) ? c : 0;
        den.a[i] = (i % 2 == 0) ? 0 : c;
    }
    num.degree = den.degree = static_cast<std::int16_t>(n_);
    num.cte = g_;
    den.cte = 1;
    makeMonic(num);
    makeMonic(den);
}

void LadderSynthesis::listZ22() {
    highlightOut << "[rg]= ";
    writeReal(highlightOut, item_.rg);
    highlightOut.endLine();
    highlightOut << "[rl]= ";
    writeReal(highlightOut, item_.rl);
    highlightOut.endLine();
    highlightOut << "[Numerador da impedância Z22] (Ee+Fe):";
    highlightOut.endLine();
    listPolynomial(numerator());
    highlightOut << "[Denominador da impedância Z22] (Eo+Fo):";
    highlightOut.endLine();
    listPolynomial(denominator());
}

void LadderSynthesis::swapImmittance() {
    std::swap(regX, regY);
    orientation_ = orientation_ == Orientation::impedance ? Orientation::admittance
                                                          : Orientation::impedance;
}

// The zeros sorted from the highest down are used as z1, z3, z5, …, z6, z4, z2:
// the highest first, the lowest in the middle of the ladder.
void LadderSynthesis::orderZeros() {
    for (int j = 1; j <= h_; ++j) {
        const int k = (j % 2 != 0) ? j / 2 + 1 : h_ - j / 2 + 1;
        zr_[k] = item_.zeroRe[j];
        zi_[k] = item_.zeroIm[j];
    }
}

void LadderSynthesis::recordSection(Real primary, Real secondary) {
    const bool details = options_.listDetails;
    const int s = section();
    if (details) highlightOut << "[Seçäo no. " << s << "]: ";
    if (orientation_ == Orientation::impedance) {
        if (details) {
            highlightOut << "Tanque [//] em [série]:";
            highlightOut.endLine();
            plainOut << "L=" << formatCompact(primary) << " C=" << formatCompact(secondary);
            plainOut.endLine();
        }
        item_.ladderL[s] = primary;
        item_.ladderC[s] = secondary;
    } else {
        if (details) {
            highlightOut << "Tanque [série] em [//]:";
            highlightOut.endLine();
            plainOut << "C=" << formatCompact(primary) << " L=" << formatCompact(secondary);
            plainOut.endLine();
        }
        item_.ladderC[s] = primary;
        item_.ladderL[s] = secondary;
    }
}

// N/D − K·s: u − s·v loses its two top terms (both monic, of opposite parity).
void LadderSynthesis::removePoleAtInfinity() {
    Polynomial& num = numerator();
    const Polynomial& den = denominator();
    if (num.degree <= den.degree) {
        fail("[*] Näo há pólo no infinito para extrair");
        return;
    }
    num.degree = static_cast<std::int16_t>(num.degree - 2);
    for (int j = 1; j <= num.degree; ++j) num.a[j] = num.a[j] - den.a[j - 1];
    recordSection(gain(), 0);
    makeMonic(num);
}

// u(s0)/v(s0) on the monic coefficient arrays.
Complex LadderSynthesis::ratioAtZero() const {
    const Complex s0(sigma_, omega_);
    auto horner = [&](const Polynomial& p) {
        Complex value(0, 0);
        for (int i = p.degree; i >= 0; --i) value = value * s0 + Complex(p.a[i], 0);
        return value;
    };
    return complexDivide(horner(regX), horner(regY));
}

// Partial removal of the pole at infinity, K·k·s with k = Re(w/s0), that makes N vanish at s0.
void LadderSynthesis::createZero() {
    Polynomial& num = numerator();
    const Polynomial& den = denominator();
    if (num.degree <= den.degree) {
        fail("[*] Näo há polo no infinito para extrair parcialmente");
        return;
    }
    const Complex w = ratioAtZero();
    const Real r = sigma_ * sigma_ + omega_ * omega_;
    const Real k = (w.real() * sigma_ + w.imag() * omega_) / r;
    const Real q = (w.imag() * sigma_ - w.real() * omega_) / r;
    if (k >= 0 && std::fabs(q) < tolerance() && k <= 1) {
        recordSection(gain() * k, 0);
        for (int j = 1; j <= num.degree; ++j) num.a[j] = num.a[j] - k * den.a[j - 1];
        makeMonic(num);
        pendingTank_ = true;
        return;
    }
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
// must vanish when the factor is really there.
void LadderSynthesis::divideByQuadratic(Polynomial& p) {
    std::array<Real, maxPolynomialDegree + 1> q{};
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
    const Real tol = tolerance();
    if (std::fabs(q[degree]) > tol || (degree >= 1 && std::fabs(q[degree - 1]) > tol)) {
        highlightOut << "[*] Possível remoçäo incorreta de fator";
        highlightOut.endLine();
    }
    p.degree = static_cast<std::int16_t>(degree - 2);
    p.a = q;
}

// Removes the pole pair at s0 and its conjugate, (α·s + β)/(s² + c1·s + c0), as a tank.
void LadderSynthesis::extractTank() {
    if (omega_ == 0) {
        fail("[*] Näo implementada extraçäo de polo real");
        return;
    }
    c1_ = -2 * sigma_;
    c0_ = sigma_ * sigma_ + omega_ * omega_;
    Polynomial& num = numerator();
    Polynomial& den = denominator();
    divideByQuadratic(den);
    const Complex w = ratioAtZero();
    const Real alpha = w.imag() / omega_;
    const Real beta = w.real() - alpha * sigma_;
    const Real x1 = 1 / (gain() * alpha);
    const Real x2 = (c1_ - beta / alpha) * x1;
    const Real x3 = 1 / ((c0_ - (x2 / x1) * beta / alpha) * x1);
    const Real x4 = x3 * beta / alpha;
    recordSection(x3, x1);
    const Real tol = tolerance();
    auto warn = [](const char* text, Real value) {
        highlightOut << text;
        writeReal(highlightOut, value);
        highlightOut.endLine();
    };
    if (orientation_ == Orientation::impedance) {
        if (std::fabs(x2) > tol) warn("[*] Em série com L: ", x2);
        if (std::fabs(x4) > tol) warn("[*] Em // com C: ", 1 / x4);
    } else {
        if (std::fabs(x4) > tol) warn("[*] Em série com L: ", x4);
        if (std::fabs(x2) > tol) warn("[*] Em // com C: ", 1 / x2);
    }
    for (int j = 0; j <= den.degree; ++j) {
        num.a[j] = num.a[j] - beta * den.a[j];
        num.a[j + 1] = num.a[j + 1] - alpha * den.a[j];
    }
    divideByQuadratic(num);
    makeMonic(num);
    makeMonic(den);
    pendingTank_ = false;
    ++nextZero_;
}

void LadderSynthesis::askForZero() {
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
    do {
        highlightOut << "Próximo zero (0=infinito)";
        readInt(k);
    } while (k < 0 || k > h_);
    if (k == 0) {
        removePoleAtInfinity();
        return;
    }
    sigma_ = zr_[k];
    omega_ = zi_[k];
    createZero();
}

void LadderSynthesis::runStep() {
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

void LadderSynthesis::run() {
    if (!setTerminations()) return;
    formZ22();
    if (options_.listDetails) listZ22();
    if (item_.polyE.degree == item_.polyP.degree) {
        fail("[*] Realizaçäo duplamente terminada impossível: Näo há zero no infinito");
        return;
    }
    orientation_ = Orientation::impedance;
    if (numerator().degree < denominator().degree) swapImmittance();
    const int m = item_.polyP.degree;
    h_ = m / 2;
    t_ = (n_ - m - 1) / 2 + 1;
    orderZeros();
    for (step_ = 1; step_ <= n_; ++step_) {
        runStep();
        if (abortFlag) return;
        if (step_ < n_) swapImmittance();
    }
    highlightOut << "[-] Rede ladder LC d. t. calculada";
    highlightOut.endLine();
}

}  // namespace

void synthesizeLadder(TableItem& item, const LadderOptions& options) {
    LadderSynthesis synthesis(item, options);
    synthesis.run();
}

}  // namespace tabelor
