#pragma once
// The least order of a classical approximation for a passband edge at 1 with
// Amax, and Amin from the stopband edge ws on: the closed-form degree
// equations, with ε² = 10^(Amax/10) − 1 and εs² = 10^(Amin/10) − 1,
//   Butterworth                  n ≥ ln(εs/ε)/ln ws
//   Chebyshev, inverse Chebyshev n ≥ acosh(εs/ε)/acosh ws
//   Cauer                        n ≥ K(1/ws)·K'(ε/εs)/(K'(1/ws)·K(ε/εs))
// and, for an order n, the Amin it reaches with its stopband edge at ws.
//
// Even orders come in the zero placements the table offers, two zeros moved
// to the origin (px = 2: no loss at w = 0, equal terminations) or to infinity
// (py = 2: a ladder can end in a series L or shunt C): the even function of
// the Ω domain composed with the Möbius map of Ω² = M(w²) that keeps the
// passband edge and sends w = 0 to its lowest reflection zero z0 (px = 2)
// and w = ∞ to its highest pole (py = 2). Its stopband edge in w is where M
// gives the Ω domain's:
//   Chebyshev px = 2, inverse Chebyshev py = 2:  Ωs² = s² + (1 − s²)·ws², s = sin(π/2n);
//   Cauer px = 2 or py = 2 (not both):          Ωs² = z0 + (1 − z0)·ws²;
//   Cauer px = py = 2:                          ws = (1 − k²·z0)/(k·(1 − z0)),
// with k = 1/Ωs and z0 = sn²(K/n, k) for the Cauer ones.

#include "common/numeric/real.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabelor {

enum class Approximation { butterworth, chebyshev, inverseChebyshev, cauer };

/// Zeros of attenuation at the origin (px) and of transmission at infinity
/// (py). As a request: where an even order puts them, 0 or 2 each (only the
/// sides the approximation does not fill count: Butterworth has px = py = n,
/// Chebyshev py = n, inverse Chebyshev px = n); odd orders have 1.
struct ZeroPlacement {
    int originZeros = 0;
    int infinityZeros = 0;
};

struct OrderRequest {
    Real amax = 1, amin = 40, stopbandEdge = 2;
    Approximation approximation = Approximation::cauer;
    ZeroPlacement even{};  ///< only the side the approximation has counts
};

/// Orders up to this are counted; a request that needs more has none.
inline constexpr Real largestCountedOrder = 1e15L;

struct OrderAnswer {
    std::optional<long long> order;  ///< nothing beyond largestCountedOrder
    Real attenuationAtEdge = 0;      ///< the Amin the order reaches with its stopband edge at ws
    int originZeros = 0, infinityZeros = 0;  ///< px and py of that order
};

/// Why a request cannot be answered ("Amin deve ser maior que Amax"...), or "".
/// Amax and Amin are taken as tabelor's filter dialog takes them.
std::string orderRequestProblem(const OrderRequest& request);

/// The least order meeting the request (valid by orderRequestProblem).
OrderAnswer leastOrder(const OrderRequest& request);

/// The Amin that order n reaches with its stopband edge at ws (dB).
Real attenuationAtStopbandEdge(const OrderRequest& request, long long n);

/// px and py of order n of the request's approximation.
ZeroPlacement zeroPlacement(const OrderRequest& request, long long n);

/// "Butterworth", "Chebyshev", "Chebyshev inversa", "Cauer".
std::string_view approximationName(Approximation a);

}  // namespace tabelor
