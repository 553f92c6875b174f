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
#include "tabelor/model/state.h"
#include "tabelor/shell/denormalize_netlist.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace tabelor {

Real frequencyScale(const DenormalizationSettings& settings) {
    if (!settings.denormalize) return 1;
    if (settings.denormalizeInHertz) return settings.frequencyFactor * 2 * std::numbers::pi_v<Real>;
    return settings.frequencyFactor;
}

std::vector<LadderElement> scaledLadder(const TableItem& item, Real impedanceFactor, Real frequencyScale) {
    std::vector<LadderElement> ladder;
    ladder.push_back({'R', 0, false, item.rg * impedanceFactor});
    ladder.push_back({'R', 0, true, item.rl * impedanceFactor});
    for (int i = 1; i <= item.order; ++i) {
        if (item.ladderC[i] != 0) ladder.push_back({'C', i, false, item.ladderC[i] / impedanceFactor / frequencyScale});
        if (item.ladderL[i] != 0) ladder.push_back({'L', i, false, item.ladderL[i] * impedanceFactor / frequencyScale});
    }
    return ladder;
}

std::string elementScaleProblem(Real scale, int decimals) {
    FloatingPointTrapsSuspended quiet;  // a scale computed from extreme factors may be infinite or 0
    if (!(scale < largestListedScale)) return "Com estes fatores os elementos passariam de " + formatCompact(largestListedScale);
    if (!(scale >= std::pow(10.0L, -decimals)))
        return "Com estes fatores os elementos sairiam nulos com " + std::to_string(decimals) + " decimais";
    return {};
}

std::string denormalizationProblem(const TableItem& item, const DenormalizationSettings& settings, int decimals) {
    FloatingPointTrapsSuspended quiet;  // the Hz scale of a huge factor overflows
    const Real impedanceFactor = settings.impedanceFactor;
    const Real frequencyScale = tabelor::frequencyScale(settings);
    for (const Real scale : {impedanceFactor, impedanceFactor / frequencyScale, 1 / impedanceFactor / frequencyScale}) {
        std::string problem = elementScaleProblem(scale, decimals);
        if (!problem.empty()) return problem;
    }
    // Elements far from 1 may still leave the range where the scales do not.
    for (const LadderElement& e : scaledLadder(item, impedanceFactor, frequencyScale)) {
        if (!std::isfinite(e.value) || std::fabs(e.value) < LDBL_MIN) return "Com estes fatores um elemento sairia do alcance dos reais";
    }
    return {};
}

namespace {

/// Rg, Rl, C1, L2 ... as listed; upper-case terminations (RG, RL) in the file.
std::string elementName(const LadderElement& e, bool upperCase) {
    if (e.kind == 'R') return upperCase ? (e.load ? "RL" : "RG") : (e.load ? "Rl" : "Rg");
    return std::string(1, e.kind) + std::to_string(e.section);
}

std::string positiveFactorProblem(const Real& factor) {
    // A negative factor would list negative R, L and C; a zero one divides C by 0.
    return factor > 0 ? std::string() : std::string("Fator deve ser positivo");
}

void askFactors(const TableItem& item, DenormalizationSettings& s) {
    plainOut << "Desnormalizar";
    askYesNo(s.denormalize);
    if (!s.denormalize) {
        s.impedanceFactor = 1;  // also the default of the next dialog; the frequency factor stays
        return;
    }
    plainOut << "Desnormalizar para freqüências em Hz";
    askYesNo(s.denormalizeInHertz);
    // The two factors scale C together, so a pair that cannot be listed is asked again as a pair.
    const int decimals = toolboxSettings.realDecimals;
    askUntilAccepted(
        [&] {
            promptReal("Fator de desnormalizaçäo em impedância", s.impedanceFactor, [&](const Real& z) {
                const std::string sign = positiveFactorProblem(z);
                return sign.empty() ? elementScaleProblem(z, decimals) : sign;
            });
            promptReal("Fator de desnormalizaçäo em freqüência", s.frequencyFactor, positiveFactorProblem);
        },
        [&] { return denormalizationProblem(item, s, decimals); });
}

}  // namespace

void denormalizeLadder(const TableItem& item, const Parameters& params, DenormalizationSettings& s) {
    if (!params.realizeLadder) return;
    askFactors(item, s);
    const Real scale = frequencyScale(s);
    const std::vector<LadderElement> ladder = scaledLadder(item, s.impedanceFactor, scale);
    for (const LadderElement& e : ladder) {
        highlightOut << "[" << elementName(e, false) << "]: "
                     << formatFixed(e.value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
        highlightOut.endLine();
    }
    offerToSave([&](const std::string& name) {
        if (isNetlistName(name)) return writeSpiceNetlist(name, ladder, item.order, scale);
        return writeElementFile(name, ladder);
    });
}

bool writeElementFile(const std::string& path, const std::vector<LadderElement>& ladder) {
    return saveTextFile(path, [&](TextFileWriter& file) {
        for (const LadderElement& e : ladder) {
            file << elementName(e, true) << ' ';
            file.writeReal(e.value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
            file.endLine();
        }
    });
}

bool isNetlistName(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto endsWith = [&](std::string_view suffix) {
        return lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    return endsWith(".cir") || endsWith(".sp");
}

}  // namespace tabelor
