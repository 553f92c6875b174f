#pragma once
// The filter table of tabelor and its items: each item is one filter's
// specification together with everything computed from it.

#include "common/approx/product/alternating_optimization.h"
#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tabelor {

inline constexpr int tableCapacityLimit = 100;
inline constexpr int maxLatticeElements = 61;

struct LatticeElement {
    std::string name;   ///< up to 4 characters, e.g. "L1", "C12"
    Real value = 0;
    Real imagValue = 0;
};

/// count 0 means "not realized"; element[1..61].
struct LatticeRealization {
    std::int16_t count = 0;
    std::array<LatticeElement, maxLatticeElements + 1> element{};
};

/// Arrays are 1-based (index 0 unused).
struct TableItem {
    std::int16_t order = 0;
    std::int16_t originZeros = 1;
    std::int16_t infinityZeros = 1;
    Real amax = 1;
    Real amin = 40;
    Real epsilon = 0;
    Real alpha = 0;
    Real rg = 0;
    Real rl = 0;
    std::array<Real, 21> xExtremumValue{};
    std::array<Real, 21> yExtremumValue{};
    std::array<Real, 21> xExtremumFreq{};
    std::array<Real, 21> yExtremumFreq{};
    Polynomial polyX, polyY, polyP, polyF, polyE;
    std::array<Real, 41> poleRe{}, poleIm{};
    std::array<Real, 41> zeroRe{}, zeroIm{};
    std::array<Real, 41> ladderC{}, ladderL{};
    std::array<LatticeRealization, 5> lattice{};  ///< [1..4]
    /// X and Y held by their zeros, where the product form computed the item
    /// (polyX and polyY are then their expansions, which at high orders cannot
    /// carry the function); empty where the coefficient form did. A design
    /// whose expansions are not the item's polyX and polyY is not the item's.
    std::optional<approx::FactoredState> heldDesign;
    /// A key ended the optimization before the targets were met: the item was
    /// completed from the X and Y it had reached.
    bool optimizationInterrupted = false;
};

struct FilterTable {
    std::int16_t capacity = 0;
    std::int16_t count = 0;
    std::int16_t current = 0;
    /// items[1..]; items[0] unused. Items are made as they are first written
    /// (a deque, so that making one moves none): an item beyond them is in its
    /// created state, and start-up makes one item instead of capacity.
    std::deque<TableItem> items;

    /// Item i, 1 ≤ i ≤ capacity (or within items), made in its created state
    /// when first asked for.
    TableItem& item(int i);
    /// Item i as it stands: the created state where it was never made.
    const TableItem& item(int i) const;
};

/// count 0, capacity items in their created state.
void createTable(FilterTable& table);

/// x^(n−k)·T_k(x): the optimization's starting polynomial for m zeros at the origin.
Polynomial initialPolynomial(int n, int m);
/// values[1..c−1], c = (n − m) div 2 + 1: alternating ±1 ending in −1.
void initialExtremumValues(int n, int m, std::array<Real, 21>& values);
/// freqs[1..(n − m) div 2] := 1.
void resetExtremumFreqs(int n, int m, std::array<Real, 21>& freqs);
/// epsilon and alpha from amax and amin.
void deriveEpsilonAlpha(TableItem& item);

}  // namespace tabelor
