/*
 * Checks the bench options of a parsed command line and converts them into denormalization
 * settings or an order request. benchOptionsProblem comes first and must return an empty string,
 * because benchSettings dereferences parsed values and indexes value lists without testing them
 * again. Checking and conversion share the same parsers, so what the check accepts is what the
 * conversion reads.
 */
#include "tabelor/shell/bench_options.h"

#include "common/approx/input_limits.h"
#include "common/console/number_text.h"

#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace tabelor {

namespace {

// A name added here also needs its branch in benchSettings, which takes whatever is not lowpass,
// highpass or bandpass for bandstop and reads two values.
constexpr std::array<std::string_view, 4> responseOptions = {"lowpass", "highpass", "bandpass", "bandstop"};
constexpr std::array<std::string_view, 3> circuitOptions = {"impedance", "series-first", "eseries"};

/// The response option the line names last, or "".
std::string_view responseOption(const shell::ParsedCommandLine& line) {
    // Ends up viewing a literal of responseOptions, not text of the line, so the result may
    // outlive the line.
    std::string_view found;
    for (const shell::GivenOption& o : line.options)
        for (const std::string_view r : responseOptions)
            if (o.name == r) found = r;
    return found;
}

std::string badValue(std::string_view option, const std::string& value, std::string_view expected) {
    return "valor impróprio para --" + std::string(option) + ": \"" + value + "\" (" + std::string(expected) + ")";
}

/// "E12" ... "E96" (or the number alone) as the series' number, 0 otherwise.
int eSeriesOf(const std::string& text) {
    // One leading E of either case is dropped and the rest must match exactly: "e24" and "24" give
    // 24, "E6" and "E024" give 0.
    std::string digits = text;
    if (!digits.empty() && std::toupper(static_cast<unsigned char>(digits.front())) == 'E') digits.erase(0, 1);
    for (const int n : {12, 24, 48, 96})
        if (digits == std::to_string(n)) return n;
    return 0;
}

std::optional<Real> plainNumber(const std::string& text) {
    Real value = 0;
    int position = 0;
    if (!parseReal(text, value, position) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string responseProblem(const shell::ParsedCommandLine& line) {
    std::string_view named;
    for (const shell::GivenOption& o : line.options) {
        for (const std::string_view r : responseOptions) {
            if (o.name != r) continue;
            // Two different responses are refused; the same one named twice gets past this test.
            if (!named.empty() && named != r) return "--" + std::string(named) + " e --" + std::string(r) + " não se combinam";
            named = r;
            for (const std::string& v : o.values)
                if (!parseBenchValue(v)) return badValue(r, v, "hertz: de 1E-60 a 1E+60, com k, M ou G se quiser");
        }
    }
    // Waits until the whole line has been scanned, so --impedance may come before the response it
    // belongs to.
    for (const std::string_view c : circuitOptions) {
        if (line.has(c) && named.empty())
            return "a opção --" + std::string(c) + " pede --lowpass, --highpass, --bandpass ou --bandstop";
    }
    if (line.has("impedance") && !parseBenchValue(line.value("impedance")))
        return badValue("impedance", line.value("impedance"), "ohms: de 1E-60 a 1E+60, com k ou M se quiser");
    if (line.has("eseries") && eSeriesOf(line.value("eseries")) == 0)
        return badValue("eseries", line.value("eseries"), "E12, E24, E48 ou E96");
    return {};
}

std::string orderProblem(const shell::ParsedCommandLine& line) {
    if (!line.operands.empty()) return "a opção --order não aceita arquivos";
    if (const std::string_view r = responseOption(line); !r.empty())
        return "--order e --" + std::string(r) + " não se combinam";
    const std::vector<std::string> values = line.values("order");
    const char* names[] = {"AMAX", "AMIN", "WS"};
    // No k, M or G here, unlike the frequencies. The names array has three entries, so the parser
    // must deliver no more than three values.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!plainNumber(values[i])) return badValue("order", values[i], std::string(names[i]) + ": um número");
    // Every value has parsed by now, so the zero fallbacks in orderRequestOf do not come into
    // play.
    const std::string problem = orderRequestProblem(orderRequestOf(line));
    return problem.empty() ? problem : "--order: " + problem;
}

}  // namespace

std::optional<Real> parseBenchValue(std::string_view text) {
    Real multiplier = 1;
    std::string number(text);
    if (!number.empty()) {
        // Case matters: "10.7M" becomes 10.7 times 1e6, while the m of "10.7m" stays in the text
        // and plainNumber refuses it.
        switch (number.back()) {
            case 'k': multiplier = 1e3L; break;
            case 'M': multiplier = 1e6L; break;
            case 'G': multiplier = 1e9L; break;
            default: break;
        }
        if (multiplier != 1) number.pop_back();
    }
    const std::optional<Real> value = plainNumber(number);
    if (!value) return std::nullopt;
    const Real scaled = *value * multiplier;
    // The limits apply after scaling, so zero, negative values and a product that overflows to
    // infinity are refused too. The negated form also turns away a NaN.
    if (!(scaled >= approx::smallestFrequency && scaled <= approx::largestFrequency)) return std::nullopt;
    return scaled;
}

std::string benchOptionsProblem(const shell::ParsedCommandLine& line) {
    if (line.has("json") && line.operands.empty() && !line.has("order"))
        return "a opção --json pede arquivos de especificações (ou --order)";
    if (line.has("order")) return orderProblem(line);
    return responseProblem(line);
}

DenormalizationSettings benchSettings(const shell::ParsedCommandLine& line) {
    DenormalizationSettings s;
    const std::string_view r = responseOption(line);
    if (r.empty()) return s;
    s.denormalize = true;
    s.denormalizeInHertz = true;
    // The dereferences from here on rely on benchOptionsProblem having accepted the line; an empty
    // optional here would be undefined behaviour.
    s.impedanceFactor = line.has("impedance") ? *parseBenchValue(line.value("impedance")) : defaultBenchImpedance;
    const std::vector<std::string> values = line.values(r);
    if (r == "lowpass" || r == "highpass") {
        s.response = r == "lowpass" ? FilterResponse::lowpass : FilterResponse::highpass;
        s.frequencyFactor = *parseBenchValue(values[0]);
    } else {
        s.response = r == "bandpass" ? FilterResponse::bandpass : FilterResponse::bandstop;
        s.centreFrequency = *parseBenchValue(values[0]);
        s.bandwidth = *parseBenchValue(values[1]);
    }
    s.seriesFirst = line.has("series-first");
    // 0 stands for no rounding series; the largest value, 96, fits the narrower type.
    s.eSeries = static_cast<std::int16_t>(line.has("eseries") ? eSeriesOf(line.value("eseries")) : 0);
    return s;
}

OrderRequest orderRequestOf(const shell::ParsedCommandLine& line) {
    const std::vector<std::string> v = line.values("order");
    OrderRequest r;
    // at() throws if --order carries fewer than three values, so the caller must know the option
    // is present.
    r.amax = plainNumber(v.at(0)).value_or(0);
    r.amin = plainNumber(v.at(1)).value_or(0);
    r.stopbandEdge = plainNumber(v.at(2)).value_or(0);
    return r;
}

}  // namespace tabelor
