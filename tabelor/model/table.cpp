#include "tabelor/model/table.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/poly/toolbox.h"

namespace tabelor {

TableItem& FilterTable::item(int i) { return items.at(static_cast<std::size_t>(i)); }
const TableItem& FilterTable::item(int i) const { return items.at(static_cast<std::size_t>(i)); }

void createTable(FilterTable& table) {
    // Memory is not scarce on the target, so the table always holds the
    // largest number of filters the program supports.
    table.capacity = tableCapacityLimit;
    table.count = 0;
    table.current = 0;
    table.items.assign(static_cast<std::size_t>(table.capacity) + 1, TableItem{});
}

Polynomial initialPolynomial(int n, int m) {
    return approx::chebyshevStart(n, m);
}

void initialExtremumValues(int n, int m, std::array<Real, 21>& values) {
    approx::setDefaultExtremumTargets(approx::extremumCount(n, m), values);
}

void resetExtremumFreqs(int n, int m, std::array<Real, 21>& freqs) {
    for (int i = 1; i <= (n - m) / 2; ++i) freqs[static_cast<std::size_t>(i)] = 1;
}

void deriveEpsilonAlpha(TableItem& item) {
    // The specification rules have made sure the attenuations give ε and α.
    if (const auto computed = approx::epsilonAlpha(item.amax, item.amin, approx::DecibelExponent::divideByTen)) {
        item.epsilon = computed->epsilon;
        item.alpha = computed->alpha;
    }
}

}  // namespace tabelor
