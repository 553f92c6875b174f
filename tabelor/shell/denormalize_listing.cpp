/*
 * Prints a finished circuit to highlightOut and changes nothing in it. Without denormalization,
 * the terminations and elements go out as one flat list in fixed notation. Otherwise the output
 * follows the ladder from generator to load: heading and band edges, Rg, the sections with their
 * elements, Rl, then the checks. The values come from the exact circuit; the rounded one only adds
 * a second column and a final line of losses. sectionStructure builds its text from the parts and
 * can be called on its own.
 */
#include "tabelor/shell/denormalize_listing.h"

#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/utf8.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/certificate.h"
#include "tabelor/shell/certificate_listing.h"
#include "tabelor/shell/engineering_units.h"

#include <algorithm>
#include <vector>

namespace tabelor {

namespace {

/// Column of the standard value beside an element's exact one.
constexpr int exactValueWidth = 14;

// Square brackets in the text are marks for highlightOut, not output: the tests read "Rg: 50 Ω"
// where "[Rg]: 50 Ω" was sent.
void line(const std::string& text) {
    highlightOut << text;
    highlightOut.endLine();
}

// Any kind but 'L' counts as a capacitor, so resistances must not come through here; Rg and Rl are
// written with Ω directly.
std::string unitOf(char kind) { return kind == 'L' ? "H" : "F"; }

std::string decibelText(Real db) { return trimmedDecimal(db, 3); }

std::string partStructure(const CircuitPart& part, bool alone) {
    // Returns before elements[1] is touched, since the joined text below needs two elements.
    if (part.form == PartForm::single) return part.elements[0].name;
    const std::string joined =
        part.elements[0].name + (part.form == PartForm::seriesPair ? " + " : " // ") + part.elements[1].name;
    // Parentheses matter only beside other parts: a lone series pair reads "L1 + C1", but next to
    // a second part it becomes "(L1 + C1)".
    return alone ? joined : "(" + joined + ")";
}

void listNormalized(const LadderCircuit& c) {
    const auto entry = [](const std::string& name, Real value) {
        highlightOut << "[" << name << "]: " << formatFixed(value, toolboxSettings.realWidth, toolboxSettings.realDecimals);
        highlightOut.endLine();
    };
    entry("Rg", c.rg);
    entry("Rl", c.rl);
    for (const CircuitElement* e : circuitElements(c)) entry(e->name, e->value);
}

// Edges are held in rad/s; with hertz set, 2π·1000 is shown as "1 kHz". Two edges are joined by "
// e ", and an empty list gives an empty string.
std::string edgesText(const std::vector<Real>& edges, bool hertz) {
    std::string text;
    for (std::size_t i = 0; i < edges.size(); ++i) text += (i ? " e [" : "[") + frequencyText(edges[i], hertz) + "]";
    return text;
}

/// "[Passa-faixa] em [pi] (derivaçäo junto a Rg): f0 [10.7 MHz], largura [1 MHz], R [50 Ω]",
/// then where the loss is Amax and where it reaches Amin.
void listHeading(const DenormalizedCircuit& c) {
    std::string name(responseName(c.mapping.response));
    // ASCII arithmetic, so the name must start with an unaccented lowercase letter: 'p' (112) - 97
    // + 65 gives 'P' (80).
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::string heading = "[" + name + "] em " +
                          (c.seriesFirst ? "[T] (série junto a Rg)" : "[pi] (derivaçäo junto a Rg)") + ":";
    const FrequencyMapping& m = c.mapping;
    if (m.response == FilterResponse::bandpass || m.response == FilterResponse::bandstop)
        heading += " f0 [" + frequencyText(m.frequency, c.hertz) + "], largura [" + frequencyText(m.bandwidth, c.hertz) + "],";
    line(heading + " R [" + engineeringText(c.impedance, "Ω") + "]");
    std::string edges = "Amax em " + edgesText(c.passbandEdges, c.hertz);
    if (!c.stopbandEdges.empty()) edges += "; Amin em " + edgesText(c.stopbandEdges, c.hertz);
    line(edges + " (+ em série, // em paralelo)");
}

/// "   [ C2a]: 3.4549 nF", the name right-aligned in 4 as the lattices list
/// theirs, and with standard values "     E24: [3.6 nF]" beside it.
void listElement(const CircuitElement& exact, const CircuitElement* rounded, int series) {
    // Lengths are counted in characters, not bytes, and held at 0 or more, because a negative
    // count cast to size_t would become enormous.
    const std::string name(static_cast<std::size_t>(std::max(0, 4 - utf8::length(exact.name))), ' ');
    std::string value = engineeringText(exact.value, unitOf(exact.kind));
    highlightOut << "   [" << name << exact.name << "]: ";
    if (rounded) {
        // "3.4549 nF" has 9 characters and so gets 5 spaces; "µ" takes two bytes in UTF-8, and a
        // byte count would shift the column.
        value.append(static_cast<std::size_t>(std::max(0, exactValueWidth - utf8::length(value))), ' ');
        highlightOut << value << "E" << series << ": [" << engineeringText(rounded->value, unitOf(rounded->kind)) << "]";
    } else {
        highlightOut << value;
    }
    highlightOut.endLine();
}

void listSections(const DenormalizedCircuit& c) {
    for (std::size_t s = 0; s < c.exact.sections.size(); ++s) {
        const CircuitSection& section = c.exact.sections[s];
        const bool series = section.position == SectionPosition::seriesArm;
        line("Seçäo [" + std::to_string(section.number) + "] em " + (series ? "série" : "derivaçäo") + ": " +
             sectionStructure(section));
        // The same s, p and e index both circuits, so the rounded one must keep the exact one's
        // sections, parts and elements in the same order.
        for (std::size_t p = 0; p < section.parts.size(); ++p)
            for (std::size_t e = 0; e < section.parts[p].elements.size(); ++e)
                listElement(section.parts[p].elements[e],
                            c.rounded ? &c.rounded->sections[s].parts[p].elements[e] : nullptr, c.eSeries);
    }
}

void listCircuitCertificate(const TableItem& item, const Parameters& params, const DenormalizedCircuit& c) {
    const CircuitCertificate check = certifyCircuit(item, params, c.exact, c.mapping);
    if (check.maxDeviationDb) {
        line("Verificaçäo da rede desnormalizada: desvio máximo [" + certificateFigure(*check.maxDeviationDb) + "] dB");
    }
    // Tested apart from the figure above, so a warning appears even when there is no deviation to
    // print.
    if (check.warns()) line("[*] [Verificaçäo: a rede desnormalizada difere de K(jw) em mais de 1E-6 dB]");
    // The loss line needs both rounded values and a stopband edge, from which the least rejection
    // is measured.
    if (!c.rounded || !c.stopbandEdge) return;
    const RoundedLosses losses = roundedCircuitLosses(item, params, *c.rounded, c.mapping, *c.stopbandEdge);
    line("Com os valores E" + std::to_string(c.eSeries) + ": atenuaçäo máxima na banda passante [" +
         decibelText(losses.worstPassbandDb) + "] dB (Amax " + trimmedDecimal(item.amax, 10) +
         "), mínima na banda de rejeiçäo [" + decibelText(losses.leastStopbandDb) + "] dB (Amin " +
         trimmedDecimal(item.amin, 10) + ")");
}

}  // namespace

std::string sectionStructure(const CircuitSection& section) {
    const bool alone = section.parts.size() == 1;
    // Parts join the opposite way to the section's place: side by side across a series arm, one
    // after another down a shunt branch.
    const char* join = section.position == SectionPosition::seriesArm ? " // " : " + ";
    std::string text;
    for (std::size_t p = 0; p < section.parts.size(); ++p) text += (p ? join : "") + partStructure(section.parts[p], alone);
    return text;
}

void listDenormalizedCircuit(const TableItem& item, const Parameters& params, const DenormalizedCircuit& c,
                             bool denormalized) {
    // The rounded values, mapping and edges are ignored on this path, and no certificate is
    // computed.
    if (!denormalized) {
        listNormalized(c.exact);
        return;
    }
    listHeading(c);
    line("[Rg]: " + engineeringText(c.exact.rg, "Ω"));
    listSections(c);
    line("[Rl]: " + engineeringText(c.exact.rl, "Ω"));
    listCircuitCertificate(item, params, c);
}

}  // namespace tabelor
