#pragma once
// Complex values of the network syntheses: 80-bit real and imaginary parts.

#include "common/numeric/real.h"

#include <complex>

namespace tabelor {

using Complex = std::complex<Real>;

/// y/x computed as y·conj(x)/|x|², the syntheses' own division (x ≠ 0).
template <class T>
std::complex<T> complexDivide(const std::complex<T>& y, const std::complex<T>& x) {
    const T magnitude = x.real() * x.real() + x.imag() * x.imag();
    return std::complex<T>((y.real() * x.real() + y.imag() * x.imag()) / magnitude,
                           (y.imag() * x.real() - y.real() * x.imag()) / magnitude);
}

}  // namespace tabelor
