#include "multiband/dialog.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/input_limits.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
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

std::string attenuationProblem(const Real& a) {
    return approx::attenuationProblem(a, approx::DecibelExponent::timesOneTenth);
}

void askAttenuations(MultibandState& state) {
    promptReal("Atenuaçäo mínima nas bandas de rejeiçäo", state.amin, attenuationProblem);
    promptReal("Atenuaçäo máxima nas bandas passantes", state.amax, [&state](const Real& amax) {
        const std::string problem = attenuationProblem(amax);
        return problem.empty() ? approx::attenuationLimitsProblem(state.amin, amax) : problem;
    });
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
    promptInt("No. de zeros de atenuaçäo na origem (0 ou mais)", state.originZeros, check);
    if (state.originZeros != 0) {
        // Clears a count left from an earlier specification, since the question that would replace
        // it is skipped.
        state.originTransmissionZeros = 0;
        return;
    }
    promptInt("No. de zeros de transmissäo na origem (0 ou mais)", state.originTransmissionZeros, check);
}

void askBandCount(MultibandState& state) {
    promptInt("No. de bandas (2 ou mais)", state.bandCount, [](const std::int16_t& n) {
        // At least two, because the last band takes its upper edge from the band before it.
        return n >= 2 && n <= maxBands ? std::string() : std::string("O número de bandas deve ser de 2 a 10");
    });
}

void askUpperEdge(MultibandState& state, int i) {
    Band& band = state.band(i);
    if (i == state.bandCount) {
        // Not asked for: with the edge before it at 1, the last band ends at 4. That edge must
        // already be entered.
        band.upperEdge = 4 * state.band(i - 1).upperEdge;
        return;
    }
    const Real lo = lowerEdge(state, i);
    // The band's zeros are spread below its edge and the last band ends at four
    // times the edge before it; the polynomials built from them reach the 80th
    // power of a frequency, which stays within the 80-bit range between 1E-60
    // and 1E+60 (a quarter of that for the edge the last band multiplies).
    const bool beforeLast = i == state.bandCount - 1;
    const Real highest = beforeLast ? approx::largestFrequency / 4 : approx::largestFrequency;
    promptReal("Limite superior de freqüência", band.upperEdge, [lo, highest](const Real& edge) {
        // The negated comparison refuses a NaN as well as an edge at or below the lower one.
        if (!(edge > lo)) return "O limite superior deve ser maior que " + formatCompact(lo);
        if (edge < approx::smallestFrequency) return "Limite de freqüência: mínimo " + formatCompact(approx::smallestFrequency);
        if (edge > highest) return "Limite de freqüência: máximo " + formatCompact(highest);
        return std::string();
    });
}

void askZeros(MultibandState& state, int i) {
    Band& band = state.band(i);
    const std::string prompt = std::string("No. de zeros de ") + (band.passBand ? "atenuaçäo" : "transmissäo") +
                               " fora de 0 ou infinito na banda (1 lado)";
    // A zero at w comes with one at -w, so the factor's degree is twice the count asked for. m is
    // a copy; the accepted count reaches the band through the check below.
    std::int16_t m = static_cast<std::int16_t>(band.factor.degree / 2);
    promptInt(prompt, m, [&state, &band, i](const std::int16_t& n) {
        std::string problem = zeroCountProblem(n, maxBandZeros);
        if (!problem.empty()) return problem;
        // Stored before the answer is accepted because degreesFit reads the degree from the state.
        // The range check comes first, so the degree is built from a valid count; a refused value
        // stays until the next answer overwrites it.
        band.factor.degree = static_cast<std::int16_t>(2 * n);
        if (!degreesFit(state, i)) return std::string("Grau de X(w) + grau de Y(w) - 1 passaria de 40");
        return std::string();
    });
}

/// The upper value v of a band before the last sets the next band's first,
/// α²/v: it must be a target too, so |v| is at least α²/10^2450 (1E-4950
/// made it infinite).
std::string tiedValueProblem(Real v, Real alpha) {
    const Real smallest = alpha * alpha / approx::largestTargetMagnitude;
    if (std::fabs(v) < smallest) return "Valor no limite superior: mínimo " + formatCompact(smallest) + " em módulo";
    return {};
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
        const bool tiedToNext = upper && i < state.bandCount;
        Real& value = band.extremumValue[k];
        const approx::Side side = stopBand ? approx::Side::y : approx::Side::x;
        askUntilAccepted(
            [&] {
                prompt();
                readReal(value);
            },
            [&, upper, stopBand, tiedToNext]() -> std::string {
                if (value == 0 && upper) return "O valor no limite superior näo pode ser 0";
                if (value == 0 && stopBand) return "Os extremos de uma banda de rejeiçäo näo podem ser 0";
                // A passband value is K(jw)/ε there, a stopband one ε·α²/K(jw).
                std::string problem = approx::extremumTargetProblem(side, value, state.epsilon, state.alpha);
                if (problem.empty() && tiedToNext) problem = tiedValueProblem(value, state.alpha);
                return problem;
            });
    }
    for (int k = 1; k <= m + 1; ++k) band.extremumFreq[k] = 0;
}

void askBand(MultibandState& state, int i) {
    Band& band = state.band(i);
    highlightOut << "[Banda " << i << ":]";
    highlightOut.endLine();
    askUpperEdge(state, i);
    // The kind is settled before the zeros and the values because both prompts and the target
    // checks depend on it; the number of zeros in turn sets how many values are asked for.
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

// With 1 transmission zero at the origin, a passband with 3 zeros and a stopband with 2, deg X = 6
// and deg Y = 1 + 4 = 5, and 6 + 5 - 1 = 10 fits. Degrees 22 and 20 each fit alone, but 22 + 20 -
// 1 = 41 does not.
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
    // Needs polyX and polyY already built. X of degree 6 over Y of degree 5 grows without bound,
    // which is one transmission zero at infinity and calls for a stopband at the end; a negative
    // difference calls for a passband.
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
    // The report's verdict goes in as the starting value, and the user's answer decides.
    askYesNo(start);
    if (!start) return;
    runOptimization(state);
}

}  // namespace multiband
