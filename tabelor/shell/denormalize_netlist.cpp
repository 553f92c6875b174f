// The ladder in SPICE form. Sections are counted from the generator: the odd
// ones are shunt branches (C, with L in series when present), the even ones
// series arms (L, with C in parallel when present). The source drives the
// ladder through Rg and Rl loads it at node "out".
//
// The source's amplitude is 2·sqrt(Rg/Rl) volts: a lossless ladder then
// delivers the available power Vs²/(4·Rg) as |V(out)| = 1 V, so vdb(out) reads
// directly as minus the attenuation of the filter.

#include "tabelor/shell/denormalize_netlist.h"

#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/textfile.h"

#include <cmath>
#include <numbers>
#include <string>

namespace tabelor {

namespace {

/// Sweep of the .ac line around the passband edge: two decades, fine enough
/// to resolve the narrow notches of a Cauer filter.
constexpr int pointsPerDecade = 200;
constexpr Real sweepSpan = 10;

std::string number(Real value) {
    std::string text = formatScientific(value);
    return text.front() == ' ' ? text.substr(1) : text;
}

/// The top nodes of the ladder: one more after every series arm; the last is "out".
class LadderNodes {
public:
    explicit LadderNodes(int order) : last_(order / 2) {}  // order div 2 series arms
    std::string current() const { return name(index_); }
    void advance() { ++index_; }

private:
    std::string name(int index) const { return index == last_ ? "out" : "n" + std::to_string(index + 1); }
    int last_;
    int index_ = 0;
};

struct Section {
    const LadderElement* c = nullptr;
    const LadderElement* l = nullptr;
};

}  // namespace

std::string spiceNetlist(const std::vector<LadderElement>& ladder, int order, Real frequencyScale) {
    Real rg = 0, rl = 0;
    std::vector<Section> sections(order + 1);
    for (const LadderElement& e : ladder) {
        if (e.kind == 'R') (e.load ? rl : rg) = e.value;
        else if (e.section >= 1 && e.section <= order) (e.kind == 'C' ? sections[e.section].c : sections[e.section].l) = &e;
    }
    std::string net = "* Ladder LC d. t. de ordem " + std::to_string(order) + "\n";
    net += "* V(out) = 1 V (0 dB) na transmissao maxima\n";  // ASCII: not every simulator reads UTF-8
    LadderNodes nodes(order);
    const Real amplitude = rg > 0 && rl > 0 ? 2 * std::sqrt(rg / rl) : 1;
    net += "VG gen 0 DC 0 AC " + number(amplitude) + "\n";
    net += "RG gen " + nodes.current() + " " + number(rg) + "\n";
    for (int s = 1; s <= order; ++s) {
        const Section& section = sections[s];
        const std::string index = std::to_string(s);
        if (s % 2 == 1) {  // shunt branch to ground
            const std::string top = nodes.current();
            if (section.l && section.c) {
                net += "L" + index + " " + top + " m" + index + " " + number(section.l->value) + "\n";
                net += "C" + index + " m" + index + " 0 " + number(section.c->value) + "\n";
            } else if (section.c) {
                net += "C" + index + " " + top + " 0 " + number(section.c->value) + "\n";
            } else if (section.l) {
                net += "L" + index + " " + top + " 0 " + number(section.l->value) + "\n";
            }
        } else {  // series arm to the next node
            const std::string from = nodes.current();
            nodes.advance();
            const std::string to = nodes.current();
            if (section.l) net += "L" + index + " " + from + " " + to + " " + number(section.l->value) + "\n";
            if (section.c) net += "C" + index + " " + from + " " + to + " " + number(section.c->value) + "\n";
            if (!section.l && !section.c) net += "V" + index + " " + from + " " + to + " 0\n";  // a failed arm: a short
        }
    }
    net += "RL " + nodes.current() + " 0 " + number(rl) + "\n";
    const Real edgeInHertz = frequencyScale / (2 * std::numbers::pi_v<Real>);
    net += ".ac dec " + std::to_string(pointsPerDecade) + " " + number(edgeInHertz / sweepSpan) + " " +
           number(edgeInHertz * sweepSpan) + "\n";
    net += ".end\n";
    return net;
}

bool writeSpiceNetlist(const std::string& path, const std::vector<LadderElement>& ladder, int order,
                       Real frequencyScale) {
    const std::string netlist = spiceNetlist(ladder, order, frequencyScale);
    return saveTextFile(path, [&](TextFileWriter& file) { file << netlist; });
}

}  // namespace tabelor
