#pragma once
// Table items filled by hand, for the tests of the listings and files: a
// third-order Butterworth filter (its closed-form poles, ladder and lattice)
// and a fifth-order filter with two pairs of finite transmission zeros.

#include "tabelor/model/state.h"
#include "tabelor/model/table.h"
#include "testing/toolbox.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

namespace tabelor::testing {


inline void setRealization(LatticeRealization& r, std::initializer_list<std::pair<const char*, Real>> elements) {
    r = LatticeRealization{};
    for (const auto& [name, value] : elements) {
        ++r.count;
        r.element[r.count] = LatticeElement{name, value, 0};
    }
}

inline void setRoots(std::array<Real, 41>& re, std::array<Real, 41>& im,
                     std::initializer_list<std::pair<Real, Real>> roots) {
    int k = 1;
    for (const auto& [r, i] : roots) {
        re[k] = r;
        im[k] = i;
        ++k;
    }
}

/// Order 3, all zeros at the origin and at infinity: E = (s + 1)(s² + s + 1), F = s³, P = 1.
inline TableItem butterworth3() {
    TableItem item;
    item.order = 3;
    item.originZeros = 3;
    item.infinityZeros = 3;
    item.amax = 3.0103;
    item.amin = 20;
    item.alpha = 1;
    item.polyX = poly({0, 0, 0, 1});
    item.polyY = poly({0, 0, 0, 1});
    item.polyF = poly({0, 0, 0, 1});
    item.polyE = poly({1, 2, 2, 1});
    item.polyP = poly({1});
    const Real h = std::sqrt(3.0L) / 2;
    setRoots(item.poleRe, item.poleIm, {{-0.5L, h}, {-1, 0}, {-0.5L, -h}});
    item.rg = 1;
    item.rl = 1;
    item.ladderC[1] = 1;
    item.ladderL[2] = 2;
    item.ladderC[3] = 1;
    // Za = s, Zb = s + 1/s (each with the unit termination R1)
    setRealization(item.lattice[1], {{"L1", 1}, {"R1", 1}});
    setRealization(item.lattice[2], {{"L1", 1}, {"R1", 1}, {"C2", 1}, {"G2", 0}});
    setRealization(item.lattice[3], {{"L1", 1}, {"ML1", 0}, {"R1", 1}, {"MR1", 0}, {"C2", 2}, {"G2", 0}});
    setRealization(item.lattice[4], {{"L1", 1}, {"LM1", 0}, {"R1", 1}, {"RM1", 0}, {"C2", 2}, {"G2", 0}});
    return item;
}

/// Order 5 with zeros at ±j1.5 and ±j2.3: sections 1, 3, 5 shunt capacitors,
/// 2 and 4 parallel tanks.
inline TableItem fifthOrderWithZeros() {
    TableItem item;
    item.order = 5;
    item.originZeros = 1;
    item.infinityZeros = 1;
    item.amax = 0.5;
    item.amin = 50;
    item.alpha = 2.5L;
    item.xExtremumValue[1] = 1;
    item.xExtremumValue[2] = -1;
    item.yExtremumValue[1] = 1;
    item.yExtremumValue[2] = -0.75L;
    item.polyX = poly({0, 0.25L, 0, -1.25L, 0, 1});
    item.polyY = poly({0, 0.5L, 0, -1.5L, 0, 1}, 0.2L);
    item.polyF = poly({0, 0.0625L, 0, 0.625L, 0, 1});
    item.polyE = poly({0.13L, 0.52L, 0.96L, 1.21L, 0.74L, 1}, 1.5L);
    item.polyP = poly({11.9025L, 0, 7.54L, 0, 1}, 0.0123L);
    setRoots(item.poleRe, item.poleIm,
             {{-0.08L, 1.02L}, {-0.25L, 0.75L}, {-0.33L, 0}, {-0.25L, -0.75L}, {-0.08L, -1.02L}});
    setRoots(item.zeroRe, item.zeroIm, {{0, 2.3L}, {0, 1.5L}, {0, -1.5L}, {0, -2.3L}});
    item.rg = 1;
    item.rl = 1;
    const Real c[] = {0, 1.1L, 0.2L, 1.8L, 0.6L, 1.0L};
    const Real l[] = {0, 0, 1.2L, 0, 1.1L, 0};
    for (int s = 1; s <= 5; ++s) {
        item.ladderC[s] = c[s];
        item.ladderL[s] = l[s];
    }
    setRealization(item.lattice[1], {{"L1", 0.9L}, {"R1", 1}, {"C2", 1.4L}, {"G2", 0}, {"L3", 0.3L}, {"R3", 0}});
    setRealization(item.lattice[2], {{"L1", 0.7L}, {"R1", 1}, {"C2", 2.2L}, {"G2", 0}});
    setRealization(item.lattice[3], {{"L1", 0.8L}, {"ML1", -0.05L}, {"R1", 1}, {"MR1", 0}, {"C2", 1.8L},
                                     {"MC2", 0.4L}, {"G2", 0}, {"MG2", 0}, {"L3", 0.6L}, {"R3", 0}});
    setRealization(item.lattice[4], {{"L1", 0.9L}, {"LM1", -0.1L}, {"R1", 1}, {"RM1", 0}, {"C2", 1.4L},
                                     {"CM2", 0.4L}, {"G2", 0}, {"GM2", 0}, {"L3", 0.6L}, {"R3", 0}});
    return item;
}

/// A program state with the two items above as a computed table, the
/// parameters at their defaults.
inline TabelorState twoFilterState() {
    TabelorState state;
    state.table.capacity = 2;
    state.table.items.assign(3, TableItem{});
    state.table.count = 2;
    state.table.items[1] = butterworth3();
    state.table.items[2] = fifthOrderWithZeros();
    state.tableComputed = true;
    return state;
}

}  // namespace tabelor::testing
