#include "tabelor/synthesis/lattice.h"

#include "common/console/prompts.h"
#include "common/numeric/real.h"
#include "common/poly/toolbox.h"
#include "tabelor/synthesis/lattice_element.h"
#include "tabelor/synthesis/unbalanced_lattice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <type_traits>
#include <vector>

namespace tabelor {

namespace {

// arctan(Im p/Re p): the ratio's arctangent, not a two-argument angle. A pole on
// the imaginary axis (never one of a stable E) takes the limit ±π/2. The key
// only orders the poles: 80 bits tell any two apart, whatever the poles' real.
template <class T>
Real poleOrderKey(const std::complex<T>& p) {
    const Real re = static_cast<Real>(p.real()), im = static_cast<Real>(p.imag());
    if (re == 0) {
        if (im == 0) return 0;
        return im > 0 ? -std::numbers::pi_v<Real> / 2 : std::numbers::pi_v<Real> / 2;
    }
    return std::atan(im / re);
}

// Bubble sort by increasing key: from the poles next to +j·axis, through the
// real axis, to those next to −j·axis. Each key is taken once.
template <class T>
void sortPoles(std::vector<std::complex<T>>& poles) {
    std::vector<Real> keys;
    for (const std::complex<T>& p : poles) keys.push_back(poleOrderKey(p));
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (std::size_t i = 0; i + 1 < poles.size(); ++i) {
            if (keys[i] > keys[i + 1]) {
                std::swap(poles[i], poles[i + 1]);
                std::swap(keys[i], keys[i + 1]);
                exchanged = true;
            }
        }
    }
}

// Partial-fraction coefficient of P/E at each pole: P(p_k)/Π_{j≠k}(p_k − p_j).
// False when two poles coincide (the pole finder took a multiple root, as for
// attenuations of thousands of dB): P/E then has no such expansion.
template <class T>
bool residues(const std::vector<std::complex<T>>& poles, const BasicComplexPolynomial<T>& p,
              std::vector<std::complex<T>>& result) {
    result.clear();
    for (std::size_t k = 0; k < poles.size(); ++k) {
        std::complex<T> product(1, 0);
        for (std::size_t j = 0; j < poles.size(); ++j) {
            if (j != k) product = product * (poles[k] - poles[j]);
        }
        if (product.real() * product.real() + product.imag() * product.imag() == 0) return false;
        result.push_back(complexDivide(evaluate(p, poles[k]), product));
    }
    return true;
}

template <class T>
struct Arm {
    std::vector<std::complex<T>> poles;
    std::vector<std::complex<T>> residues;
    BasicComplexPolynomial<T> numerator, denominator;  // Σ ρ_i/(s − q_i) = numerator/denominator
};

template <class T>
void formArmPolynomials(Arm<T>& arm) {
    const int m = static_cast<int>(arm.poles.size());
    BasicComplexPolynomial<T>& d = arm.denominator;
    d.degree = 0;
    d.c[0] = std::complex<T>(1, 0);
    for (const std::complex<T>& q : arm.poles) multiplyByRootFactor(d, q);
    BasicComplexPolynomial<T>& n = arm.numerator;
    n.c.fill(std::complex<T>(0, 0));
    for (int i = 0; i < m; ++i) {
        BasicComplexPolynomial<T> term;
        term.degree = 0;
        term.c[0] = arm.residues[i];
        for (int l = 0; l < m; ++l) {
            if (l != i) multiplyByRootFactor(term, arm.poles[l]);
        }
        for (int k = 0; k <= term.degree; ++k) n.c[k] = n.c[k] + term.c[k];
    }
    n.degree = static_cast<std::int16_t>(m - 1);
}

/// The leading coefficient below which an arm has nothing left to extract: the
/// program's magnitude tolerance in 80 bits; on a wide real, whose expansion
/// carries elements far below it (1E-10 H at order 13, 1 dB / 20 dB), a size
/// at its own rounding level.
template <class T>
T magnitudeTolerance() {
    if constexpr (std::is_same_v<T, Real>) {
        return toolboxSettings.magnitudeTolerance;
    } else {
        return T(Real(1e-30L)) * T(Real(1e-30L));
    }
}

template <class T>
void divideCoefficients(BasicComplexPolynomial<T>& p, const std::complex<T>& c) {
    for (int i = 0; i <= p.degree; ++i) p.c[i] = complexDivide(p.c[i], c);
}

// One expansion state: the immittance a/b, its basis and the reactive-element counter.
template <class T>
struct Expansion {
    BasicComplexPolynomial<T> a, b;
    bool impedanceBasis;
    int counter = 0;
    LatticeRealization& dest;

    void exchange() {
        std::swap(a, b);
        impedanceBasis = !impedanceBasis;
    }

    // Removes the term k·s (power 1) or the constant k (power 0) of a/b at infinity.
    bool extractTerm(int power) {
        using std::fabs;
        const T tol = magnitudeTolerance<T>();
        const std::complex<T> lead = b.degree >= 0 ? b.c[b.degree] : std::complex<T>(0, 0);
        if ((fabs(lead.real()) < tol && fabs(lead.imag()) < tol) || a.degree - b.degree != power) {
            writeLine("[*] Nada a extrair");
            return false;
        }
        const std::complex<T> k = complexDivide(a.c[b.degree + power], lead);
        for (int i = power; i <= b.degree + power; ++i) a.c[i] = a.c[i] - b.c[i - power] * k;
        a.degree = static_cast<std::int16_t>(a.degree - 1);
        char letter;
        if (power == 0) {
            letter = impedanceBasis ? 'R' : 'G';
        } else {
            ++counter;
            letter = impedanceBasis ? 'L' : 'C';
        }
        appendElement(dest, (std::string(1, letter) + std::to_string(counter)).substr(0, 3),
                      Complex(static_cast<Real>(k.real()), static_cast<Real>(k.imag())));
        return true;
    }
};

template <class T>
void expandImmittanceOf(BasicComplexPolynomial<T> a, BasicComplexPolynomial<T> b, LatticeRealization& dest,
                        LatticeBasis basis) {
    dest.count = 0;
    Expansion<T> expansion{a, b, basis == LatticeBasis::impedance, 0, dest};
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

/// Below this fraction of the largest element a part of a wide-real lattice
/// element is the 100-digit arithmetic's rounding of a quantity that is zero in
/// exact arithmetic (a real element's imaginary part, an odd lattice's absent
/// conductance): 1E-80 is 60 orders below the 80-bit floor the elements are
/// stored at and 20 orders above the wide real's noise (about 1E-100 of the
/// largest element), so no element a design can carry falls under it.
constexpr Real wideResidueFraction = 1e-80L;

// Writes such residues as exact zeros in both arms, which the unbalanced forms
// then inherit, so listings and files show 0 and not 1E-101.
void dropWideRealResidues(LatticeRealization& first, LatticeRealization& second) {
    Real largest = 0;
    for (const LatticeRealization* r : {&first, &second}) {
        for (int k = 1; k <= r->count; ++k) {
            largest = std::max({largest, std::fabs(r->element[k].value), std::fabs(r->element[k].imagValue)});
        }
    }
    const Real floor = wideResidueFraction * largest;
    for (LatticeRealization* r : {&first, &second}) {
        for (int k = 1; k <= r->count; ++k) {
            LatticeElement& e = r->element[k];
            if (std::fabs(e.value) < floor) e.value = 0;
            if (std::fabs(e.imagValue) < floor) e.imagValue = 0;
        }
    }
}

template <class T>
void synthesizeLatticeOf(const LatticeInput<T>& input, std::array<LatticeRealization, 5>& lattice, LatticeBasis basis) {
    using Cx = std::complex<T>;
    const int n = input.order;
    if (input.eDegree == input.p.degree) {
        writeLine("[*] Realizaçäo duplamente terminada impossível: Näo há zero no infinito");
        abortFlag = true;
        return;
    }
    if (n > maxLatticeOrder) {
        writeLine("[*] Realizaçäo em lattice impossível: Ordem acima de 30");
        abortFlag = true;
        return;
    }
    std::vector<Cx> poles;
    for (int k = 1; k <= n; ++k) poles.emplace_back(input.poleRe[k], input.poleIm[k]);
    BasicComplexPolynomial<T> p;
    p.degree = input.p.degree;
    for (int i = 0; i <= p.degree; ++i) p.c[i] = Cx(input.p.cte * input.p.a[i], 0);
    sortPoles(poles);
    std::vector<Cx> rho;
    if (!residues(poles, p, rho)) {
        writeLine("[*] Realizaçäo em lattice impossível: Pólos múltiplos");
        abortFlag = true;
        return;
    }
    Arm<T> arms[2];
    for (int j = 1; j <= n; ++j) {
        Arm<T>& arm = (j % 2 != (n / 2) % 2) ? arms[0] : arms[1];
        arm.poles.push_back(poles[j - 1]);
        arm.residues.push_back(rho[j - 1]);
    }
    for (Arm<T>& arm : arms) formArmPolynomials(arm);
    BasicComplexPolynomial<T>& d2 = arms[1].denominator;
    for (int i = 0; i <= d2.degree; ++i) d2.c[i] = -d2.c[i];
    // Odd orders give real elements; even orders need the factor −j (imaginary resistances).
    const Cx c = n % 2 != 0 ? Cx(1, 0) : Cx(0, -1);
    divideCoefficients(arms[0].denominator, c);
    divideCoefficients(d2, c);
    expandImmittanceOf(arms[0].denominator, arms[0].numerator, lattice[1], basis);
    expandImmittanceOf(d2, arms[1].numerator, lattice[2], basis);
    if constexpr (std::is_same_v<T, numeric::PreciseReal>) dropWideRealResidues(lattice[1], lattice[2]);
    buildUnbalancedLattice(UnbalancedKind::withCouplings, lattice[1], lattice[2], lattice[3], basis);
    buildUnbalancedLattice(UnbalancedKind::withoutCouplings, lattice[1], lattice[2], lattice[4], basis);
    writeLine("[-] Rede lattice e derivadas calculadas");
}

}  // namespace

void expandImmittance(ComplexPolynomial a, ComplexPolynomial b, LatticeRealization& dest, LatticeBasis basis) {
    expandImmittanceOf(a, b, dest, basis);
}

void synthesizeLattice(TableItem& item, LatticeBasis basis) {
    LatticeInput<Real> input;
    input.order = item.order;
    input.eDegree = item.polyE.degree;
    input.p = item.polyP;
    input.poleRe = item.poleRe;
    input.poleIm = item.poleIm;
    synthesizeLatticeOf(input, item.lattice, basis);
}

void synthesizeLattice(const LatticeInput<numeric::PairReal>& input, std::array<LatticeRealization, 5>& lattice,
                       LatticeBasis basis) {
    synthesizeLatticeOf(input, lattice, basis);
}

void synthesizeLattice(const LatticeInput<numeric::PreciseReal>& input, std::array<LatticeRealization, 5>& lattice,
                       LatticeBasis basis) {
    synthesizeLatticeOf(input, lattice, basis);
}

}  // namespace tabelor
