/*
 * Builds the JSON twin that is written beside a saved polynomial file. writePolynomialTwin does
 * nothing until enableJsonTwins has switched the shared settings on; then polynomialTwin fills the
 * document and asks the settings' roots function for the roots. The default function,
 * rootListRoots, offers the global root list only if it belongs to the polynomial being saved.
 */
#include "common/poly/polynomial_json.h"

#include "common/poly/toolbox.h"

JsonDocument polynomialJson(const Polynomial& p) {
    checkDegree(p.degree, "polynomialJson");
    // Started as an array so that degree −1 gives [] and not null.
    JsonDocument coefficients = JsonDocument::array();
    for (int i = 0; i <= p.degree; ++i) coefficients.push_back(p.a[i]);
    JsonDocument json;
    json["cte"] = p.cte;
    json["coefficients"] = std::move(coefficients);
    return json;
}

std::optional<TwinRoots> rootListRoots(const Polynomial& p) {
    const Polynomial& found = toolbox.rootsPolynomial;
    // The root command drops exactly zero leading coefficients before it searches.
    int degree = p.degree;
    while (degree > 0 && p.a[degree] == 0) --degree;
    // With leading zeros dropped, {-1, 0, 1, 0} is compared as degree 2. A constant has no roots
    // to offer.
    if (!rootsFound || found.degree != degree || degree < 1) return std::nullopt;
    for (int i = 0; i <= degree; ++i) {
        // Exact comparison: a coefficient that differs at all means the list belongs to another
        // polynomial.
        if (found.a[i] != p.a[i]) return std::nullopt;
    }
    TwinRoots result{{}, "rootList"};
    // The root list counts from 1.
    for (int i = 1; i <= degree; ++i) result.roots.emplace_back(rootList.re[i], rootList.im[i]);
    return result;
}

JsonTwinSettings& jsonTwinSettings() {
    static JsonTwinSettings settings;
    return settings;
}

void enableJsonTwins(std::string program, std::string version) {
    JsonTwinSettings& settings = jsonTwinSettings();
    settings.enabled = true;
    settings.program = std::move(program);
    settings.version = std::move(version);
}

JsonDocument polynomialTwin(std::string_view polynomialFile, const Polynomial& p) {
    const JsonTwinSettings& settings = jsonTwinSettings();
    JsonDocument json;
    json["program"] = settings.program;
    json["version"] = settings.version;
    json["polynomialFile"] = std::string(polynomialFile);
    json["polynomial"] = polynomialJson(p);
    // An empty function is allowed and means no roots.
    const std::optional<TwinRoots> roots = settings.roots ? settings.roots(p) : std::nullopt;
    if (roots) {
        JsonDocument list = JsonDocument::array();
        for (const std::complex<Real>& r : roots->roots) list.push_back({{"re", r.real()}, {"im", r.imag()}});
        json["roots"] = std::move(list);
        json["rootsSource"] = roots->source;
    } else {
        // Both keys stay present as null, so a reader finds the same keys either way.
        json["roots"] = nullptr;
        json["rootsSource"] = nullptr;
    }
    return json;
}

void writePolynomialTwin(const std::string& path, const Polynomial& p) {
    if (!jsonTwinSettings().enabled) return;
    writeJsonFile(path + ".json", polynomialTwin(path, p));
}
