#include "common/approx/unit_root.h"

namespace approx {

namespace {

std::optional<UnitPoint> rootInValue(const UnitFunction& fun, Real lo, Real hi, Real start) {
    const auto value = [&](const Real& u) { return fun(UnitPoint::fromValue(u)); };
    const auto root = numeric::bracketedRoot<Real>(value, lo, hi, start, true);
    if (!root) return std::nullopt;
    return UnitPoint::fromValue(*root);
}

// In c = 1 − u the bracket turns round and d/dc = −d/du.
std::optional<UnitPoint> rootInComplement(const UnitFunction& fun, Real cLo, Real cHi, Real start) {
    const auto complement = [&](const Real& c) {
        const numeric::FunctionValue v = fun(UnitPoint::fromComplement(c));
        return numeric::FunctionValue{v.f, -v.derivative};
    };
    const auto root = numeric::bracketedRoot<Real>(complement, cLo, cHi, 1 - start, false);
    if (!root) return std::nullopt;
    return UnitPoint::fromComplement(*root);
}

}  // namespace

std::optional<UnitPoint> unitRoot(const UnitFunction& fun, const UnitPoint& lo, const UnitPoint& hi, Real start) {
    if (lo.nearOne()) return rootInComplement(fun, hi.complement, lo.complement, start);
    // A bracket that ends at u = 1/2 exactly (an extremum of an even order's
    // start) does not straddle it: the function has a pole there.
    if (!hi.nearOne() || hi.value == 0.5L) return rootInValue(fun, lo.value, hi.value, start);
    // The bracket straddles u = 1/2: the sign there tells which half holds the root.
    const UnitPoint half{0.5L, 0.5L};
    const numeric::FunctionValue mid = fun(half);
    if (mid.f == 0) return half;
    if (mid.f > 0) return rootInComplement(fun, hi.complement, half.complement, start);
    return rootInValue(fun, lo.value, half.value, start);
}

}  // namespace approx
