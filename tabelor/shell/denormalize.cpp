/*
 * Turns a table item's normalized ladder into a circuit with the user's impedance, frequencies and
 * response, then lists it and offers to save it. The settings are asked first, and the factors are
 * asked again until both the element scales and the finished element values can be represented.
 * Only then is the circuit computed, once, so the listing and the saved file show the same values.
 * The problem functions share one convention: an empty string means acceptable, and other text is
 * the message for the user.
 */
#include "tabelor/shell/denormalize.h"

#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"
#include "common/numeric/floating_point_traps.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "tabelor/shell/denormalize_listing.h"
#include "tabelor/shell/denormalize_netlist.h"
#include "tabelor/synthesis/e_series.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <vector>

namespace tabelor {

std::string elementScaleProblem(Real scale, int decimals) {
    FloatingPointTrapsSuspended quiet;  // a scale computed from extreme factors may be infinite or 0
    // Both tests are written negated so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(scale < largestListedScale)) return "Com estes fatores os elementos passariam de " + formatCompact(largestListedScale);
    // The smallest scale allowed is one unit in the last decimal listed: with 5 decimals, 1E-5
    // passes and 9E-6 is refused.
    if (!(scale >= std::pow(10.0L, -decimals)))
        return "Com estes fatores os elementos sairiam nulos com " + std::to_string(decimals) + " decimais";
    return {};
}

namespace {

/// The scales the elements take from the impedance and the transformation.
std::vector<Real> elementScales(Real z, const FrequencyMapping& m) {
    const Real w = m.frequency, b = m.bandwidth;
    // Lowpass and highpass need three scales, for resistances, inductances and capacitances. With
    // z = 50 and w = 1000 they are 50, 0.05 and 2E-5.
    if (m.response == FilterResponse::lowpass || m.response == FilterResponse::highpass) return {z, z / w, 1 / z / w};
    // In the band responses each reactive element gains a partner that resonates with it at w,
    // which adds two scales: z/b times b/(z w²) is 1/w², and so is 1/(z b) times z b/w². With z =
    // 50, b = 10 and w = 100 the five are 50, 5, 0.002, 0.05 and 2E-5.
    return {z, z / b, 1 / z / b, z * b / w / w, b / z / w / w};
}

}  // namespace

std::string denormalizationProblem(const TableItem& item, const DenormalizationSettings& settings, int decimals) {
    FloatingPointTrapsSuspended quiet;  // the Hz scale of a huge factor overflows
    // When no denormalization is wanted the impedance factor is ignored and 1 is used, whatever
    // the settings still hold.
    const Real z = settings.denormalize ? settings.impedanceFactor : 1;
    const FrequencyMapping mapping = settingsMapping(settings);
    // The cheap test on the scales comes first, and the first problem found is the one told; the
    // circuit itself is built only when all the scales pass.
    for (const Real scale : elementScales(z, mapping)) {
        std::string problem = elementScaleProblem(scale, decimals);
        if (!problem.empty()) return problem;
    }
    // Elements far from 1 may still leave the range where the scales do not.
    return circuitRangeProblem(item, settings);
}

std::string circuitRangeProblem(const TableItem& item, const DenormalizationSettings& settings) {
    FloatingPointTrapsSuspended quiet;  // extreme factors overflow
    const Real z = settings.denormalize ? settings.impedanceFactor : 1;
    const FrequencyMapping mapping = settingsMapping(settings);
    const LadderCircuit pi = prototypeCircuit(item);
    // The dual is taken on the normalized prototype, before the frequency transformation and the
    // impedance are applied.
    const LadderCircuit circuit = transformedCircuit(settings.seriesFirst ? seriesFirstDual(pi) : pi, mapping, z);
    // The two terminations are tested along with the elements, since the impedance factor may push
    // them out of range too.
    std::vector<Real> values{circuit.rg, circuit.rl};
    for (const CircuitElement* e : circuitElements(circuit)) values.push_back(e->value);
    for (const Real v : values) {
        // Infinity and NaN fail the first test. The second refuses zero and the subnormal numbers
        // below LDBL_MIN, which have lost precision.
        if (!std::isfinite(v) || std::fabs(v) < LDBL_MIN) return "Com estes fatores um elemento sairia do alcance dos reais";
    }
    return {};
}

std::string eSeriesProblem(int series) {
    return series == 0 || isESeries(series) ? std::string() : std::string("Série deve ser 0, 12, 24, 48 ou 96");
}

namespace {

std::string positiveFactorProblem(const Real& factor) {
    // A negative factor would list negative R, L and C; a zero one divides C by 0.
    return factor > 0 ? std::string() : std::string("Fator deve ser positivo");
}

std::string responseProblem(const std::int16_t& response) {
    return response >= 1 && response <= 4 ? std::string() : std::string("Resposta deve ser 1, 2, 3 ou 4");
}

void askResponse(DenormalizationSettings& s) {
    // The prompt edits a 16-bit integer, so the enumeration is copied out and back.
    // responseProblem limits the answer to 1..4, and the enumerators must keep the numbers shown
    // in the prompt.
    std::int16_t response = static_cast<std::int16_t>(s.response);
    promptInt("Resposta (1 passa-baixas, 2 passa-altas, 3 passa-faixa, 4 rejeita-faixa)", response, responseProblem);
    s.response = static_cast<FilterResponse>(response);
}

/// The frequencies of the response: where w = 1 goes for the lowpass, the
/// cutoff of the highpass, the centre and the width of the bands.
void askFrequencies(DenormalizationSettings& s) {
    // Lowpass and highpass share frequencyFactor, so a value entered for one carries over to the
    // other; the two band responses use the centre and the width instead.
    switch (s.response) {
        case FilterResponse::lowpass:
            promptReal("Fator de desnormalizaçäo em freqüência", s.frequencyFactor, positiveFactorProblem);
            break;
        case FilterResponse::highpass:
            promptReal("Freqüência de corte (borda de Amax)", s.frequencyFactor, positiveFactorProblem);
            break;
        case FilterResponse::bandpass:
        case FilterResponse::bandstop:
            promptReal("Freqüência central (média geométrica das bordas)", s.centreFrequency, positiveFactorProblem);
            promptReal("Largura da faixa entre as bordas de Amax", s.bandwidth, positiveFactorProblem);
            break;
    }
}

void askSettings(const TableItem& item, DenormalizationSettings& s) {
    plainOut << "Desnormalizar";
    askYesNo(s.denormalize);
    if (!s.denormalize) {
        s.impedanceFactor = 1;  // also the default of the next dialog; the frequency factor stays
        return;
    }
    plainOut << "Desnormalizar para freqüências em Hz";
    askYesNo(s.denormalizeInHertz);
    askResponse(s);
    plainOut << "Forma T (primeiro elemento em série)";
    askYesNo(s.seriesFirst);
    // The impedance and the frequencies scale C together, so values that
    // cannot be listed are asked again together.
    const int decimals = toolboxSettings.realDecimals;
    askUntilAccepted(
        [&] {
            // The impedance is a scale by itself, so it is tested as soon as it is typed, before
            // the frequencies are asked. The sign goes first: a factor of -5 would otherwise be
            // reported as giving null elements.
            promptReal("Fator de desnormalizaçäo em impedância", s.impedanceFactor, [&](const Real& z) {
                const std::string sign = positiveFactorProblem(z);
                return sign.empty() ? elementScaleProblem(z, decimals) : sign;
            });
            askFrequencies(s);
        },
        [&] { return denormalizationProblem(item, s, decimals); });
    promptInt("Valores padräo da série E (0 nenhuma, 12, 24, 48 ou 96)", s.eSeries,
              [](const std::int16_t& n) { return eSeriesProblem(n); });
}

}  // namespace

void denormalizeLadder(const TableItem& item, const Parameters& params, DenormalizationSettings& s) {
    if (!params.realizeLadder) return;
    askSettings(item, s);
    const DenormalizedCircuit circuit = denormalizedCircuit(item, params, s);
    listDenormalizedCircuit(item, params, circuit, s.denormalize);
    offerToSave([&](const std::string& name) {
        // The name's ending chooses the format: .cir or .sp gives a SPICE netlist, any other name
        // the plain list of elements.
        if (isNetlistName(name)) return writeSpiceNetlist(name, circuit, item.order);
        return writeElementFile(name, circuit);
    });
}

bool writeElementFile(const std::string& path, const DenormalizedCircuit& circuit) {
    const auto value = [](TextFileWriter& file, Real v) {
        file.writeReal(v, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    };
    return saveTextFile(path, [&](TextFileWriter& file) {
        // The terminations come first and only with their exact values; the rounded column is for
        // the elements.
        for (const auto& [name, r] : {std::pair{"RG ", circuit.exact.rg}, std::pair{"RL ", circuit.exact.rl}}) {
            file << name;
            value(file, r);
            file.endLine();
        }
        const std::vector<const CircuitElement*> exact = circuitElements(circuit.exact);
        // The list stays empty when there is no rounded circuit, and the lines then have a single
        // value column.
        const std::vector<const CircuitElement*> rounded =
            circuit.rounded ? circuitElements(*circuit.rounded) : std::vector<const CircuitElement*>{};
        for (std::size_t i = 0; i < exact.size(); ++i) {
            file << exact[i]->name << ' ';
            value(file, exact[i]->value);
            if (!rounded.empty()) {
                file << ' ';
                // Exact and rounded elements are paired by position, so both circuits must give
                // the same elements in the same order.
                value(file, rounded[i]->value);
            }
            file.endLine();
        }
    });
}

bool isNetlistName(const std::string& path) {
    std::string lower = path;
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which accented letters may have as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto endsWith = [&](std::string_view suffix) {
        // The name must be longer than the ending, so ".cir" alone is not a netlist name while
        // "a.CIR" is. The same test keeps the subtraction of sizes from wrapping around for short
        // names.
        return lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".cir") || endsWith(".sp");
}

}  // namespace tabelor
