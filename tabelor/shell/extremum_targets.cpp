#include "tabelor/shell/extremum_targets.h"

#include "common/console/console.h"
#include "common/poly/polynomial.h"
#include "common/poly/toolbox.h"

#include <cmath>
#include <cstdint>

namespace tabelor {

namespace {

// Decades of |K|/ε above which 10·log10(1 + k²) is taken as 20·log10|k|: the
// square of such a ratio (and, for a tiny Y target, the ratio itself) would
// overflow the 80-bit real, and the 1 is thousands of decades below rounding.
constexpr Real hugeRatioDecades = 2000;

/// 10·log10(1 + (a·b)²), or with b inverted when invert is set, for a > 0.
Real attenuationOfProduct(Real a, Real b, bool invert) {
    const Real decades = invert ? std::log10(a) - std::log10(std::fabs(b))
                                : std::log10(a) + std::log10(std::fabs(b));
    if (decades > hugeRatioDecades) return 20 * decades;
    const Real k = invert ? a / b : a * b;
    return 10 * std::log10(1 + k * k);
}

}  // namespace

Real targetAttenuation(Real t, Real epsilon, Real alpha, bool isX) {
    if (isX) {
        if (t == 0) return 0;
        return attenuationOfProduct(epsilon, t, false);
    }
    if (t == 0) return infiniteAttenuation;
    // At the mirrored stopband extremum |K| = ε·α²/|t|.
    return attenuationOfProduct(alpha * alpha * epsilon, t, true);
}

bool targetFromAttenuation(Real a, Real epsilon, Real alpha, bool isX, Real& t) {
    a = std::fabs(a);
    Real magnitude = 0;
    if (a < infiniteAttenuation) {
        const Real root = std::sqrt(power(10, 0.1L * a) - 1);
        if (isX) {
            magnitude = root / epsilon;
        } else {
            if (root == 0) return false;  // 0 dB would need an infinite target
            magnitude = alpha * alpha * epsilon / root;
        }
    }
    // A zero target is written unsigned.
    if (magnitude == 0) t = 0;
    else t = (t > 0) ? magnitude : -magnitude;
    return true;
}

namespace {

void showTargets(const std::array<Real, 21>& targets, std::array<Real, 21>& attenuations, int extrema,
                 Real epsilon, Real alpha, std::string_view title, bool isX) {
    const int width = toolboxSettings.realWidth;
    const int decimals = toolboxSettings.realDecimals;
    highlightOut << "Extremos de [" << title << "] em 0≤w<1:";
    highlightOut.endLine();
    for (int i = 1; i <= extrema; ++i) {
        const auto index = static_cast<std::size_t>(i);
        attenuations[index] = targetAttenuation(targets[index], epsilon, alpha, isX);
        highlightOut << "f([" << i << "]): ";
        highlightOut.writeReal(targets[index], width, decimals);
        highlightOut << "   Aten([" << i << "]): ";
        highlightOut.writeReal(attenuations[index], width, decimals);
        highlightOut << " dB";
        if (attenuations[index] >= infiniteAttenuation) plainOut << " (inf)";
        plainOut.endLine();
    }
}

/// Enter, F or A; the key is echoed highlighted on a line of its own.
int readEditorChoice() {
    highlightOut << "Mudar [f], [A]tenuaçäo ou confirmar ([Cr]): ";
    int key = 0;
    do key = readCommandKey();
    while (key != 13 && key != 'F' && key != 'A');
    highlightOut << "[";
    if (key != 13) highlightOut << static_cast<char>(key);
    highlightOut << "]";
    highlightOut.endLine();
    return key;
}

void readIndex(std::int16_t& index, int extrema) {
    do {
        plainOut << "Indice";
        readInt(index);
    } while (index < 1 || index > extrema);
}

void editAttenuation(Real& target, Real& attenuation, int index, Real epsilon, Real alpha, bool isX) {
    for (;;) {
        highlightOut << "Atenuaçäo no extremo f([" << index << "]) (dB)";
        readReal(attenuation);
        if (targetFromAttenuation(attenuation, epsilon, alpha, isX, target)) return;
        highlightOut << "[*] Atenuaçäo inválida (0 dB näo tem alvo finito)";
        highlightOut.endLine();
    }
}

}  // namespace

bool editExtremumTargets(std::array<Real, 21>& targets, Real epsilon, Real alpha, int n, int d,
                         std::string_view title, bool isX) {
    const int extrema = (n - d) / 2;  // K − 1
    if (extrema < 1) return false;
    bool changed = false;
    std::array<Real, 21> attenuations{};
    std::int16_t index = 1;
    for (;;) {
        showTargets(targets, attenuations, extrema, epsilon, alpha, title, isX);
        const int key = readEditorChoice();
        if (key == 13) return changed;
        readIndex(index, extrema);
        const auto at = static_cast<std::size_t>(index);
        if (key == 'F') {
            highlightOut << "Extremo f([" << static_cast<int>(index) << "])";
            readReal(targets[at]);
        } else {
            editAttenuation(targets[at], attenuations[at], index, epsilon, alpha, isX);
        }
        changed = true;
    }
}

}  // namespace tabelor
