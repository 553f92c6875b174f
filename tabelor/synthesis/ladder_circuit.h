#pragma once
// A doubly terminated LC ladder as a circuit: its sections from the generator
// to the load, each in a series arm or a shunt branch, each made of parts.
//
// A series arm's parts are in parallel between two top nodes (its impedance
// is 1/Σ 1/Zpart); a shunt branch's parts are in series from its top node to
// ground (its admittance is 1/Σ Zpart). A part is one inductor or capacitor,
// or two of them in series or in parallel (the resonators a bandpass or
// bandstop transformation makes of one element). The item's ladder is the pi
// form: every odd section a shunt branch, every even one a series arm, a
// series arm's L and C in parallel (a tank), a shunt branch's in series.

#include "common/numeric/real.h"
#include "tabelor/model/table.h"

#include <string>
#include <vector>

namespace tabelor {

struct CircuitElement {
    char kind = 'C';   ///< 'L' or 'C'
    Real value = 0;    ///< henries or farads (normalized: the prototype's units)
    std::string name;  ///< "C1", "L2"; "L2a", "C2b" where a section holds two of a kind
};

enum class PartForm { single, seriesPair, parallelPair };

struct CircuitPart {
    PartForm form = PartForm::single;
    std::vector<CircuitElement> elements;  ///< one (single) or two
};

enum class SectionPosition { seriesArm, shuntBranch };

struct CircuitSection {
    int number = 0;  ///< 1 next to Rg
    SectionPosition position = SectionPosition::shuntBranch;
    std::vector<CircuitPart> parts;
};

struct LadderCircuit {
    Real rg = 0, rl = 0;
    std::vector<CircuitSection> sections;  ///< in order from the generator
};

/// The item's realized ladder (pi form), each of its L and C a single part,
/// C before L as the listings have always named them; sections without an
/// element (a failed realization) are left out.
LadderCircuit prototypeCircuit(const TableItem& item);

/// The series-first (tee) dual: every series arm a shunt branch and back, L
/// and C exchanged with the same values, parts in series put in parallel and
/// back, the terminations inverted (1/rg, 1/rl: a ladder normalized to 1 Ω).
/// Its chain matrix [d c; b a] gives the same power ratio between them.
LadderCircuit seriesFirstDual(const LadderCircuit& network);

/// Names every element by its kind and section, with the letter of its part
/// (a, b, ...) where a section holds more than one element of a kind.
void nameElements(LadderCircuit& network);

/// Every element, in the order of the sections and their parts.
std::vector<const CircuitElement*> circuitElements(const LadderCircuit& network);

/// Whether the first section is a series arm.
bool startsWithSeriesArm(const LadderCircuit& network);

}  // namespace tabelor
