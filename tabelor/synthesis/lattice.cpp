#include "tabelor/synthesis/lattice.h"

#include "common/console/console.h"
#include "common/console/prompts.h"
#include "common/poly/toolbox.h"
#include "tabelor/synthesis/lattice_element.h"
#include "tabelor/synthesis/unbalanced_lattice.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace tabelor {

namespace {

// arctan(Im p/Re p): the ratio's arctangent, not a two-argument angle. A pole on
// the imaginary axis (never one of a stable E) takes the limit ±π/2.
Real poleOrderKey(Complex p) {
    if (p.real() == 0) {
        if (p.imag() == 0) return 0;
        return p.imag() > 0 ? -std::numbers::pi_v<Real> / 2 : std::numbers::pi_v<Real> / 2;
    }
    return std::atan(p.imag() / p.real());
}

// Bubble sort by increasing key: from the poles next to +j·axis, through the
// real axis, to those next to −j·axis.
void sortPoles(std::vector<Complex>& poles) {
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < poles.size(); ++i) {
            if (poleOrderKey(poles[i]) > poleOrderKey(poles[i + 1])) {
                std::swap(poles[i], poles[i + 1]);
                exchanged = true;
            }
        }
    }
}

// Partial-fraction coefficient of P/E at each pole: P(p_k)/Π_{j≠k}(p_k − p_j).
// False when two poles coincide (the pole finder took a multiple root, as for
// attenuations of thousands of dB): P/E then has no such expansion.
bool residues(const std::vector<Complex>& poles, const ComplexPolynomial& p, std::vector<Complex>& result) {
    result.clear();
    for (std::size_t k = 0; k < poles.size(); ++k) {
        Complex product(1, 0);
        for (std::size_t j = 0; j < poles.size(); ++j) {
            if (j != k) product = product * (poles[k] - poles[j]);
        }
        if (product.real() * product.real() + product.imag() * product.imag() == 0) return false;
        result.push_back(complexDivide(evaluate(p, poles[k]), product));
    }
    return true;
}

struct Arm {
    std::vector<Complex> poles;
    std::vector<Complex> residues;
    ComplexPolynomial numerator, denominator;  // Σ ρ_i/(s − q_i) = numerator/denominator
};

void formArmPolynomials(Arm& arm) {
    const int m = static_cast<int>(arm.poles.size());
    ComplexPolynomial& d = arm.denominator;
    d.degree = 0;
    d.c[0] = Complex(1, 0);
    for (const Complex& q : arm.poles) multiplyByRootFactor(d, q);
    ComplexPolynomial& n = arm.numerator;
    n.c.fill(Complex(0, 0));
    for (int i = 0; i < m; ++i) {
        ComplexPolynomial term;
        term.degree = 0;
        term.c[0] = arm.residues[i];
        for (int l = 0; l < m; ++l) {
            if (l != i) multiplyByRootFactor(term, arm.poles[l]);
        }
        for (int k = 0; k <= term.degree; ++k) n.c[k] = n.c[k] + term.c[k];
    }
    n.degree = static_cast<std::int16_t>(m - 1);
}

void divideCoefficients(ComplexPolynomial& p, Complex c) {
    for (int i = 0; i <= p.degree; ++i) p.c[i] = complexDivide(p.c[i], c);
}

// One expansion state: the immittance a/b, its basis and the reactive-element counter.
struct Expansion {
    ComplexPolynomial a, b;
    bool impedanceBasis;
    int counter = 0;
    LatticeRealization& dest;

    void exchange() {
        std::swap(a, b);
        impedanceBasis = !impedanceBasis;
    }

    // Removes the term k·s (power 1) or the constant k (power 0) of a/b at infinity.
    bool extractTerm(int power) {
        const Real tol = toolboxSettings.magnitudeTolerance;
        const Complex lead = b.degree >= 0 ? b.c[b.degree] : Complex(0, 0);
        if ((std::fabs(lead.real()) < tol && std::fabs(lead.imag()) < tol) ||
            a.degree - b.degree != power) {
            writeLine("[*] Nada a extrair");
            return false;
        }
        const Complex k = complexDivide(a.c[b.degree + power], lead);
        for (int i = power; i <= b.degree + power; ++i) a.c[i] = a.c[i] - b.c[i - power] * k;
        a.degree = static_cast<std::int16_t>(a.degree - 1);
        char letter;
        if (power == 0) {
            letter = impedanceBasis ? 'R' : 'G';
        } else {
            ++counter;
            letter = impedanceBasis ? 'L' : 'C';
        }
        appendElement(dest, (std::string(1, letter) + std::to_string(counter)).substr(0, 3), k);
        return true;
    }
};

}  // namespace

void expandImmittance(ComplexPolynomial a, ComplexPolynomial b, LatticeRealization& dest, LatticeBasis basis) {
    dest.count = 0;
    Expansion expansion{a, b, basis == LatticeBasis::impedance, 0, dest};
    if (expansion.a.degree < expansion.b.degree) expansion.exchange();
    // A zero b (the empty arm of order 1) has nothing to expand.
    if (expansion.b.degree < 0) return;
    do {
        const bool termInS = expansion.extractTerm(1);
        const bool constantTerm = expansion.extractTerm(0);
        expansion.exchange();
        // With nothing extracted the degrees stay as they are and no later pass
        // could extract more: the expansion ends here.
        if (!termInS && !constantTerm) break;
    } while (expansion.b.degree >= 0);
}

void synthesizeLattice(TableItem& item, LatticeBasis basis) {
    const int n = item.order;
    if (item.polyE.degree == item.polyP.degree) {
        writeLine("[*] Realizaçäo duplamente terminada impossível: Näo há zero no infinito");
        abortFlag = true;
        return;
    }
    if (n > maxLatticeOrder) {
        writeLine("[*] Realizaçäo em lattice impossível: Ordem acima de 30");
        abortFlag = true;
        return;
    }
    std::vector<Complex> poles;
    for (int k = 1; k <= n; ++k) poles.emplace_back(item.poleRe[k], item.poleIm[k]);
    ComplexPolynomial p;
    p.degree = item.polyP.degree;
    for (int i = 0; i <= p.degree; ++i) p.c[i] = Complex(item.polyP.cte * item.polyP.a[i], 0);
    sortPoles(poles);
    std::vector<Complex> rho;
    if (!residues(poles, p, rho)) {
        writeLine("[*] Realizaçäo em lattice impossível: Pólos múltiplos");
        abortFlag = true;
        return;
    }
    Arm arms[2];
    for (int j = 1; j <= n; ++j) {
        Arm& arm = (j % 2 != (n / 2) % 2) ? arms[0] : arms[1];
        arm.poles.push_back(poles[j - 1]);
        arm.residues.push_back(rho[j - 1]);
    }
    for (Arm& arm : arms) formArmPolynomials(arm);
    ComplexPolynomial& d2 = arms[1].denominator;
    for (int i = 0; i <= d2.degree; ++i) d2.c[i] = -d2.c[i];
    // Odd orders give real elements; even orders need the factor −j (imaginary resistances).
    const Complex c = n % 2 != 0 ? Complex(1, 0) : Complex(0, -1);
    divideCoefficients(arms[0].denominator, c);
    divideCoefficients(d2, c);
    expandImmittance(arms[0].denominator, arms[0].numerator, item.lattice[1], basis);
    expandImmittance(d2, arms[1].numerator, item.lattice[2], basis);
    buildUnbalancedLattice(UnbalancedKind::withCouplings, item.lattice[1], item.lattice[2], item.lattice[3], basis);
    buildUnbalancedLattice(UnbalancedKind::withoutCouplings, item.lattice[1], item.lattice[2], item.lattice[4], basis);
    writeLine("[-] Rede lattice e derivadas calculadas");
}

}  // namespace tabelor
