#include "tabelor/synthesis/frequency_transformation.h"

#include "tabelor/approx/compute_table.h"
#include "tabelor/synthesis/ladder_circuit.h"
#include "tabelor/synthesis/circuit_response.h"
#include "testing/tabelor_computation.h"
#include "testing/tabelor_items.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace tabelor {
namespace {

constexpr Real twoPi = 2 * testing::pi;

struct Design {
    const char* name;
    int n, px, py;
    Real amax, amin;
};

// A Cauer, a Chebyshev and an even-order design with unequal terminations.
constexpr Design designs[] = {
    {"Cauer 5", 5, 1, 1, 1, 40},
    {"Chebyshev 5", 5, 1, 5, 0.5L, 40},
    {"Cauer 6, px 0, py 2", 6, 0, 2, 0.5L, 60},
};

struct Response {
    const char* name;
    FrequencyMapping mapping;  // rad/s
    Real low, high;            // the frequencies compared, rad/s
};

const Response responses[] = {
    {"lowpass 1 kHz", {FilterResponse::lowpass, twoPi * 1e3L, 0}, twoPi * 10, twoPi * 1e5L},
    {"highpass 1 kHz", {FilterResponse::highpass, twoPi * 1e3L, 0}, twoPi * 10, twoPi * 1e5L},
    {"bandpass 10.7 MHz, 1 MHz", {FilterResponse::bandpass, twoPi * 10.7e6L, twoPi * 1e6L}, twoPi * 5e6L,
     twoPi * 20e6L},
    {"bandstop 1 kHz, 200 Hz", {FilterResponse::bandstop, twoPi * 1e3L, twoPi * 200}, twoPi * 100, twoPi * 1e4L},
};

/// The prototype's frequency at w, from the substitutions themselves.
Real prototypeOmega(const FrequencyMapping& m, Real w) {
    const Real w0 = m.frequency, b = m.bandwidth;
    switch (m.response) {
        case FilterResponse::lowpass: return w / w0;
        case FilterResponse::highpass: return w0 / w;
        case FilterResponse::bandpass: return std::fabs(w * w - w0 * w0) / (b * w);
        case FilterResponse::bandstop: return b * w / std::fabs(w * w - w0 * w0);
    }
    return 0;
}

/// Losses are compared up to this: deeper, next to a band's centre or an
/// arm's resonance, they are set by the last digits of w − w0.
constexpr Real deepestComparedDb = 200;

void expectSameLoss(Real network, Real prototype, const std::string& where) {
    if (prototype > deepestComparedDb) return;
    EXPECT_REAL_NEAR(network, prototype, 1e-9) << where;
}

class FrequencyTransformation : public testing::QuietComputation {
protected:
    TableItem computed(const Design& d) {
        TableItem item = testing::specifiedItem(d.n, d.px, d.py, d.amax, d.amin);
        computeItem(item, 1, Parameters{});
        EXPECT_FALSE(abortFlag) << d.name;
        return item;
    }
};

// Each transformed ladder, pi and tee, analysed as a circuit, loses at w what
// the prototype's ladder loses at the frequency its substitution maps w to.
TEST_F(FrequencyTransformation, EveryResponseAndFormAnswersAsThePrototypeAtTheMappedFrequency) {
    for (const Design& d : designs) {
        const TableItem item = computed(d);
        const LadderCircuit pi = prototypeCircuit(item);
        for (const bool tee : {false, true}) {
            const LadderCircuit form = tee ? seriesFirstDual(pi) : pi;
            for (const Response& r : responses) {
                const LadderCircuit network = transformedCircuit(form, r.mapping, 50);
                const std::string where = std::string(d.name) + (tee ? ", tee, " : ", pi, ") + r.name;
                EXPECT_EQ(startsWithSeriesArm(network), tee) << where;
                for (int i = 0; i <= 400; ++i) {
                    const Real w = r.low * std::pow(r.high / r.low, Real(i) / 400);
                    const Real loss = 10 * std::log10(circuitPowerRatio(network, w));
                    const Real omega = prototypeOmega(r.mapping, w);
                    expectSameLoss(loss, testing::ladderAttenuation(item, omega), where + ", f " + std::to_string(double(w / twoPi)));
                }
            }
        }
    }
}

// The elements a bandpass or bandstop makes are resonators at w0, each in
// the place of the element it came from; the terminations are z·rg and z·rl.
TEST_F(FrequencyTransformation, BandsMakeResonatorsAtTheCentreInTheElementsPlaces) {
    const TableItem item = computed(designs[0]);  // C1, C2 // L2, C3, C4 // L4, C5
    const LadderCircuit pi = prototypeCircuit(item);
    for (const FilterResponse response : {FilterResponse::bandpass, FilterResponse::bandstop}) {
        const FrequencyMapping m{response, twoPi * 10.7e6L, twoPi * 1e6L};
        const LadderCircuit network = transformedCircuit(pi, m, 50);
        EXPECT_EQ(network.rg, 50 * item.rg);
        EXPECT_EQ(network.rl, 50 * item.rl);
        ASSERT_EQ(network.sections.size(), 5u);
        for (const CircuitSection& section : network.sections) {
            const bool shunt = section.number % 2 != 0;
            EXPECT_EQ(section.position, shunt ? SectionPosition::shuntBranch : SectionPosition::seriesArm);
            ASSERT_EQ(section.parts.size(), shunt ? 1u : 2u) << section.number;
            for (const CircuitPart& part : section.parts) {
                ASSERT_EQ(part.elements.size(), 2u);
                const Real l = part.elements[0].kind == 'L' ? part.elements[0].value : part.elements[1].value;
                const Real c = part.elements[0].kind == 'C' ? part.elements[0].value : part.elements[1].value;
                EXPECT_REAL_NEAR(l * c * m.frequency * m.frequency, 1, 1e-15) << section.number;
            }
        }
        // A bandpass makes a shunt C a parallel tank; a bandstop makes it a series resonator.
        const PartForm shuntC = network.sections[0].parts[0].form;
        EXPECT_EQ(shuntC, response == FilterResponse::bandpass ? PartForm::parallelPair : PartForm::seriesPair);
    }
}

// Names say kind and section, with the part's letter where a section has two of a kind.
TEST_F(FrequencyTransformation, ElementsAreNamedBySectionAndPart) {
    const LadderCircuit pi = prototypeCircuit(computed(designs[0]));
    std::vector<std::string> names;
    for (const CircuitElement* e : circuitElements(pi)) names.push_back(e->name);
    EXPECT_EQ(names, (std::vector<std::string>{"C1", "C2", "L2", "C3", "C4", "L4", "C5"}));
    names.clear();
    const LadderCircuit bandpass = transformedCircuit(pi, {FilterResponse::bandpass, 10, 1}, 1);
    for (const CircuitElement* e : circuitElements(bandpass)) names.push_back(e->name);
    EXPECT_EQ(names, (std::vector<std::string>{"C1", "L1", "C2a", "L2a", "L2b", "C2b", "C3", "L3", "C4a", "L4a",
                                               "L4b", "C4b", "C5", "L5"}));
    names.clear();
    const LadderCircuit tee = seriesFirstDual(pi);
    for (const CircuitElement* e : circuitElements(tee)) names.push_back(e->name);
    EXPECT_EQ(names, (std::vector<std::string>{"L1", "L2", "C2", "L3", "L4", "C4", "L5"}));
}

// The mapping back: the network frequencies of Ω are where the network answers as at Ω.
TEST(FrequencyMapping, NetworkFrequenciesMapBackToTheirPrototypeFrequency) {
    for (const Response& r : responses) {
        for (const Real omega : {1e-3L, 0.5L, 1.0L, 1.5L, 40.0L, 1e3L}) {
            const std::vector<Real> ws = r.mapping.networkFrequencies(omega);
            ASSERT_EQ(ws.size(), r.mapping.response == FilterResponse::lowpass ||
                                         r.mapping.response == FilterResponse::highpass
                                     ? 1u
                                     : 2u);
            for (const Real w : ws) {
                EXPECT_REAL_NEAR(r.mapping.prototypeFrequency(w) / omega, 1, 1e-13) << r.name;
                EXPECT_REAL_NEAR(prototypeOmega(r.mapping, w) / omega, 1, 1e-12) << r.name;
            }
            // The band edges of Ω lie B·Ω apart (bandpass), B/Ω apart (bandstop), around w0.
            if (ws.size() == 2) {
                const Real width = r.mapping.response == FilterResponse::bandpass ? r.mapping.bandwidth * omega
                                                                                 : r.mapping.bandwidth / omega;
                EXPECT_REAL_NEAR((ws[1] - ws[0]) / width, 1, 1e-13) << r.name;
                EXPECT_REAL_NEAR(ws[0] * ws[1] / (r.mapping.frequency * r.mapping.frequency), 1,
                            1e-15);
            }
        }
    }
}

}  // namespace
}  // namespace tabelor
