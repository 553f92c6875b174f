/*
 * Turns a lowpass prototype ladder into a network at real frequencies and impedance level z, and
 * converts frequencies between the two. transformedCircuit walks the prototype's sections and
 * hands each element to transformedElement, which picks the replacement from the mapping's
 * response. prototypeFrequency and networkFrequencies are inverses over the same mapping, the
 * latter returning both band edges for the band responses.
 */
#include "tabelor/synthesis/frequency_transformation.h"

#include <cmath>

namespace tabelor {

namespace {

/// The two positive roots of w² ∓ b·w − w0² = 0, ascending: the band edges
/// whose difference is b and whose geometric mean is w0. The lower one as
/// w0²/upper, which keeps its digits where b ≫ w0.
std::vector<Real> bandEdgesAround(Real w0, Real b) {
    // Both terms are positive, so nothing cancels. With w0 = 10 and b = 15, upper = 12.5 + 7.5 =
    // 20 and lower = 10·(10/20) = 5: 15 apart, product 100.
    const Real upper = std::hypot(b / 2, w0) + b / 2;
    return {w0 * (w0 / upper), upper};
}

CircuitElement inductor(Real henries) { return {'L', henries, {}}; }
CircuitElement capacitor(Real farads) { return {'C', farads, {}}; }

CircuitPart single(CircuitElement e) { return {PartForm::single, {std::move(e)}}; }
CircuitPart pair(PartForm form, CircuitElement first, CircuitElement second) {
    return {form, {std::move(first), std::move(second)}};
}

/// One element of the prototype, transformed.
CircuitPart transformedElement(const CircuitElement& e, const FrequencyMapping& m, Real z) {
    // Any kind other than 'L' is transformed as a capacitor.
    const bool isInductor = e.kind == 'L';
    const Real v = e.value, w = m.frequency, b = m.bandwidth;
    switch (m.response) {
        case FilterResponse::lowpass: return single(isInductor ? inductor(v * z / w) : capacitor(v / (z * w)));
        case FilterResponse::highpass: return single(isInductor ? capacitor(1 / (z * v * w)) : inductor(z / (v * w)));
        // In each band pair v, z and b cancel from L·C, leaving 1/w², so it resonates at the
        // centre.
        case FilterResponse::bandpass:
            if (isInductor) return pair(PartForm::seriesPair, inductor(v * z / b), capacitor(b / (z * v * w * w)));
            return pair(PartForm::parallelPair, capacitor(v / (z * b)), inductor(z * b / (v * w * w)));
        case FilterResponse::bandstop:
            if (isInductor) return pair(PartForm::parallelPair, inductor(z * v * b / (w * w)), capacitor(1 / (z * v * b)));
            return pair(PartForm::seriesPair, inductor(z / (v * b)), capacitor(v * b / (z * w * w)));
    }
    return {};
}

}  // namespace

Real FrequencyMapping::prototypeFrequency(Real w) const {
    switch (response) {
        case FilterResponse::lowpass: return w / frequency;
        case FilterResponse::highpass: return frequency / w;
        // The factored difference keeps its digits near the centre, where subtracting rounded
        // squares would lose them.
        case FilterResponse::bandpass: return std::fabs((w - frequency) * (w + frequency)) / (bandwidth * w);
        case FilterResponse::bandstop: return bandwidth * w / std::fabs((w - frequency) * (w + frequency));
    }
    return w;
}

std::vector<Real> FrequencyMapping::networkFrequencies(Real omega) const {
    switch (response) {
        case FilterResponse::lowpass: return {omega * frequency};
        case FilterResponse::highpass: return {frequency / omega};
        case FilterResponse::bandpass: return bandEdgesAround(frequency, bandwidth * omega);
        // Solving B·w/|w² − w0²| = Ω for w gives edges B/Ω apart: w0 = 10, B = 30, Ω = 2 yields 5
        // and 20.
        case FilterResponse::bandstop: return bandEdgesAround(frequency, bandwidth / omega);
    }
    return {};
}

LadderCircuit transformedCircuit(const LadderCircuit& prototype, const FrequencyMapping& mapping, Real z) {
    LadderCircuit network;
    network.rg = prototype.rg * z;
    network.rl = prototype.rl * z;
    for (const CircuitSection& section : prototype.sections) {
        CircuitSection t{section.number, section.position, {}};
        for (const CircuitPart& part : section.parts)
            for (const CircuitElement& e : part.elements) t.parts.push_back(transformedElement(e, mapping, z));
        network.sections.push_back(std::move(t));
    }
    // Naming comes last because a name's letter depends on what else its finished section holds.
    nameElements(network);
    return network;
}

}  // namespace tabelor
