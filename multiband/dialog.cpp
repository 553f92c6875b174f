#include "multiband/dialog.h"

#include "common/approx/epsilon_alpha.h"
#include "common/console/console.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "common/shell/messages.h"
#include "multiband/approximation.h"
#include "multiband/optimizer.h"

#include <cmath>
#include <functional>
#include <string>

namespace multiband {

namespace {

void refuse(const std::string& reason) {
    highlightOut << "[*] " << reason;
    highlightOut.endLine();
}

/// Asks with prompt and read until check returns an empty reason.
template <typename T>
void askUntilValid(const std::function<void()>& prompt, T& value, void (*read)(T&),
                   const std::function<std::string(const T&)>& check) {
    for (;;) {
        prompt();
        read(value);
        const std::string reason = check(value);
        if (reason.empty()) return;
        refuse(reason);
    }
}

std::function<void()> plainPrompt(const char* text) {
    return [text] { plainOut << text; };
}

/// Why an attenuation in dB cannot give ε and α, or nothing: ε and α need
/// 10^(a/10) − 1 > 0, which a tiny positive value also fails in 80 bits.
std::string attenuationProblem(const Real& a) {
    if (a <= 0) return "A atenuaçäo deve ser maior que 0";
    if (a > approx::largestAttenuation) return "A atenuaçäo deve ser no máximo " + formatCompact(approx::largestAttenuation);
    if (!approx::attenuationUsable(a, approx::DecibelExponent::timesOneTenth)) return "Atenuaçäo pequena demais";
    return {};
}

void askAttenuations(MultibandState& state) {
    askUntilValid<Real>(plainPrompt("Atenuaçäo mínima nas bandas de rejeiçäo"), state.amin, readReal,
                        attenuationProblem);
    askUntilValid<Real>(plainPrompt("Atenuaçäo máxima nas bandas passantes"), state.amax, readReal,
                        attenuationProblem);
    const approx::EpsilonAlpha ea = *approx::epsilonAlpha(state.amax, state.amin, approx::DecibelExponent::timesOneTenth);
    state.epsilon = ea.epsilon;
    shell::writeRealLine("[epsilon (e)]: ", state.epsilon);
    state.alpha = ea.alpha;
    shell::writeRealLine("[alfa (a)]: ", state.alpha);
    shell::writeRealLine("[a²] (para [limites superiores] de bandas de rejeiçäo): ", state.alpha * state.alpha);
}

/// Why a count of zeros cannot be taken, or nothing.
std::string zeroCountProblem(int count, int maxCount) {
    if (count < 0) return "O número de zeros näo pode ser negativo";
    if (count > maxCount) return "O número de zeros deve ser no máximo " + std::to_string(maxCount);
    return {};
}

// Only one of the two kinds of zeros at the origin can be non-zero, so each
// alone must fit the degree of a polynomial.
void askOriginZeros(MultibandState& state) {
    auto check = [](const std::int16_t& n) { return zeroCountProblem(n, maxPolynomialDegree); };
    askUntilValid<std::int16_t>(plainPrompt("No. de zeros de atenuaçäo na origem (0 ou mais)"), state.originZeros,
                                readInt, check);
    if (state.originZeros != 0) {
        state.originTransmissionZeros = 0;
        return;
    }
    askUntilValid<std::int16_t>(plainPrompt("No. de zeros de transmissäo na origem (0 ou mais)"),
                                state.originTransmissionZeros, readInt, check);
}

void askBandCount(MultibandState& state) {
    askUntilValid<std::int16_t>(plainPrompt("No. de bandas (2 ou mais)"), state.bandCount, readInt,
                                [](const std::int16_t& n) {
                                    return n >= 2 && n <= maxBands ? std::string()
                                                                   : std::string("O número de bandas deve ser de 2 a 10");
                                });
}

void askUpperEdge(MultibandState& state, int i) {
    Band& band = state.band(i);
    if (i == state.bandCount) {
        band.upperEdge = 4 * state.band(i - 1).upperEdge;
        return;
    }
    const Real lo = lowerEdge(state, i);
    askUntilValid<Real>(plainPrompt("Limite superior de freqüência"), band.upperEdge, readReal, [lo](const Real& edge) {
        return edge > lo ? std::string() : "O limite superior deve ser maior que " + formatCompact(lo);
    });
}

void askZeros(MultibandState& state, int i) {
    Band& band = state.band(i);
    const std::string prompt = std::string("No. de zeros de ") + (band.passBand ? "atenuaçäo" : "transmissäo") +
                               " fora de 0 ou infinito na banda (1 lado)";
    std::int16_t m = static_cast<std::int16_t>(band.factor.degree / 2);
    askUntilValid<std::int16_t>([&prompt] { plainOut << prompt; }, m, readInt,
                                [&state, &band, i](const std::int16_t& n) {
                                    std::string problem = zeroCountProblem(n, maxBandZeros);
                                    if (!problem.empty()) return problem;
                                    band.factor.degree = static_cast<std::int16_t>(2 * n);
                                    if (!degreesFit(state, i)) return std::string("Grau de X(w) + grau de Y(w) - 1 passaria de 40");
                                    return std::string();
                                });
}

/// The values of K(jw)/ε (passband) or ε·α²/K(jw) (stopband) at the band's
/// extrema; the first of a later band is tied to the last of the band before.
void askExtremumValues(MultibandState& state, int i) {
    Band& band = state.band(i);
    const int m = band.zeroCount();
    highlightOut << (band.passBand ? "Extremos de [K(jw)/e] na banda [" : "Extremos de [ea²/K(jw)] na banda [") << i
                 << "]:";
    highlightOut.endLine();
    int k0 = 1;
    if (i > 1) {
        const Band& previous = state.band(i - 1);
        band.extremumValue[1] = state.alpha * state.alpha / previous.extremumValue[previous.zeroCount() + 1];
        highlightOut << "Extremo [1] (limite inferior): [" << formatCompact(band.extremumValue[1]) << "]";
        highlightOut.endLine();
        k0 = 2;
    }
    for (int k = k0; k <= m + 1; ++k) {
        const bool upper = k == m + 1;
        auto prompt = [k, upper] {
            highlightOut << "Extremo [" << k << "] " << (upper ? "(limite superior, nao 0)" : "");
        };
        // The next band's first value is α² over the last one, and a stopband's
        // values are shown as α² over them: neither may be 0.
        const bool stopBand = !band.passBand;
        askUntilValid<Real>(prompt, band.extremumValue[k], readReal, [upper, stopBand](const Real& v) {
            if (v != 0) return std::string();
            if (upper) return std::string("O valor no limite superior näo pode ser 0");
            return stopBand ? std::string("Os extremos de uma banda de rejeiçäo näo podem ser 0") : std::string();
        });
    }
    for (int k = 1; k <= m + 1; ++k) band.extremumFreq[k] = 0;
}

void askBand(MultibandState& state, int i) {
    Band& band = state.band(i);
    highlightOut << "[Banda " << i << ":]";
    highlightOut.endLine();
    askUpperEdge(state, i);
    if (i > 1) band.passBand = !state.band(i - 1).passBand;
    plainOut << "Banda passante";
    askYesNo(band.passBand);
    askZeros(state, i);
    askExtremumValues(state, i);
}

void showInitialApproximation(const MultibandState& state) {
    highlightOut << "[Aproximacao inicial]:";
    highlightOut.endLine();
    plainOut << "[F](jw):";
    plainOut.endLine();
    listPolynomial(state.polyX);
    plainOut << "[P](jw):";
    plainOut.endLine();
    listPolynomial(state.polyY);
}

}  // namespace

bool degreesFit(const MultibandState& state, int throughBand) {
    int degreeX = state.originZeros;
    int degreeY = state.originTransmissionZeros;
    for (int i = 1; i <= throughBand; ++i) {
        const Band& b = state.band(i);
        (b.passBand ? degreeX : degreeY) += b.factor.degree;
    }
    return degreeX <= maxPolynomialDegree && degreeY <= maxPolynomialDegree &&
           degreeX + degreeY - 1 <= maxPolynomialDegree;
}

void askSpecification(MultibandState& state) {
    highlightOut << "[Otimizaçäo para aproximaçäo racional]:";
    highlightOut.endLine();
    askAttenuations(state);
    askOriginZeros(state);
    askBandCount(state);
    for (int i = 1; i <= state.bandCount; ++i) askBand(state, i);
}

bool reportZerosAtInfinity(const MultibandState& state) {
    const int difference = state.polyX.degree - state.polyY.degree;
    const bool lastIsPassBand = state.band(state.bandCount).passBand;
    bool start = true;
    if (difference > 0) {
        plainOut << "Existem " << difference << " zeros de transmissao no infinito.";
        plainOut.endLine();
        if (lastIsPassBand) {
            highlightOut << "[*] Esta faltando uma banda de rejeicao ao final.";
            highlightOut.endLine();
            start = false;
        }
    } else if (difference < 0) {
        plainOut << "Existem " << -difference << " zeros de atenuaçäo no infinito.";
        plainOut.endLine();
        if (!lastIsPassBand) {
            highlightOut << "[*] Esta faltando uma banda passante ao final.";
            highlightOut.endLine();
            start = false;
        }
    } else {
        plainOut << "Näo há zeros de transmissäo ou atenuaçäo no infinito.";
        plainOut.endLine();
        highlightOut << "[*] O programa näo resolve este caso, presentemente.";
        highlightOut.endLine();
    }
    return start;
}

void optimizationCommand(MultibandState& state) {
    askSpecification(state);
    initialBandFactors(state);
    showInitialApproximation(state);
    bool start = reportZerosAtInfinity(state);
    plainOut << "Iniciar otimizacao";
    askYesNo(start);
    if (!start) return;
    runOptimization(state);
}

}  // namespace multiband
