#include "tabelor/shell/specification_dialog.h"

#include "common/approx/input_limits.h"
#include "common/console/key_input.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/console/value_input.h"
#include "common/poly/toolbox.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/extremum_targets.h"
#include "tabelor/shell/specification_rules.h"

#include <string>

namespace tabelor {

namespace {

/// The five values whose change makes a computed item out of date.
struct MainValues {
    std::int16_t order, originZeros, infinityZeros;
    Real amin, amax;

    static MainValues of(const TableItem& item) {
        return {item.order, item.originZeros, item.infinityZeros, item.amin, item.amax};
    }
    bool operator==(const MainValues&) const = default;
};

/// The order and zero count a side's starting polynomial and targets were built for.
struct SideBuild {
    std::int16_t order, zeros;
};

void readCount(FilterTable& table, bool& tableComputed) {
    std::int16_t count = table.count;
    const int capacity = table.capacity;
    askUntilAccepted(
        [&] {
            highlightOut << "Número de filtros na tabela (máx=[" << capacity << "])";
            readInt(count);
        },
        [&]() -> std::string {
            if (count > capacity) return "Número de filtros: máximo " + std::to_string(capacity);
            if (count < 0) return "Número de filtros: mínimo 0";
            return {};
        });
    // Items beyond the old count may never have been computed for the values
    // they hold (specified, then cut off before the computation): a computed
    // table that grows is out of date even when every filter is confirmed.
    if (count > table.count) tableComputed = false;
    table.count = count;
}

/// Each value is refused where it is typed when it cannot be taken alone; the
/// rules that join the order and the zero counts come after the five.
void readMainValues(TableItem& item) {
    askUntilAccepted(
        [&] {
            highlightOut << "Ordem da aproximaçäo (máx=[" << maxFilterOrder << "])";
            readInt(item.order);
        },
        [&] { return approx::orderProblem(item.order); });
    promptReal("Atenuaçäo mínima na banda de rejeiçäo (dB)", item.amin, attenuationProblem);
    promptReal("Atenuaçäo máxima na banda passante (dB)", item.amax, attenuationProblem);
    promptInt("No. de zeros de atenuaçäo na origem", item.originZeros, approx::zeroCountProblem);
    promptInt("No. de zeros de transmissäo no infinito", item.infinityZeros, approx::zeroCountProblem);
}

void showEpsilonAlpha(const TableItem& item) {
    highlightOut << "[ε]: ";
    highlightOut.writeReal(item.epsilon, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    highlightOut.endLine();
    highlightOut << "[α]: ";
    highlightOut.writeReal(item.alpha, toolboxSettings.realWidth, toolboxSettings.realDecimals);
    highlightOut.endLine();
}

/// Rebuilds a side's starting polynomial and targets when its order or zero
/// count differs from what they were last built for; true when it did.
bool prepareSide(Polynomial& poly, std::array<Real, 21>& targets, SideBuild& built, int order, int zeros) {
    if (built.order == order && built.zeros == zeros) return false;
    poly = initialPolynomial(order, zeros);
    initialExtremumValues(order, zeros, targets);
    built = {static_cast<std::int16_t>(order), static_cast<std::int16_t>(zeros)};
    return true;
}

enum class FilterEnd { confirmed, restart };

/// One filter's dialog, repeated after M or after invalid values.
FilterEnd specifyFilter(TableItem& item, int number, int count, bool& tableComputed) {
    const MainValues remembered = MainValues::of(item);
    SideBuild builtX{item.order, item.originZeros};
    SideBuild builtY{item.order, item.infinityZeros};
    // After a change and a change back (M) the five values match again, but
    // the starting values were rebuilt and no longer match the results.
    bool rebuilt = false;
    for (;;) {
        highlightOut.lineFeed();
        highlightOut << "[Filtro no. " << number << "] (de " << count << ")[:]";
        highlightOut.endLine();
        readMainValues(item);
        const std::string problem =
            specificationProblem(item.order, item.originZeros, item.infinityZeros, item.amax, item.amin);
        if (!problem.empty()) {
            writeLine("[*] Parâmetros inválidos");
            writeRefusal(problem);
            continue;
        }
        deriveEpsilonAlpha(item);
        showEpsilonAlpha(item);

        highlightOut << "[X(w)]:";
        highlightOut.endLine();
        rebuilt |= prepareSide(item.polyX, item.xExtremumValue, builtX, item.order, item.originZeros);
        if (editExtremumTargets(item.xExtremumValue, item.epsilon, item.alpha, item.order, item.originZeros,
                                "αX(w)/Yr(w)", true)) {
            tableComputed = false;
        }
        highlightOut << "[Y(w)]:";
        highlightOut.endLine();
        rebuilt |= prepareSide(item.polyY, item.yExtremumValue, builtY, item.order, item.infinityZeros);
        if (editExtremumTargets(item.yExtremumValue, item.epsilon, item.alpha, item.order, item.infinityZeros,
                                "αY(w)/Xr(w)", false)) {
            tableComputed = false;
        }

        highlightOut << "[M]odificar algo, [R]ecomeçar ou confirmar ([Cr]):";
        const int key = readCommandKey();
        plainOut.endLine();
        if (key == 'M') continue;
        // Both ways out leave the new values in the item, so both mark a
        // changed specification as not computed.
        if (rebuilt || !(MainValues::of(item) == remembered)) tableComputed = false;
        return key == 'R' ? FilterEnd::restart : FilterEnd::confirmed;
    }
}

}  // namespace

DialogEnd specifyTable(FilterTable& table, bool& tableComputed) {
    readCount(table, tableComputed);
    for (int i = 1; i <= table.count; ++i) {
        table.current = static_cast<std::int16_t>(i);
        if (specifyFilter(table.item(i), i, table.count, tableComputed) == FilterEnd::restart) {
            return DialogEnd::restart;
        }
    }
    return DialogEnd::finished;
}

}  // namespace tabelor
