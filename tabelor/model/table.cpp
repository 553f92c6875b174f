#include "tabelor/model/table.h"

#include "common/approx/epsilon_alpha.h"
#include "common/approx/initial_approximation.h"
#include "common/poly/toolbox.h"

namespace tabelor {

namespace {

/// What every item is before it is first written.
const TableItem& createdItem() {
    static const TableItem created{};
    return created;
}

}  // namespace

TableItem& FilterTable::item(int i) {
    const auto index = static_cast<std::size_t>(i);
    if (i < 0 || (index >= items.size() && i > capacity)) return items.at(index);  // out of range: throws
    while (items.size() <= index) items.emplace_back();
    return items[index];
}

const TableItem& FilterTable::item(int i) const {
    const auto index = static_cast<std::size_t>(i);
    if (i >= 0 && index >= items.size() && i <= capacity) return createdItem();
    return items.at(index);
}

void createTable(FilterTable& table) {
    // The table holds the largest number of filters the program supports;
    // each item is made when first written (about 30 KB each: 3 MB of pages
    // touched at every start-up, a third of it, when all were made at once).
    table.capacity = tableCapacityLimit;
    table.count = 0;
    table.current = 0;
    table.items.assign(1, TableItem{});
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
