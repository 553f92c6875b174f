// The ladder in SPICE form. Sections are counted from the generator. A shunt
// branch goes from its top node to ground through its parts in series, a
// series arm to the next top node through its parts in parallel; a part of
// two elements in series has a node of its own between them. The source
// drives the ladder through Rg and Rl loads it at node "out".
//
// The source's amplitude is 2·sqrt(Rg/Rl) volts: a lossless ladder then
// delivers the available power Vs²/(4·Rg) as |V(out)| = 1 V, so vdb(out) reads
// directly as minus the attenuation of the filter.

#include "tabelor/shell/denormalize_netlist.h"

#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/textfile.h"
#include "tabelor/shell/engineering_units.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace tabelor {

namespace {

constexpr Real twoPi = 2 * std::numbers::pi_v<Real>;

/// Points of the .ac sweep: 200 a decade, or enough to put 400 in the
/// narrowest band (a bandpass's passband, a bandstop's stopband).
constexpr int pointsPerDecade = 200;
constexpr int pointsPerBand = 400;

std::string number(Real value) {
    std::string text = formatScientific(value);
    return text.front() == ' ' ? text.substr(1) : text;
}

/// The top nodes of the ladder: one more after every series arm; the last is "out".
class LadderNodes {
public:
    explicit LadderNodes(const LadderCircuit& circuit)
        : last_(static_cast<int>(std::count_if(circuit.sections.begin(), circuit.sections.end(), [](const auto& s) {
              return s.position == SectionPosition::seriesArm;
          }))) {}
    std::string current() const { return name(index_); }
    void advance() { ++index_; }

private:
    std::string name(int index) const { return index == last_ ? "out" : "n" + std::to_string(index + 1); }
    int last_;
    int index_ = 0;
};

class NetlistWriter {
public:
    NetlistWriter(const DenormalizedCircuit& c, std::string& net) : circuit_(c), net_(net) {}

    /// The section's parts: a series arm's all between its two top nodes, a
    /// shunt branch's one after the other from its top node (the last part
    /// next to it, so that a tank's L is named from the top as it always
    /// was) down to ground.
    void section(const CircuitSection& exact, const CircuitSection& shown, const std::string& top,
                 const std::string& next) {
        const int s = exact.number;
        if (exact.position == SectionPosition::seriesArm) {
            for (std::size_t p = exact.parts.size(); p-- > 0;) part(s, exact.parts[p], shown.parts[p], top, next);
            return;
        }
        std::string upper = top;
        for (std::size_t p = exact.parts.size(); p-- > 0;) {
            const std::string lower = p == 0 ? "0" : innerNode(s);
            part(s, exact.parts[p], shown.parts[p], upper, lower);
            upper = lower;
        }
    }

private:
    void part(int s, const CircuitPart& exact, const CircuitPart& shown, const std::string& a, const std::string& b) {
        if (exact.form == PartForm::seriesPair) {
            const std::string middle = innerNode(s);
            element(exact.elements[0], shown.elements[0], a, middle);
            element(exact.elements[1], shown.elements[1], middle, b);
            return;
        }
        for (std::size_t e = 0; e < exact.elements.size(); ++e) element(exact.elements[e], shown.elements[e], a, b);
    }

    void element(const CircuitElement& exact, const CircuitElement& shown, const std::string& a, const std::string& b) {
        if (circuit_.rounded) net_ += "* " + exact.name + " exato " + number(exact.value) + "\n";
        net_ += shown.name + " " + a + " " + b + " " + number(shown.value) + "\n";
    }

    /// m1, m1_2, m1_3 ... inside section s.
    std::string innerNode(int s) {
        const int k = ++inner_[s];
        return "m" + std::to_string(s) + (k == 1 ? "" : "_" + std::to_string(k));
    }

    const DenormalizedCircuit& circuit_;
    std::string& net_;
    std::map<int, int> inner_;
};

/// Where the .ac line sweeps, in Hz, and how finely.
struct Sweep {
    Real start, stop;
    int perDecade;
};

Sweep sweepOf(const DenormalizedCircuit& c) {
    std::vector<Real> edges = c.passbandEdges;
    edges.insert(edges.end(), c.stopbandEdges.begin(), c.stopbandEdges.end());
    for (Real& e : edges) e /= twoPi;
    std::sort(edges.begin(), edges.end());
    const Real lowest = edges.front(), highest = edges.back();
    const auto narrowest = [&](const std::vector<Real>& band) {
        return band.size() == 2 ? std::max(pointsPerDecade, static_cast<int>(std::ceil(pointsPerBand / std::log10(band[1] / band[0]))))
                                : pointsPerDecade;
    };
    switch (c.mapping.response) {
        case FilterResponse::lowpass: return {lowest / 10, std::max(lowest * 10, highest * 2), pointsPerDecade};
        case FilterResponse::highpass: return {std::min(highest / 10, lowest / 2), highest * 10, pointsPerDecade};
        case FilterResponse::bandpass: return {lowest / 2, highest * 2, narrowest(c.passbandEdges)};
        case FilterResponse::bandstop:
            return {lowest / 2, highest * 2, narrowest(c.stopbandEdges.empty() ? c.passbandEdges : c.stopbandEdges)};
    }
    return {lowest / 10, highest * 10, pointsPerDecade};
}

std::string edgesComment(const std::vector<Real>& edges) {
    std::string text;
    for (std::size_t i = 0; i < edges.size(); ++i) text += (i ? " e " : "") + engineeringAscii(edges[i] / twoPi, "Hz");
    return text;
}

std::string descriptionComment(const DenormalizedCircuit& c) {
    std::string text = "* " + std::string(responseName(c.mapping.response)) + ", forma " + (c.seriesFirst ? "T" : "pi");
    const FrequencyMapping& m = c.mapping;
    if (m.response == FilterResponse::bandpass || m.response == FilterResponse::bandstop)
        text += ", f0 " + engineeringAscii(m.frequency / twoPi, "Hz") + ", largura " + engineeringAscii(m.bandwidth / twoPi, "Hz");
    text += ", R " + engineeringAscii(c.impedance, "Ω") + "\n";
    text += "* Amax em " + edgesComment(c.passbandEdges);
    if (!c.stopbandEdges.empty()) text += "; Amin em " + edgesComment(c.stopbandEdges);
    text += "\n";
    if (c.rounded) text += "* L e C da serie E" + std::to_string(c.eSeries) + "; os exatos nos comentarios\n";
    return text;
}

}  // namespace

std::string spiceNetlist(const DenormalizedCircuit& c, int order) {
    const LadderCircuit& shown = c.rounded ? *c.rounded : c.exact;
    std::string net = "* Ladder LC d. t. de ordem " + std::to_string(order) + "\n";
    net += descriptionComment(c);
    net += "* V(out) = 1 V (0 dB) na transmissao maxima\n";  // ASCII: not every simulator reads UTF-8
    LadderNodes nodes(c.exact);
    const Real rg = c.exact.rg, rl = c.exact.rl;
    const Real amplitude = rg > 0 && rl > 0 ? 2 * std::sqrt(rg / rl) : 1;
    net += "VG gen 0 DC 0 AC " + number(amplitude) + "\n";
    net += "RG gen " + nodes.current() + " " + number(rg) + "\n";
    NetlistWriter writer(c, net);
    for (std::size_t s = 0; s < c.exact.sections.size(); ++s) {
        const CircuitSection& section = c.exact.sections[s];
        const std::string top = nodes.current();
        if (section.position == SectionPosition::seriesArm) nodes.advance();
        writer.section(section, shown.sections[s], top, nodes.current());
    }
    net += "RL " + nodes.current() + " 0 " + number(rl) + "\n";
    const Sweep sweep = sweepOf(c);
    net += ".ac dec " + std::to_string(sweep.perDecade) + " " + number(sweep.start) + " " + number(sweep.stop) + "\n";
    net += ".end\n";
    return net;
}

bool writeSpiceNetlist(const std::string& path, const DenormalizedCircuit& circuit, int order) {
    const std::string netlist = spiceNetlist(circuit, order);
    return saveTextFile(path, [&](TextFileWriter& file) { file << netlist; });
}

}  // namespace tabelor
