#pragma once
// The wide real of the computations the 80-bit real cannot carry.
//
// The steps after the optimization (the frequency normalization, F, P and E,
// the poles, the ladder and lattice extractions) work on power-basis
// polynomials whose coefficients lose about a digit per order in 80 bits; the
// ladder of order 40 needs some 60 digits to keep 19. 100 decimal digits (in
// binary, Boost.Multiprecision's cpp_bin_float) leave ample margin.

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace numeric {

using PreciseReal =
    boost::multiprecision::number<boost::multiprecision::cpp_bin_float<100>, boost::multiprecision::et_off>;

/// The relative size below which a coefficient of a wide polynomial is noise
/// (the toolbox's trim threshold plays this part in 80 bits).
inline const PreciseReal preciseTrimThreshold{"1e-60"};

}  // namespace numeric

namespace boost::multiprecision::backends {

/// The wide real's square root, to the library's bits (its mantissa's integer
/// root, rounded as the library rounds it), by Newton's integer iteration in
/// place of the library's bit-by-bit one, which costs as much as a few dozen
/// products. Found by argument-dependent lookup before the library's template,
/// as an exact match, wherever a PreciseReal's root is taken.
void eval_sqrt(::numeric::PreciseReal::backend_type& result, const ::numeric::PreciseReal::backend_type& argument);

/// The wide real's product, to the library's bits (the exact product of the
/// mantissas, rounded by the library), by schoolbook multiplication in 64-bit
/// limbs in place of the library's general integer product.
void eval_multiply(::numeric::PreciseReal::backend_type& result, const ::numeric::PreciseReal::backend_type& a,
                   const ::numeric::PreciseReal::backend_type& b);

/// The wide real's quotient, to the library's bits (the same integer quotient
/// and remainder of the mantissas, rounded as the library rounds them), by
/// long division in 64-bit limbs in place of the library's general integer
/// division.
void eval_divide(::numeric::PreciseReal::backend_type& result, const ::numeric::PreciseReal::backend_type& u,
                 const ::numeric::PreciseReal::backend_type& v);

}  // namespace boost::multiprecision::backends
