#include "tabelor/approx/certificate.h"

#include "tabelor/approx/compute_table.h"
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/stopband_edge.h"
#include "testing/tabelor_computation.h"
#include "tabelor/synthesis/ladder_response.h"
#include "tabelor/synthesis/lattice_response.h"
#include "testing/tabelor_items.h"
#include "testing/real_near.h"

#include "common/numeric/precise_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tabelor {
namespace {

using testing::specifiedItem;

class CertificateTest : public testing::QuietComputation {
protected:
    Parameters params;

    void SetUp() override {
        QuietComputation::SetUp();
        params.realizeLattice = true;
    }

    TableItem computed(TableItem item) {
        computeItem(item, 1, params);
        EXPECT_FALSE(abortFlag);
        return item;
    }
};

struct Spec {
    int n, px, py;
    Real amax, amin;
};

// Computed items, each held by its zeros (a closed form, or a classical result
// polished): the ladder and the lattice, both analysed as circuits, agree with
// 10·log10(1 + |K|²) from X and Y to far below the 1E-9 dB the bundled example
// is held to, and the extrema found again meet their targets; from their zeros,
// and from their coefficients alike (as the certificate takes an item without
// a held design).
TEST_F(CertificateTest, ComputedItemsAgreeWithTheirCharacteristic) {
    const Spec specs[] = {
        {5, 5, 5, 1, 40},     // Butterworth
        {5, 1, 5, 1, 40},     // Chebyshev
        {5, 5, 1, 1, 40},     // inverse Chebyshev
        {7, 3, 3, 0.5L, 50},  // in between
        {7, 1, 1, 0.1L, 60},  // Cauer
        {6, 0, 2, 1, 40},     // even Cauer with two zeros at infinity
        {8, 2, 2, 0.5L, 50},  // even, zeros at the origin and at infinity
        {1, 1, 1, 1, 40},     // order 1: one arm of the lattice is open
    };
    for (const Spec& spec : specs) {
        SCOPED_TRACE("n " + std::to_string(spec.n) + " px " + std::to_string(spec.px) + " py " +
                     std::to_string(spec.py));
        const TableItem item = computed(specifiedItem(spec.n, spec.px, spec.py, spec.amax, spec.amin));
        ASSERT_TRUE(item.heldDesign);
        TableItem coefficients = item;
        coefficients.heldDesign.reset();
        for (const TableItem* held : {&item, static_cast<const TableItem*>(&coefficients)}) {
            const Certificate c = certifyItem(*held, params);
            EXPECT_EQ(c.fromZeros, held == &item);
            ASSERT_TRUE(c.ladderDeviationDb && c.latticeDeviationDb && c.maxTargetError && c.passbandEdge);
            EXPECT_LT(*c.ladderDeviationDb, 1e-11L);
            // The lattice is compared wherever its arms' balance keeps its loss to about 1E-11 dB.
            EXPECT_LT(*c.latticeDeviationDb, 1e-10L);
            EXPECT_LT(*c.maxTargetError, 1e-10L);
            EXPECT_FALSE(c.warns());
            EXPECT_GE(c.frequencies, certificateFrequencies);
            EXPECT_GT(*c.passbandEdge, 0);
            EXPECT_LT(*c.passbandEdge, 1);
        }
    }
}

// The passband edge found from X and Y is where 10·log10(1 + |K|²) = Amax.
TEST_F(CertificateTest, PassbandEdgeIsWhereTheLossIsAmax) {
    params.normalizeCutoff = false;
    const TableItem item = computed(specifiedItem(5, 1, 1, 1, 40));
    const Certificate c = certifyItem(item, params);
    ASSERT_TRUE(c.passbandEdge);
    EXPECT_REAL_NEAR(testing::characteristicAttenuation(item, *c.passbandEdge), 1, 1e-12);
    // Not normalized, the networks are in the frequency of X and Y: still certified.
    ASSERT_TRUE(c.maxDeviationDb);
    EXPECT_LT(*c.maxDeviationDb, 1e-11L);
}

// A broken network is caught: one element off by one part in 10⁵ moves the
// loss by far more than 1E-6 dB somewhere, and the certificate warns.
TEST_F(CertificateTest, APerturbedElementIsCaught) {
    const TableItem good = computed(specifiedItem(7, 1, 1, 0.1L, 60));
    ASSERT_FALSE(certifyItem(good, params).warns());

    TableItem ladder = good;
    ladder.ladderL[4] *= 1 + 1e-5L;  // the tank of the middle series arm
    const Certificate c = certifyItem(ladder, params);
    EXPECT_TRUE(c.warns());
    EXPECT_GT(*c.ladderDeviationDb, 1e-5L);
    EXPECT_LT(*c.latticeDeviationDb, 1e-10L);

    TableItem lattice = good;
    lattice.lattice[2].element[3].value *= 1 + 1e-5L;
    EXPECT_GT(*certifyItem(lattice, params).latticeDeviationDb, 1e-5L);
    EXPECT_TRUE(certifyItem(lattice, params).warns());
}

// A design held by its zeros is checked from them. At order 21 the expanded
// power-basis X and Y cannot carry the function: from them the same ladder
// seems off, from the zeros it is certified. A design that is not the item's
// (its expansions differ from polyX and polyY) is not used.
TEST_F(CertificateTest, HeldDesignsAreCheckedFromTheirZeros) {
    const TableItem item = computed(specifiedItem(21, 1, 1, 1, 60));
    ASSERT_TRUE(item.heldDesign);
    const Certificate c = certifyItem(item, params);
    EXPECT_TRUE(c.fromZeros);
    ASSERT_TRUE(c.maxDeviationDb && c.maxTargetError);
    EXPECT_LT(*c.ladderDeviationDb, 1e-9L);
    EXPECT_LT(*c.maxTargetError, 1e-9L);

    TableItem coefficients = item;
    coefficients.heldDesign.reset();
    const Certificate fromCoefficients = certifyItem(coefficients, params);
    EXPECT_FALSE(fromCoefficients.fromZeros);
    EXPECT_TRUE(fromCoefficients.warns());

    TableItem stale = item;
    stale.heldDesign->x.zeros.front().offset *= 1 + 1e-12L;
    EXPECT_FALSE(certifyItem(stale, params).fromZeros);
}

// The certificate's comparison on the 100-digit real: each network's 80-bit
// power ratio and K's 80-bit y, as the certificate takes them, compared wide.
namespace wide {

using P = numeric::PreciseReal;

P deviation(Real ratio, Real epsilon, Real y) {
    const P k = P(epsilon) * y, expected = 10 * log10(1 + k * k);
    const P network = 10 * log10(P(ratio)), difference = abs(network - expected);
    return network > 200 && expected > 200 ? P(difference / expected) : difference;
}

}  // namespace wide

/// Each network's largest deviation at the certificate's frequencies, its
/// 80-bit values compared on the wide real.
struct ComparedDeviations {
    wide::P ladderExact = 0, latticeExact = 0;
};

ComparedDeviations comparedDeviations(const TableItem& item, Real wp) {
    ComparedDeviations d;
    const ItemCharacteristic k(item);
    for (const Real w : comparisonFrequencies(k, 1, wp)) {
        const std::optional<Real> y = k.value(w * wp);
        if (!y) continue;
        const Real ladder = ladderPowerRatio(item, w);
        d.ladderExact = std::max(d.ladderExact, wide::deviation(ladder, item.epsilon, *y));
        const std::optional<Real> lattice = latticePowerRatio(item, w);
        if (!lattice) continue;
        d.latticeExact = std::max(d.latticeExact, wide::deviation(*lattice, item.epsilon, *y));
    }
    return d;
}

// Each network's deviation from K is taken as the ratio of the two, not as
// the difference of two losses: for the same 80-bit analysis of the network
// and of K it is within a few units of the 19th digit of the comparison made
// on the wide real, in dB and above 200 dB (relative) alike, where the
// difference of losses near 100 dB was off by up to 2.8E-17 dB (a figure of
// 2.8E-17 for a deviation of 6E-18).
TEST_F(CertificateTest, DeviationsAreTheExactComparisonOfTheAnalysedNetwork) {
    const Spec specs[] = {{5,5,5,1,40},{5,1,5,1,40},{5,5,1,1,40},{7,3,3,0.5L,50},{5,1,1,1,40},{7,1,1,0.1L,60}};
    for (const Spec& spec : specs) {
        SCOPED_TRACE("n " + std::to_string(spec.n) + " px " + std::to_string(spec.px));
        const TableItem item = computed(specifiedItem(spec.n, spec.px, spec.py, spec.amax, spec.amin));
        const Certificate c = certifyItem(item, params);
        ASSERT_TRUE(c.ladderDeviationDb && c.latticeDeviationDb && c.passbandEdge);
        const ComparedDeviations d = comparedDeviations(item, *c.passbandEdge);
        const auto error = [](Real figure, const wide::P& exact) { return static_cast<Real>(abs(figure - exact)); };
        // The roundings of ε·y and of its square: a few units of 1E-19 dB.
        const auto ulps = [](const wide::P& exact) { return 1e-18L + 1e-18L * static_cast<Real>(exact); };
        EXPECT_LE(error(*c.ladderDeviationDb, d.ladderExact), ulps(d.ladderExact));
        EXPECT_LE(error(*c.latticeDeviationDb, d.latticeExact), ulps(d.latticeExact));
    }
}

/// Each network's deviation as the certificate took it before: the difference
/// of the network's loss and K's, both in dB, at every frequency.
Real differenceOfLosses(const TableItem& item, Real wp) {
    const ItemCharacteristic k(item);
    Real largest = 0;
    for (const Real w : comparisonFrequencies(k, 1, wp)) {
        const std::optional<Real> y = k.value(w * wp);
        if (!y) continue;
        const Real expected = lossOfK(item.epsilon, *y);
        if (ladderRealized(item)) largest = std::max(largest, lossDeviation(ladderPowerRatio(item, w), expected));
        if (const std::optional<Real> lattice = latticePowerRatio(item, w))
            largest = std::max(largest, lossDeviation(*lattice, expected));
    }
    return largest;
}

/// The (n, px, py, Amax, Amin) of every filter of the 100-filter table whose
/// place is a multiple of every.
std::vector<Spec> hundredTableSample(int every) {
    std::ifstream file(FILTER_SOURCE_DIR "/bench/hundred_filters.txt");
    std::string line;
    std::getline(file, line);
    std::getline(file, line);
    std::vector<Spec> specs;
    for (int i = 0; std::getline(file, line); ++i) {
        Spec spec{};
        std::istringstream first(line);
        first >> spec.n >> spec.amax >> spec.px;
        std::getline(file, line);
        std::istringstream second(line);
        second >> spec.amin >> spec.py;
        if (i % every == 0) specs.push_back(spec);
    }
    return specs;
}

// Elements perturbed by 1E-11 to 1E-5 of their value: every perturbation the
// difference of losses caught, the ratio catches, with the same figure to the
// ratio's exactness (a fault just above 1E-6 dB where the lattice's arms
// nearly cancel stays caught). Here every twentieth filter of the 100-filter
// table; over all of it (13 038 perturbations, 7 013 caught) the same holds.
TEST_F(CertificateTest, RatioCatchesEveryPerturbationTheDifferenceOfLossesCaught) {
    const Real deltas[] = {1e-11L, 1e-9L, 1e-8L, 1e-7L, 1e-6L, 1e-5L};
    int caught = 0, cases = 0;
    for (const Spec& spec : hundredTableSample(20)) {
        SCOPED_TRACE("n " + std::to_string(spec.n) + " px " + std::to_string(spec.px) + " py " + std::to_string(spec.py));
        const TableItem good = computed(specifiedItem(spec.n, spec.px, spec.py, spec.amax, spec.amin));
        const Real wp = certifyItem(good, params).passbandEdge.value_or(1);
        std::vector<Real*> elements;
        TableItem item = good;
        for (int s = 1; s <= item.order; ++s) {
            for (Real* e : {&item.ladderC[s], &item.ladderL[s]}) {
                if (*e != 0) elements.push_back(e);
            }
        }
        for (LatticeRealization& arm : {std::ref(item.lattice[1]), std::ref(item.lattice[2])}) {
            for (int e = 1; e <= arm.count; ++e) {
                if (arm.element[e].value != 0) elements.push_back(&arm.element[e].value);
            }
        }
        for (Real* element : elements) {
            const Real original = *element;
            for (const Real delta : deltas) {
                *element = original * (1 + delta);
                const Real before = differenceOfLosses(item, wp);
                const Certificate c = certifyItem(item, params);
                ++cases;
                if (before > certificateWarningDb) {
                    ++caught;
                    EXPECT_TRUE(c.warns()) << "delta " << static_cast<double>(delta);
                }
                EXPECT_REAL_NEAR(*c.maxDeviationDb, before, 1e-16L + 1e-9L * before);
            }
            *element = original;
        }
    }
    EXPECT_GT(caught, cases / 4);
}

// The circuits for the bench are certified at the frequencies their mapping
// sends the prototype's to: a transformed ladder agrees with K there, one
// element off is caught, and its losses in each band are the filter's Amax and
// Amin until its values are rounded.
TEST_F(CertificateTest, TransformedCircuitsAreCheckedAtTheMappedFrequencies) {
    const TableItem item = computed(specifiedItem(5, 1, 1, 1, 40));
    const std::optional<Real> ws = stopbandEdge(item);
    ASSERT_TRUE(ws);
    const Real twoPi = 2 * testing::pi;
    const FrequencyMapping bandpass{FilterResponse::bandpass, twoPi * 10.7e6L, twoPi * 1e6L};
    for (const bool tee : {false, true}) {
        const LadderCircuit prototype = tee ? seriesFirstDual(prototypeCircuit(item)) : prototypeCircuit(item);
        LadderCircuit circuit = transformedCircuit(prototype, bandpass, 50);
        const CircuitCertificate c = certifyCircuit(item, params, circuit, bandpass);
        ASSERT_TRUE(c.maxDeviationDb);
        EXPECT_LT(*c.maxDeviationDb, 1e-10L);
        EXPECT_FALSE(c.warns());
        EXPECT_GE(c.frequencies, 2 * certificateFrequencies);  // both edges of every frequency
        const RoundedLosses exact = roundedCircuitLosses(item, params, circuit, bandpass, *ws);
        EXPECT_REAL_NEAR(exact.worstPassbandDb, 1, 1e-9);
        EXPECT_REAL_NEAR(exact.leastStopbandDb, 40, 1e-9);
        circuit.sections[1].parts[0].elements[0].value *= 1 + 1e-5L;
        EXPECT_TRUE(certifyCircuit(item, params, circuit, bandpass).warns());
    }
}

}  // namespace
}  // namespace tabelor
