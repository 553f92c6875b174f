#pragma once
// The wide real of the computations the 80-bit real cannot carry.
//
// The steps after the optimization (the frequency normalization, F, P and E,
// the poles, the ladder and lattice extractions) work on power-basis
// polynomials whose coefficients lose about a digit per order in 80 bits; the
// ladder of order 40 needs some 60 digits to keep 19. 100 decimal digits (in
// binary) leave ample margin: MPFR's, through Boost.Multiprecision, its limbs
// on the stack and without expression templates, a tenth faster at the high
// orders than Boost's own binary float of the same digits, with the same
// results to the 80-bit real's last digit.

#include <boost/multiprecision/mpfr.hpp>

namespace numeric {

using PreciseReal = boost::multiprecision::number<
    boost::multiprecision::mpfr_float_backend<100, boost::multiprecision::allocate_stack>, boost::multiprecision::et_off>;

/// The relative size below which a coefficient of a wide polynomial is noise
/// (the toolbox's trim threshold plays this part in 80 bits).
inline const PreciseReal preciseTrimThreshold{"1e-60"};

}  // namespace numeric
