/*
 * Writes one filter's denormalized circuit as a JSON object, with frequencies converted from rad/s
 * to hertz. denormalizedJson() obtains the circuit from denormalizedCircuit(), lists its elements,
 * then has the exact ladder certified and, when there is a rounded ladder and a stopband edge,
 * computes the losses of the rounded one. Values that do not apply are written as null instead of
 * being left out, so a reader finds the same top-level keys for every response.
 */
#include "tabelor/shell/denormalized_circuit_json.h"

#include "tabelor/approx/certificate.h"
#include "tabelor/shell/denormalized_circuit.h"

#include <numbers>
#include <string>

namespace tabelor {

namespace {

constexpr Real twoPi = 2 * std::numbers::pi_v<Real>;

// These are fixed English keys for programs to read, separate from the Portuguese names
// responseName() gives to people.
std::string_view responseKey(FilterResponse r) {
    switch (r) {
        case FilterResponse::lowpass: return "lowpass";
        case FilterResponse::highpass: return "highpass";
        case FilterResponse::bandpass: return "bandpass";
        case FilterResponse::bandstop: return "bandstop";
    }
    return {};
}

std::string_view formKey(PartForm form) {
    switch (form) {
        case PartForm::single: return "single";
        case PartForm::seriesPair: return "series";
        case PartForm::parallelPair: return "parallel";
    }
    return {};
}

// Starts from an explicit array, so an empty vector, as for a filter without a stopband edge,
// gives an empty list.
JsonDocument hertzList(const std::vector<Real>& radiansPerSecond) {
    JsonDocument list = JsonDocument::array();
    for (const Real w : radiansPerSecond) list.push_back(w / twoPi);
    return list;
}

// Flattens sections, parts and elements into one list, in ladder order; each entry carries its
// section, position and part, so the nesting can be rebuilt. The rounded value is fetched with the
// same three indices, which requires the rounded ladder to have exactly the shape of the exact
// one.
JsonDocument elementsJson(const DenormalizedCircuit& c) {
    JsonDocument elements = JsonDocument::array();
    for (std::size_t s = 0; s < c.exact.sections.size(); ++s) {
        const CircuitSection& section = c.exact.sections[s];
        for (std::size_t p = 0; p < section.parts.size(); ++p) {
            const CircuitPart& part = section.parts[p];
            for (std::size_t k = 0; k < part.elements.size(); ++k) {
                const CircuitElement& e = part.elements[k];
                JsonDocument j;
                j["name"] = e.name;
                // kind is a single character, made into a one-letter string so that it is written
                // as text and not as a number.
                j["kind"] = std::string(1, e.kind);
                j["value"] = e.value;
                j["unit"] = e.kind == 'L' ? "H" : "F";
                j["section"] = section.number;
                j["position"] = section.position == SectionPosition::seriesArm ? "series" : "shunt";
                // Parts are counted from 1 within their section, while the section number is the
                // one the section itself carries, not the loop index.
                j["part"] = static_cast<int>(p + 1);
                j["partForm"] = formKey(part.form);
                j["rounded"] = c.rounded ? JsonDocument(c.rounded->sections[s].parts[p].elements[k].value)
                                         : JsonDocument(nullptr);
                elements.push_back(std::move(j));
            }
        }
    }
    return elements;
}

}  // namespace

// With denormalize false this still gives a full object: the pi lowpass at 1 Ω and 1 rad/s, whose
// frequencyHz is 1/2π, about 0.159.
JsonDocument denormalizedJson(const TableItem& item, const Parameters& params, const DenormalizationSettings& settings) {
    const DenormalizedCircuit c = denormalizedCircuit(item, params, settings);
    const bool band = c.mapping.response == FilterResponse::bandpass || c.mapping.response == FilterResponse::bandstop;
    JsonDocument j;
    j["response"] = responseKey(c.mapping.response);
    j["form"] = c.seriesFirst ? "tee" : "pi";
    j["impedance"] = c.impedance;
    // mapping.frequency is the lowpass or highpass frequency, or the centre of a band, so it goes
    // under one of two keys and the other is null.
    j["frequencyHz"] = band ? JsonDocument(nullptr) : JsonDocument(c.mapping.frequency / twoPi);
    j["centreFrequencyHz"] = band ? JsonDocument(c.mapping.frequency / twoPi) : JsonDocument(nullptr);
    j["bandwidthHz"] = band ? JsonDocument(c.mapping.bandwidth / twoPi) : JsonDocument(nullptr);
    j["passbandEdgesHz"] = hertzList(c.passbandEdges);
    j["stopbandEdgesHz"] = hertzList(c.stopbandEdges);
    j["rg"] = c.exact.rg;
    j["rl"] = c.exact.rl;
    j["eSeries"] = c.eSeries ? JsonDocument("E" + std::to_string(c.eSeries)) : JsonDocument(nullptr);
    j["elements"] = elementsJson(c);
    // The certificate is computed from the exact values even when rounding was asked for; what
    // rounding costs is told apart, in roundedLosses.
    const CircuitCertificate check = certifyCircuit(item, params, c.exact, c.mapping);
    JsonDocument certificate;
    certificate["maxDeviationDb"] = check.maxDeviationDb ? JsonDocument(*check.maxDeviationDb) : JsonDocument(nullptr);
    certificate["frequencies"] = check.frequencies;
    certificate["warning"] = check.warns();
    j["certificate"] = std::move(certificate);
    // Both conditions are needed: without a series there is no rounded ladder to evaluate, and
    // without a stopband edge there is nothing to dereference for the stopband loss.
    if (c.rounded && c.stopbandEdge) {
        const RoundedLosses losses = roundedCircuitLosses(item, params, *c.rounded, c.mapping, *c.stopbandEdge);
        JsonDocument rounded;
        rounded["worstPassbandDb"] = losses.worstPassbandDb;
        rounded["leastStopbandDb"] = losses.leastStopbandDb;
        j["roundedLosses"] = std::move(rounded);
    } else {
        j["roundedLosses"] = nullptr;
    }
    return j;
}

}  // namespace tabelor
