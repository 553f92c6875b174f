#include "tabelor/approx/certificate.h"

#include "tabelor/approx/compute_table.h"
#include "tabelor/approx/optimize_item.h"
#include "tabelor/approx/stopband_edge.h"
#include "testing/tabelor_computation.h"
#include "testing/tabelor_items.h"
#include "testing/real_near.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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

// Items the 80-bit arithmetic computes: the ladder and the lattice, both
// analysed as circuits, agree with 10·log10(1 + |K|²) from X and Y to far
// below the 1E-9 dB the bundled example is held to, and the extrema found
// again meet their targets.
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
        const Certificate c = certifyItem(item, params);
        EXPECT_FALSE(c.fromZeros);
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
TEST_F(CertificateTest, ProductFormDesignsAreCheckedFromTheirZeros) {
    TableItem item = computed(specifiedItem(21, 1, 1, 1, 60));
    approx::FactoredState design;
    // The product form is deterministic: the same iteration again gives the design computeItem held.
    optimizeItemFactored(item, params.optimizationTolerance, design);
    item.heldDesign = design;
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

// The circuits for the bench are certified at the frequencies their mapping
// sends the prototype's to: a transformed ladder agrees with K there, one
// element off is caught, and its losses in each band are the specification's
// until its values are rounded.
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
