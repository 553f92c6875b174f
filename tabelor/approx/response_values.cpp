#include "tabelor/approx/response_values.h"

#include <cmath>

namespace tabelor {

namespace {

/// The floor of the squared magnitudes of the gain: 10·log10(1E-20) = −200 dB.
constexpr Real magnitudeFloor = 1e-20L;
/// 10/ln 10: 10·log10 r = dBPerNeper · ln r.
constexpr Real dBPerNeper = 4.342944818L;

struct Complex {
    Real re = 0, im = 0;
};

/// p(jw) by Horner's rule in real form, without the multiplying constant.
Complex atImaginaryAxis(const Polynomial& p, Real w) {
    Complex v;
    for (int k = p.degree; k >= 0; --k) v = {p.a[k] - w * v.im, w * v.re};
    return v;
}

}  // namespace

Real characteristicValue(const TableItem& item, Real w) {
    const int n = item.order;
    Real x = 0, yr = 0;
    for (int k = n; k >= 0; --k) {
        x = x * w + item.polyX.a[k];
        yr = yr * w + item.polyY.a[n - k];  // Yr(w) = wⁿ·Y(1/w): Y's coefficients reversed
    }
    const Real numerator = item.alpha * item.polyX.cte * x;
    const Real denominator = item.polyY.cte * yr;
    if (denominator == 0) return numerator == 0 ? 0 : std::copysign(offScale, numerator);  // a transmission zero
    const Real v = numerator / denominator;
    const Real magnitude = std::fabs(v);
    const Real y = magnitude <= 1 ? magnitude : 1 + std::log10(magnitude);
    return std::copysign(y, v);
}

Real gainValue(const TableItem& item, Real w) {
    const Complex e = atImaginaryAxis(item.polyE, w);
    const Complex p = atImaginaryAxis(item.polyP, w);
    Real e2 = item.polyE.cte * item.polyE.cte * (e.re * e.re + e.im * e.im);
    if (e2 == 0) e2 = magnitudeFloor;
    Real r = item.polyP.cte * item.polyP.cte * (p.re * p.re + p.im * p.im) / e2;
    if (r == 0) r = magnitudeFloor;
    return dBPerNeper * std::log(r);
}

Real groupDelayValue(const Polynomial& e, const Polynomial& derivative, Real w) {
    const Complex v = atImaginaryAxis(e, w);
    const Complex d = atImaginaryAxis(derivative, w);
    const Real e2 = v.re * v.re + v.im * v.im;
    if (e2 == 0) return offScale;  // a pole on the jw axis
    return (d.re * v.re + d.im * v.im) / e2;
}

}  // namespace tabelor
