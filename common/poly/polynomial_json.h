#pragma once
// Polynomials and roots in the machine-readable results, and the JSON twin
// of every polynomial file a program saves when it was started with --json:
// the file x.pol gets x.pol.json beside it, with the polynomial and its roots.

#include "common/console/json_document.h"
#include "common/poly/polynomial.h"

#include <complex>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// {"cte": c, "coefficients": [a0, a1, …, a_degree]}.
JsonDocument polynomialJson(const Polynomial& p);

/// The roots a twin holds, and where they come from.
struct TwinRoots {
    std::vector<std::complex<Real>> roots;
    std::string source;  ///< "rootList" (found by the program's root command), "heldZeros" (a product-form design)
};

/// Gives the roots of a polynomial being saved, or nothing when the program
/// holds none for it.
using TwinRootsSource = std::function<std::optional<TwinRoots>(const Polynomial&)>;

/// The roots of the program's root list when its last root finding was made on
/// this very polynomial (same degree and coefficients; the constant does not
/// move roots); nothing otherwise.
std::optional<TwinRoots> rootListRoots(const Polynomial& p);

struct JsonTwinSettings {
    bool enabled = false;   ///< set by --json
    std::string program;    ///< "sym-approx", "asym-approx", "multiband-approx"
    std::string version;    ///< the version line the banner shows
    /// Where the roots come from. A program that holds a design by its zeros
    /// installs a source that gives those zeros for the polynomials expanded
    /// from them (and falls back to rootListRoots for the others).
    TwinRootsSource roots = rootListRoots;
};

/// The twins' settings of this program run.
JsonTwinSettings& jsonTwinSettings();

/// Twins on for this run (the program was started with --json).
void enableJsonTwins(std::string program, std::string version);

/// The twin's document: {"program", "version", "polynomialFile", "polynomial", "roots", "rootsSource"}.
JsonDocument polynomialTwin(std::string_view polynomialFile, const Polynomial& p);

/// path + ".json" beside a polynomial file just saved, when twins are enabled.
void writePolynomialTwin(const std::string& path, const Polynomial& p);
