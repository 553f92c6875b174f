#pragma once
// The pair limit of the optimizations this process runs: none at a terminal,
// where a key ends an optimization that does not settle; without one (a pipe,
// a file, batch mode) approx::unattendedPairLimit, since nothing else could.

namespace shell {

/// approx::unattendedPairLimit when standard input is not a terminal; 0 (no limit) when it is.
int optimizationLimit();

}  // namespace shell
