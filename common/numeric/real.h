#pragma once

/// Every real of the suite is an 80-bit extended real.
using Real = long double;
