/*
 * Turns a table item and the denormalization settings into one DenormalizedCircuit, and holds the
 * texts that name its frequencies and response. denormalizedCircuit() first fixes the mapping in
 * rad/s, then builds the prototype ladder, transforms it, rounds it if asked, and maps the band
 * edges through the same mapping. Frequencies typed in hertz become rad/s in inRadians() and go
 * back to hertz only in frequencyText(), so everything between the two works in rad/s.
 */
#include "tabelor/shell/denormalized_circuit.h"

#include "tabelor/approx/certificate.h"
#include "tabelor/approx/stopband_edge.h"
#include "tabelor/shell/engineering_units.h"
#include "tabelor/synthesis/e_series.h"

#include <numbers>

namespace tabelor {

namespace {

constexpr Real twoPi = 2 * std::numbers::pi_v<Real>;

Real inRadians(Real f, bool hertz) { return hertz ? f * twoPi : f; }

}  // namespace

// Reads frequencyFactor only; the centre and width of the band responses are converted in
// settingsMapping().
Real frequencyScale(const DenormalizationSettings& settings) {
    if (!settings.denormalize) return 1;
    return inRadians(settings.frequencyFactor, settings.denormalizeInHertz);
}

FrequencyMapping settingsMapping(const DenormalizationSettings& s) {
    if (!s.denormalize) return {FilterResponse::lowpass, 1, 1};
    switch (s.response) {
        case FilterResponse::lowpass:
        case FilterResponse::highpass: return {s.response, frequencyScale(s), 1};
        case FilterResponse::bandpass:
        case FilterResponse::bandstop:
            // Both the centre and the width take the factor 2π, so their ratio is the same in
            // either unit.
            return {s.response, inRadians(s.centreFrequency, s.denormalizeInHertz),
                    inRadians(s.bandwidth, s.denormalizeInHertz)};
    }
    return {};
}

DenormalizedCircuit denormalizedCircuit(const TableItem& item, const Parameters& params,
                                        const DenormalizationSettings& s) {
    DenormalizedCircuit c;
    c.mapping = settingsMapping(s);
    c.hertz = s.denormalize && s.denormalizeInHertz;
    c.impedance = s.denormalize ? s.impedanceFactor : 1;
    c.seriesFirst = s.denormalize && s.seriesFirst;
    // A number that isESeries() does not accept becomes 0, which leaves rounded empty instead of
    // failing.
    c.eSeries = s.denormalize && isESeries(s.eSeries) ? s.eSeries : 0;
    const LadderCircuit pi = prototypeCircuit(item);
    // The dual is taken on the normalized ladder, before the transformation, so the mapping and
    // the impedance act on the form finally chosen.
    c.exact = transformedCircuit(c.seriesFirst ? seriesFirstDual(pi) : pi, c.mapping, c.impedance);
    if (c.eSeries != 0) c.rounded = roundedToESeries(c.exact, c.eSeries);
    const Real edge = networkPassbandEdge(item, params);
    c.passbandEdges = c.mapping.networkFrequencies(edge);
    c.stopbandEdge = stopbandEdge(item);
    // The stopband edge is a ratio to the passband edge, so it is multiplied by edge before
    // mapping: an edge of 0.9 with a ratio of 2 maps the prototype frequency 1.8.
    if (c.stopbandEdge) c.stopbandEdges = c.mapping.networkFrequencies(edge * *c.stopbandEdge);
    return c;
}

// The argument is in rad/s in both cases: 62831.853 gives "10 kHz" with hertz and "62.832 krad/s"
// without.
std::string frequencyText(Real radiansPerSecond, bool hertz) {
    return hertz ? engineeringText(radiansPerSecond / twoPi, "Hz") : engineeringText(radiansPerSecond, "rad/s");
}

std::string_view responseName(FilterResponse response) {
    switch (response) {
        case FilterResponse::lowpass: return "passa-baixas";
        case FilterResponse::highpass: return "passa-altas";
        case FilterResponse::bandpass: return "passa-faixa";
        case FilterResponse::bandstop: return "rejeita-faixa";
    }
    return {};
}

}  // namespace tabelor
