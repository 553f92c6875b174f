#pragma once
// The uniform pseudo-random generator on [0, 1) of multiband-approx's root
// finder. Its starting state is fixed, so every run of the program repeats.

#include "common/numeric/real.h"

#include <cstdint>

/// The next number of the sequence, uniform on [0, 1).
Real uniformRandom();
/// Back to the fixed starting state (the state at program start).
void resetUniformRandom();
