/*
 * Builds a section list from an item's element arrays, and a dual list from an existing one. Both
 * builders name the elements last, because a name depends on the final kind and on how many of
 * that kind its section holds. The remaining functions only read a network.
 */
#include "tabelor/synthesis/ladder_circuit.h"

#include <map>

namespace tabelor {

namespace {

CircuitPart singlePart(char kind, Real value) { return {PartForm::single, {CircuitElement{kind, value, {}}}}; }

char dualKind(char kind) { return kind == 'L' ? 'C' : 'L'; }

PartForm dualForm(PartForm form) {
    switch (form) {
        case PartForm::seriesPair: return PartForm::parallelPair;
        case PartForm::parallelPair: return PartForm::seriesPair;
        case PartForm::single: break;
    }
    return PartForm::single;
}

}  // namespace

LadderCircuit prototypeCircuit(const TableItem& item) {
    LadderCircuit network;
    network.rg = item.rg;
    network.rl = item.rl;
    for (int s = 1; s <= item.order; ++s) {
        CircuitSection section;
        section.number = s;
        section.position = s % 2 != 0 ? SectionPosition::shuntBranch : SectionPosition::seriesArm;
        // A zero value means the element is absent. A section with neither element is skipped but
        // its number is not reused: with section 3 empty, the list runs 1, 2, 4.
        if (item.ladderC[s] != 0) section.parts.push_back(singlePart('C', item.ladderC[s]));
        if (item.ladderL[s] != 0) section.parts.push_back(singlePart('L', item.ladderL[s]));
        if (!section.parts.empty()) network.sections.push_back(std::move(section));
    }
    nameElements(network);
    return network;
}

LadderCircuit seriesFirstDual(const LadderCircuit& network) {
    LadderCircuit dual;
    dual.rg = 1 / network.rg;
    dual.rl = 1 / network.rl;
    for (const CircuitSection& section : network.sections) {
        // The copy keeps number and values, so a shunt C of 2 becomes a series L of 2. The copied
        // names are stale until nameElements overwrites them.
        CircuitSection d = section;
        d.position = section.position == SectionPosition::seriesArm ? SectionPosition::shuntBranch
                                                                     : SectionPosition::seriesArm;
        for (CircuitPart& part : d.parts) {
            part.form = dualForm(part.form);
            for (CircuitElement& e : part.elements) e.kind = dualKind(e.kind);
        }
        dual.sections.push_back(std::move(d));
    }
    nameElements(dual);
    return dual;
}

void nameElements(LadderCircuit& network) {
    for (CircuitSection& section : network.sections) {
        // Counted over the whole section first, since even the first element's name depends on
        // later ones.
        std::map<char, int> count;
        for (const CircuitPart& part : section.parts)
            for (const CircuitElement& e : part.elements) ++count[e.kind];
        const std::string number = std::to_string(section.number);
        for (std::size_t p = 0; p < section.parts.size(); ++p) {
            for (CircuitElement& e : section.parts[p].elements) {
                e.name = std::string(1, e.kind) + number;
                // The letter follows the part's index: a single C, then an L and C pair, in
                // section 1 give C1a, L1, C1b.
                if (count[e.kind] > 1) e.name += static_cast<char>('a' + p);
            }
        }
    }
}

std::vector<const CircuitElement*> circuitElements(const LadderCircuit& network) {
    std::vector<const CircuitElement*> elements;
    // The pointers refer into the network's own vectors, so it must outlive them and its lists
    // must not change meanwhile.
    for (const CircuitSection& section : network.sections)
        for (const CircuitPart& part : section.parts)
            for (const CircuitElement& e : part.elements) elements.push_back(&e);
    return elements;
}

bool startsWithSeriesArm(const LadderCircuit& network) {
    // The empty test must come first: front() on an empty vector is undefined.
    return !network.sections.empty() && network.sections.front().position == SectionPosition::seriesArm;
}

}  // namespace tabelor
