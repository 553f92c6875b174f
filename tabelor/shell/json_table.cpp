/*
 * Turns a table into a JSON document and writes it beside its specification file. tableJson walks
 * the filters from 1 and has filterJson build an object for each from the helpers for roots,
 * ladder, lattices, certificate and status. One flag, the state's tableComputed, decides for all
 * filters whether results or nulls are written. Certificates the caller already has are used as
 * they are; a filter without one is certified on the spot. writeJsonTable writes the file first
 * and then gives the certificate warnings.
 */
#include "tabelor/shell/json_table.h"

#include "common/poly/polynomial_json.h"
#include "common/poly/toolbox.h"
#include "tabelor/approx/certificate.h"
#include "tabelor/approx/stopband_edge.h"
#include "tabelor/shell/denormalized_circuit_json.h"
#include "tabelor/shell/certificate_listing.h"
#include "tabelor/shell/configuration.h"
#include "tabelor/shell/lattice_listing.h"

#include <cmath>
#include <filesystem>

namespace tabelor {

namespace {

// A missing value is written as an explicit null, so its key is still present in the object.
JsonDocument optionalReal(const std::optional<Real>& x) { return x ? JsonDocument(*x) : JsonDocument(nullptr); }

JsonDocument realList(const std::array<Real, 21>& values, int count) {
    JsonDocument list = JsonDocument::array();
    // Values count from 1 and element 0 is not written; the array has room for a count of up to
    // 20. A count of 0 gives an empty list.
    for (int i = 1; i <= count; ++i) list.push_back(values[i]);
    return list;
}

/// Roots [1..n] with their Q; a root on the imaginary axis (|re| not above the
/// magnitude tolerance) has an infinite Q, written null.
JsonDocument rootsJson(int n, const std::array<Real, 41>& re, const std::array<Real, 41>& im) {
    JsonDocument list = JsonDocument::array();
    for (int i = 1; i <= n; ++i) {
        JsonDocument root;
        root["re"] = re[i];
        root["im"] = im[i];
        const Real w0 = std::hypot(re[i], im[i]);
        // Q is w0 / (2·|re|) for a root left of the axis: re = −0.5, im = 0.866 gives w0 = 1 and Q
        // = 1, and a real root at −1 gives 0.5. A root right of the axis gets a negative Q.
        root["q"] = std::fabs(re[i]) > toolboxSettings.magnitudeTolerance ? JsonDocument(-w0 / (2 * re[i]))
                                                                          : JsonDocument(nullptr);
        list.push_back(std::move(root));
    }
    return list;
}

JsonDocument ladderElement(const char* kind, Real value, int section) {
    JsonDocument e;
    e["kind"] = kind;
    e["value"] = value;
    // Position follows from the section's parity alone: section 3 is a shunt, section 4 a series
    // arm.
    e["position"] = section % 2 != 0 ? "shunt" : "series";
    e["section"] = section;
    return e;
}

/// Sections from the generator: odd ones shunt branches (C, with L in series
/// when there is one), even ones series arms (L, with C in parallel).
JsonDocument ladderJson(const TableItem& item) {
    JsonDocument elements = JsonDocument::array();
    for (int s = 1; s <= item.order; ++s) {
        const bool shunt = s % 2 != 0;
        // The branch's main element comes first and its resonating partner second, so the list
        // runs from the generator on. With order 3 and a tank in section 2 it reads C1, L2, C2,
        // C3, where L2 and C2 share section 2 and thereby show that they belong together.
        const Real first = shunt ? item.ladderC[s] : item.ladderL[s];
        const Real second = shunt ? item.ladderL[s] : item.ladderC[s];
        // A value of 0 means the section has no such element. The test is for 0 and not for a
        // positive value, so negative elements are listed too.
        if (first != 0) elements.push_back(ladderElement(shunt ? "C" : "L", first, s));
        if (second != 0) elements.push_back(ladderElement(shunt ? "L" : "C", second, s));
    }
    JsonDocument ladder;
    ladder["rg"] = item.rg;
    ladder["rl"] = item.rl;
    ladder["elements"] = std::move(elements);
    return ladder;
}

JsonDocument latticeJson(const std::string& realization, const LatticeRealization& r) {
    JsonDocument elements = JsonDocument::array();
    // Elements count from 1; a realization with a count of 0 still gives an object, with an empty
    // list.
    for (int k = 1; k <= r.count; ++k) {
        JsonDocument e;
        e["name"] = r.element[k].name;
        e["value"] = r.element[k].value;
        e["imagValue"] = r.element[k].imagValue;
        elements.push_back(std::move(e));
    }
    JsonDocument lattice;
    lattice["realization"] = realization;
    lattice["elements"] = std::move(elements);
    return lattice;
}

JsonDocument latticesJson(const TableItem& item, const Parameters& params) {
    JsonDocument list = JsonDocument::array();
    const bool any = params.realizeLattice || params.realizeCoupledLattice || params.realizeUncoupledLattice;
    // The first arm's count stands for all the realizations: when it is 0, or no lattice option is
    // on, the list is empty.
    if (!any || item.lattice[1].count == 0) return list;
    const LatticeBasis basis = latticeBasis(params.latticeByImpedance);
    // Entries 1 and 2 are the two arms, named after the basis chosen in the parameters; 3 and 4
    // are the unbalanced forms. All four are listed whichever of the options is on.
    list.push_back(latticeJson(latticeArmName(false, basis), item.lattice[1]));
    list.push_back(latticeJson(latticeArmName(true, basis), item.lattice[2]));
    list.push_back(latticeJson("coupled", item.lattice[3]));
    list.push_back(latticeJson("uncoupled", item.lattice[4]));
    return list;
}

JsonDocument certificateJson(const Certificate& c) {
    JsonDocument json;
    json["maxDeviationDb"] = optionalReal(c.maxDeviationDb);
    json["maxTargetError"] = optionalReal(c.maxTargetError);
    json["ladderDeviationDb"] = optionalReal(c.ladderDeviationDb);
    json["latticeDeviationDb"] = optionalReal(c.latticeDeviationDb);
    json["frequencies"] = c.frequencies;
    json["fromZeros"] = c.fromZeros;
    json["warning"] = c.warns();
    return json;
}

JsonDocument statusJson(bool computed, const TableItem& item, const Parameters& params, const char* reason) {
    JsonDocument status;
    // The caller's reason is used only for a filter that is not computed. There the interruption
    // flag is ignored, so "interrupted" is false and the given reason stands.
    status["computed"] = computed;
    // A filter completed from an optimization a key ended is computed, and says why its targets are missed.
    const bool interrupted = computed && item.optimizationInterrupted;
    status["interrupted"] = interrupted;
    status["reason"] = interrupted ? JsonDocument("optimizationInterrupted")
                       : computed  ? JsonDocument(nullptr)
                                   : JsonDocument(reason);
    status["ladderRealized"] = computed && params.realizeLadder && ladderRealized(item);
    // The same conditions as in latticesJson, so this is true exactly when the filter's "lattices"
    // list has entries.
    status["latticesRealized"] = computed && item.lattice[1].count > 0 &&
                                 (params.realizeLattice || params.realizeCoupledLattice || params.realizeUncoupledLattice);
    return status;
}

JsonDocument filterJson(const TableItem& item, const Parameters& params, bool computed, const char* reason,
                        const DenormalizationSettings& bench, const Certificate* taken) {
    JsonDocument f;
    f["order"] = item.order;
    f["amax"] = item.amax;
    f["amin"] = item.amin;
    f["stopbandEdge"] = computed ? optionalReal(stopbandEdge(item)) : JsonDocument(nullptr);
    f["zerosAtOrigin"] = item.originZeros;
    f["zerosAtInfinity"] = item.infinityZeros;
    // Extrema come in pairs, so half of what the zeros at the origin leave of the order is listed:
    // order 5 with 1 such zero gives (5 − 1) / 2 = 2 targets. Y does the same with the zeros at
    // infinity.
    f["targetsX"] = realList(item.xExtremumValue, (item.order - item.originZeros) / 2);
    f["targetsY"] = realList(item.yExtremumValue, (item.order - item.infinityZeros) / 2);
    f["epsilon"] = item.epsilon;
    f["alpha"] = item.alpha;
    // What only a computation gives is null in a table that is not computed.
    const Certificate certificate = !computed ? Certificate{} : taken != nullptr ? *taken : certifyItem(item, params);
    // Takes a function and not a value so that the polynomials and roots of a table that is not
    // computed are never read or converted.
    const auto result = [&](auto&& make) { return computed ? JsonDocument(make()) : JsonDocument(nullptr); };
    f["passbandEdge"] = computed ? optionalReal(certificate.passbandEdge) : JsonDocument(nullptr);
    f["normalized"] = params.normalizeCutoff;
    f["X"] = result([&] { return polynomialJson(item.polyX); });
    f["Y"] = result([&] { return polynomialJson(item.polyY); });
    f["F"] = result([&] { return polynomialJson(item.polyF); });
    f["P"] = result([&] { return polynomialJson(item.polyP); });
    f["E"] = result([&] { return polynomialJson(item.polyE); });
    f["extremumFrequenciesX"] = result([&] { return realList(item.xExtremumFreq, (item.order - item.originZeros) / 2); });
    f["extremumFrequenciesY"] = result([&] { return realList(item.yExtremumFreq, (item.order - item.infinityZeros) / 2); });
    f["zeros"] = result([&] {
        // A P(s) of degree 0 has no roots and gives an empty list, which stays distinct from the
        // null of a table that is not computed.
        return item.polyP.degree > 0 ? rootsJson(item.polyP.degree, item.zeroRe, item.zeroIm) : JsonDocument::array();
    });
    f["poles"] = result([&] { return rootsJson(item.polyE.degree, item.poleRe, item.poleIm); });
    // Decides both "ladder" and "denormalized": the denormalized circuit is made from the ladder,
    // so it is null whenever the ladder is.
    const bool ladder = computed && params.realizeLadder && ladderRealized(item);
    f["ladder"] = ladder ? ladderJson(item) : JsonDocument(nullptr);
    f["lattices"] = computed ? latticesJson(item, params) : JsonDocument::array();
    f["status"] = statusJson(computed, item, params, reason);
    f["certificate"] = result([&] { return certificateJson(certificate); });
    f["denormalized"] = ladder && bench.denormalize ? denormalizedJson(item, params, bench) : JsonDocument(nullptr);
    return f;
}

/// The filter's certificate among those given, if they are the table's.
const Certificate* takenCertificate(const TableCertificates* certificates, int i) {
    // Certificates are indexed by filter number, so entry 0 belongs to no filter and two filters
    // need a vector of three. A vector too short gives null, and the caller then certifies the
    // filter itself.
    if (certificates == nullptr || static_cast<std::size_t>(i) >= certificates->size()) return nullptr;
    return &(*certificates)[static_cast<std::size_t>(i)];
}

}  // namespace

std::string jsonPathFor(const std::string& specificationFile) {
    std::filesystem::path path(specificationFile);
    // Only the last extension is replaced: "a.b.txt" becomes "a.b.json", and a name without one
    // gets ".json" added.
    path.replace_extension(".json");
    // A specification file that is itself named .json keeps its table: the JSON goes beside it.
    if (path == std::filesystem::path(specificationFile)) return specificationFile + ".json";
    return path.string();
}

JsonDocument tableJson(const TabelorState& state, const std::string& specificationFile, const FilterReasons& reasons,
                       const TableCertificates* certificates) {
    JsonDocument filters = JsonDocument::array();
    for (int i = 1; i <= state.table.count; ++i) {
        // Reasons are keyed by the filter's number from 1; a filter without an entry gets the
        // general "tableNotComputed".
        const auto named = reasons.find(i);
        const char* reason = named != reasons.end() ? named->second.c_str() : "tableNotComputed";
        filters.push_back(filterJson(state.table.item(i), state.params, state.tableComputed, reason, state.denormalization,
                                     takenCertificate(certificates, i)));
    }
    JsonDocument json;
    json["program"] = "tabelor";
    json["version"] = std::string(programVersion);
    json["specificationFile"] = specificationFile;
    json["tableComputed"] = state.tableComputed;
    json["filters"] = std::move(filters);
    return json;
}

bool writeJsonTable(const TabelorState& state, const std::string& specificationFile, const FilterReasons& reasons,
                    const TableCertificates* certificates) {
    const JsonDocument json = tableJson(state, specificationFile, reasons, certificates);
    // The result is kept until the end, so the warnings are given even when the file could not be
    // written.
    const bool written = writeJsonFile(jsonPathFor(specificationFile), json);
    // A table that is not computed has nothing to certify, so no warning is given for it.
    if (!state.tableComputed) return written;
    for (int i = 1; i <= state.table.count; ++i) {
        const Certificate* taken = takenCertificate(certificates, i);
        // Without given certificates each filter is certified twice, once for the document and
        // once here; passing them in saves both computations.
        warnCertificate(taken != nullptr ? *taken : certifyItem(state.table.item(i), state.params), i);
    }
    return written;
}

}  // namespace tabelor
