/*
 * Finds the least filter order that meets given attenuation limits at a stopband edge, by way of
 * leastOrder, and presents the answer. orderCommand is the interactive path: it asks for one
 * approximation, shows its order and, if the answer fits and the user agrees, appends it to the
 * table as a filter still to be computed. writeOrders is the command-line path: it runs the same
 * search for each row of variants and writes text or JSON, without touching the program state.
 * Both paths share the naming and answer formatting, so a variant reads alike in either.
 */
#include "tabelor/shell/order_command.h"

#include "common/console/json_document.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "tabelor/shell/configuration.h"
#include "tabelor/shell/engineering_units.h"
#include "tabelor/shell/specification_rules.h"

#include <ostream>
#include <string>
#include <vector>

namespace tabelor {

namespace {

/// The attenuation an order reaches as the lines show it, and as the table
/// file keeps a new filter's Amin.
constexpr int attenuationDecimals = 4;
constexpr int tableDecimals = 10;

/// An approximation with the placement of an even order's zeros it is tried with.
struct Variant {
    Approximation approximation;
    // Initialized as zeros at the origin, then zeros at infinity; {0, 2} means none at the origin
    // and two at infinity.
    ZeroPlacement even;
};

// The row order is the output order of writeOrders, in text and in JSON. Where a placement does
// not apply to an approximation, its entry stays 0 and is not shown.
const Variant variants[] = {
    {Approximation::butterworth, {}},
    {Approximation::chebyshev, {0, 0}},
    {Approximation::chebyshev, {2, 0}},
    {Approximation::inverseChebyshev, {0, 0}},
    {Approximation::inverseChebyshev, {0, 2}},
    {Approximation::cauer, {0, 0}},
    {Approximation::cauer, {0, 2}},
    {Approximation::cauer, {2, 0}},
    {Approximation::cauer, {2, 2}},
};

// This and the next predicate decide three things together: which placements appear in a name,
// which are null in JSON and which the dialog asks for.
bool hasEvenOriginZeros(Approximation a) { return a == Approximation::chebyshev || a == Approximation::cauer; }
bool hasEvenInfinityZeros(Approximation a) { return a == Approximation::inverseChebyshev || a == Approximation::cauer; }

/// "Cauer (par: px 0, py 2)", "Butterworth".
std::string variantName(const Variant& v) {
    std::string name(approximationName(v.approximation));
    std::string even;
    if (hasEvenOriginZeros(v.approximation)) even += "px " + std::to_string(v.even.originZeros);
    if (hasEvenInfinityZeros(v.approximation))
        even += (even.empty() ? "py " : ", py ") + std::to_string(v.even.infinityZeros);
    // Butterworth has neither placement, so its name gets no parenthesis.
    return even.empty() ? name : name + " (par: " + even + ")";
}

std::string_view approximationKey(Approximation a) {
    switch (a) {
        case Approximation::butterworth: return "butterworth";
        case Approximation::chebyshev: return "chebyshev";
        case Approximation::inverseChebyshev: return "inverseChebyshev";
        case Approximation::cauer: return "cauer";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about an enumerator left out.
    return {};
}

/// "ordem 5; atenuaçäo em ws 43.21 dB; px 1, py 1", the order beyond the
/// table said so; in the screen's spelling (ä) or, on the command line, the
/// standard one.
std::string answerText(const OrderAnswer& a, bool screen) {
    // Without an order the other fields are not used: the text only says that the search limit was
    // passed.
    if (!a.order) return "ordem acima de " + formatCompact(largestCountedOrder);
    std::string text = "ordem " + std::to_string(*a.order);
    // An order above the table's limit is still a full answer, so it is marked and its attenuation
    // and zeros follow as usual.
    if (*a.order > maxFilterOrder) text += " (acima de " + std::to_string(maxFilterOrder) + ")";
    return text + (screen ? "; atenuaçäo em ws " : "; atenuação em ws ") +
           trimmedDecimal(a.attenuationAtEdge, attenuationDecimals) + " dB; px " + std::to_string(a.originZeros) +
           ", py " + std::to_string(a.infinityZeros);
}

JsonDocument answerJson(const Variant& v, const OrderAnswer& a) {
    JsonDocument j;
    j["approximation"] = approximationKey(v.approximation);
    // The keys are the same for each variant. Null means that the placement does not apply, which
    // differs from 0, a real choice of no zeros.
    j["evenZerosAtOrigin"] = hasEvenOriginZeros(v.approximation) ? JsonDocument(v.even.originZeros) : JsonDocument(nullptr);
    j["evenZerosAtInfinity"] =
        hasEvenInfinityZeros(v.approximation) ? JsonDocument(v.even.infinityZeros) : JsonDocument(nullptr);
    j["order"] = a.order ? JsonDocument(*a.order) : JsonDocument(nullptr);
    j["zerosAtOrigin"] = a.order ? JsonDocument(a.originZeros) : JsonDocument(nullptr);
    j["zerosAtInfinity"] = a.order ? JsonDocument(a.infinityZeros) : JsonDocument(nullptr);
    j["attenuationAtStopbandEdge"] = a.order ? JsonDocument(a.attenuationAtEdge) : JsonDocument(nullptr);
    // The test for an order comes first, so a missing order gives false without being
    // dereferenced.
    j["fitsTable"] = a.order && *a.order <= maxFilterOrder;
    return j;
}

// ---------------------------------------------------------------------------
// Key O

std::string placementProblem(const std::int16_t& zeros) {
    return zeros == 0 || zeros == 2 ? std::string() : std::string("Deve ser 0 ou 2");
}

std::string approximationProblem(const std::int16_t& a) {
    return a >= 1 && a <= 4 ? std::string() : std::string("Aproximaçäo deve ser 1, 2, 3 ou 4");
}

// The answers are stored in s, which orderCommand takes from the program state, so they outlast
// the command. The request carries both placements even when one was not asked for; such a value
// is simply what s held before.
OrderRequest askRequest(OrderSettings& s) {
    const auto attenuation = [](const Real& a) { return tabelor::attenuationProblem(a); };
    // The three values are also judged together, since each can be acceptable alone while the
    // combination is not. The approximation is asked only after they pass.
    askUntilAccepted(
        [&] {
            promptReal("Atenuaçäo máxima na banda passante (dB)", s.amax, attenuation);
            promptReal("Atenuaçäo mínima na banda de rejeiçäo (dB)", s.amin, attenuation);
            promptReal("Borda da banda de rejeiçäo ws (a passante em 1)", s.stopbandEdge);
        },
        [&] { return orderRequestProblem({s.amax, s.amin, s.stopbandEdge}); });
    promptInt("Aproximaçäo (1 Butterworth, 2 Chebyshev, 3 Chebyshev inversa, 4 Cauer)", s.approximation,
              approximationProblem);
    // The dialog counts from 1 and the enumeration from 0, so answer 3 becomes value 2, the
    // inverse Chebyshev. This needs the enumerators to keep the order of the prompt.
    const auto approximation = static_cast<Approximation>(s.approximation - 1);
    if (hasEvenOriginZeros(approximation))
        promptInt("Ordem par: zeros de atenuaçäo na origem (0 ou 2)", s.evenOriginZeros, placementProblem);
    if (hasEvenInfinityZeros(approximation))
        promptInt("Ordem par: zeros de transmissäo no infinito (0 ou 2)", s.evenInfinityZeros, placementProblem);
    return {s.amax, s.amin, s.stopbandEdge, approximation, {s.evenOriginZeros, s.evenInfinityZeros}};
}

/// Why the answer cannot become a filter of the table, or "".
std::string additionProblem(const FilterTable& table, const OrderRequest& r, const OrderAnswer& a) {
    // Must stay the first check, because the last one dereferences the order and narrows it to
    // int.
    if (!a.order || *a.order > maxFilterOrder)
        return "A ordem passa de " + std::to_string(maxFilterOrder) + ": o filtro näo cabe na tabela";
    if (table.count >= table.capacity) return "A tabela está cheia";
    // The attenuation actually reached is checked, not the requested minimum, because addFilter
    // stores the reached one as Amin.
    return specificationProblem(static_cast<int>(*a.order), a.originZeros, a.infinityZeros, r.amax,
                                a.attenuationAtEdge);
}

/// The filter as the specification dialog leaves a new one: its starting
/// polynomials and targets, alternating ±1, nothing computed.
void addFilter(TabelorState& state, const OrderRequest& r, const OrderAnswer& a) {
    // Requires an empty result from additionProblem: the order is dereferenced and the table
    // extended here without another check.
    FilterTable& table = state.table;
    // The count grows first because items are numbered from 1: in a table of three filters the new
    // one is item 4.
    ++table.count;
    TableItem& item = table.item(table.count);
    // Clears whatever an earlier filter may have left in this slot, so fields not set below start
    // from their defaults.
    item = TableItem{};
    item.order = static_cast<std::int16_t>(*a.order);
    item.originZeros = static_cast<std::int16_t>(a.originZeros);
    item.infinityZeros = static_cast<std::int16_t>(a.infinityZeros);
    item.amax = r.amax;
    item.amin = a.attenuationAtEdge;
    // The item is the only argument, so its limits have to be set before this call.
    deriveEpsilonAlpha(item);
    // The X side is built from the zeros at the origin and the Y side from those at infinity, here
    // and in the calls below.
    item.polyX = initialPolynomial(item.order, item.originZeros);
    item.polyY = initialPolynomial(item.order, item.infinityZeros);
    initialExtremumValues(item.order, item.originZeros, item.xExtremumValue);
    initialExtremumValues(item.order, item.infinityZeros, item.yExtremumValue);
    resetExtremumFreqs(item.order, item.originZeros, item.xExtremumFreq);
    resetExtremumFreqs(item.order, item.infinityZeros, item.yExtremumFreq);
    // One uncomputed filter makes the whole table count as not computed, so the commands for
    // recomputing and graphs stay closed until C runs again.
    state.tableComputed = false;
    highlightOut << "[-] Filtro no. [" << static_cast<int>(table.count) << "] acrescentado à tabela";
    highlightOut.endLine();
}

}  // namespace

void orderCommand(TabelorState& state) {
    writeLine("[Ordem mínima] para uma borda da banda de rejeiçäo:");
    const OrderRequest request = askRequest(state.order);
    const OrderAnswer answer = leastOrder(request);
    // The answer is shown before the check below, so the user learns the order even when it cannot
    // enter the table.
    highlightOut << "[-] " << variantName({request.approximation, request.even}) << ": [" << answerText(answer, true) << "]";
    highlightOut.endLine();
    if (const std::string problem = additionProblem(state.table, request, answer); !problem.empty()) {
        writeRefusal(problem);
        return;
    }
    // The starting value is the default answer, so Enter alone adds the filter.
    bool add = true;
    // Shows up to ten decimals where the answer line above shows up to four, so the user sees more
    // closely what Amin the filter will get.
    plainOut << "Acrescentar à tabela, com Amin " << trimmedDecimal(answer.attenuationAtEdge, tableDecimals) << " dB";
    askYesNo(add);
    if (add) addFilter(state, request, answer);
}

// The limits are used as given, with no check here.
void writeOrders(Real amax, Real amin, Real stopbandEdge, bool json, std::ostream& out) {
    std::vector<std::pair<Variant, OrderAnswer>> answers;
    for (const Variant& v : variants) answers.push_back({v, leastOrder({amax, amin, stopbandEdge, v.approximation, v.even})});
    if (json) {
        JsonDocument orders = JsonDocument::array();
        for (const auto& [v, a] : answers) orders.push_back(answerJson(v, a));
        JsonDocument doc;
        doc["program"] = "tabelor";
        doc["version"] = std::string(programVersion);
        // Limits and attenuations go in as numbers, not as the rounded text of the listing.
        doc["amax"] = amax;
        doc["amin"] = amin;
        doc["stopbandEdge"] = stopbandEdge;
        doc["orders"] = std::move(orders);
        out << doc.dump(2) << '\n';
        return;
    }
    // The widest name is needed before the first line is written, which is why the answers are
    // collected first.
    std::size_t width = 0;
    for (const auto& [v, a] : answers) width = std::max(width, variantName(v).size());
    for (const auto& [v, a] : answers) {
        const std::string name = variantName(v);
        // No name is longer than width, so the unsigned subtraction cannot wrap. With a width of
        // 29, an 11-character name gets 20 blanks and the widest gets 2.
        out << name << std::string(width + 2 - name.size(), ' ') << answerText(a, false) << '\n';
    }
}

}  // namespace tabelor
