/*
 * Reduces each section to a single impedance or admittance at s = jw and multiplies it into one
 * chain matrix, from which the power ratio between the terminations is taken. Sections are
 * appended in stored order, which matters because matrix products do not commute.
 */
#include "tabelor/synthesis/circuit_response.h"

#include "common/numeric/floating_point_traps.h"
#include "tabelor/synthesis/chain_matrix.h"

namespace tabelor {

namespace {

// A kind other than 'L' is taken as a capacitor.
Complex elementImpedance(const CircuitElement& e, Complex s) {
    return e.kind == 'L' ? s * e.value : Real(1) / (s * e.value);
}

Complex partImpedance(const CircuitPart& part, Complex s) {
    if (part.form == PartForm::parallelPair) {
        Complex admittance = 0;
        for (const CircuitElement& e : part.elements) admittance += Real(1) / elementImpedance(e, s);
        return Real(1) / admittance;
    }
    Complex impedance = 0;
    for (const CircuitElement& e : part.elements) impedance += elementImpedance(e, s);
    return impedance;
}

}  // namespace

Real circuitPowerRatio(const LadderCircuit& network, Real w) {
    // A resonance hit exactly divides by zero; the ratio then says so itself.
    FloatingPointTrapsSuspended quiet;
    const Complex s(0, w);
    // Starts as the identity, so a network without sections gives the terminations alone: rg = rl
    // = 1 yields (1 + 1)²/4 = 1.
    ChainMatrix m;
    for (const CircuitSection& section : network.sections) {
        if (section.position == SectionPosition::seriesArm) {
            Complex admittance = 0;  // the parts in parallel
            for (const CircuitPart& part : section.parts) admittance += Real(1) / partImpedance(part, s);
            m.appendSeries(Real(1) / admittance);
        } else {
            Complex impedance = 0;  // the parts in series
            for (const CircuitPart& part : section.parts) impedance += partImpedance(part, s);
            m.appendShunt(Real(1) / impedance);
        }
    }
    return terminatedPowerRatio(m, network.rg, network.rl);
}

}  // namespace tabelor
