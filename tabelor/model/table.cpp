#include "tabelor/model/table.h"

#include "common/poly/registers.h"

#include <cmath>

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
    // x^(n−k)·T_k(x): the Chebyshev part gives the equiripple start, the power
    // of x the m zeros at the origin (one fewer for odd n, whose T_k has one).
    const int k = (n % 2 != 0) ? n - m + 1 : n - m;
    chebyshevX(k);
    for (int i = 0; i < n - k; ++i) multiplyXByVariable();
    return regX;
}

void initialExtremumValues(int n, int m, std::array<Real, 21>& values) {
    const int c = (n - m) / 2 + 1;
    for (int i = 1; i <= c - 1; ++i) values[static_cast<std::size_t>(i)] = ((i % 2) != (c % 2)) ? -1 : 1;
}

void resetExtremumFreqs(int n, int m, std::array<Real, 21>& freqs) {
    for (int i = 1; i <= (n - m) / 2; ++i) freqs[static_cast<std::size_t>(i)] = 1;
}

void deriveEpsilonAlpha(TableItem& item) {
    // ε·α² = √(10^(amin/10) − 1), ε = √(10^(amax/10) − 1)
    item.epsilon = std::sqrt(power(10, item.amax / 10) - 1);
    item.alpha = std::sqrt(std::sqrt(power(10, item.amin / 10) - 1) / item.epsilon);
}

}  // namespace tabelor
