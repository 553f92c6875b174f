#include "tabelor/shell/specfile.h"

#include "common/approx/input_limits.h"
#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/specification_rules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tabelor {

namespace {

/// One filter as the file gives it.
struct FilterSpecification {
    std::int16_t order = 0;
    Real amax = 0;
    std::int16_t originZeros = 0;
    std::array<Real, 21> xExtremumValue{};
    Real amin = 0;
    std::int16_t infinityZeros = 0;
    std::array<Real, 21> yExtremumValue{};
};

/// Whether the value just read was there and can be taken; refuses the file
/// at its token with the problem otherwise.
bool accepted(TextFileReader& file, const std::string& problem) {
    if (file.refused()) return false;
    if (!problem.empty()) file.refuse(problem);
    return !file.refused();
}

/// An integer token (32 bits) brought into the range where the rules take it
/// or refuse it, so that no conversion wraps a huge count into a valid one.
int clampedCount(long value) { return static_cast<int>(std::clamp(value, -1L, 1000L)); }

/// A value that must stand on the line being read: one missing there refuses
/// the file at that line, never taking the next line's first number for it.
template <class Read>
auto readOnLine(TextFileReader& file, const std::string& what, Read read) {
    if (!file.refused() && file.atEndOfLine()) file.refuseOnThisLine("falta " + what);
    return read();
}

long readIntOnLine(TextFileReader& file, const std::string& what) {
    return readOnLine(file, what, [&] { return file.readInt(); });
}

Real readRealOnLine(TextFileReader& file, const std::string& what) {
    return readOnLine(file, what, [&] { return file.readReal(); });
}

/// A count of zeros of one side: not negative, no more than the order, an even difference.
bool acceptedZeros(TextFileReader& file, int order, int zeros, const char* where) {
    return accepted(file, approx::zeroCountProblem(zeros)) &&
           accepted(file, approx::zerosFitOrderProblem(order, {zeros, where}));
}

/// The extremum targets of one side, on their line, each within the limits
/// the extrema editor keeps.
bool readTargets(TextFileReader& file, approx::Side side, int count, Real epsilon, Real alpha,
                 std::array<Real, 21>& values) {
    for (int i = 1; i <= count; ++i) {
        const std::string what = "o valor do extremo " + std::to_string(i) + " de " + std::to_string(count);
        const Real t = readRealOnLine(file, what);
        if (!accepted(file, approx::extremumTargetProblem(side, t, epsilon, alpha))) return false;
        values[static_cast<std::size_t>(i)] = t;
    }
    return true;
}

/// The first line of a filter: order, amax, zeros at the origin, X targets.
bool readFirstLine(TextFileReader& file, FilterSpecification& filter) {
    const int order = clampedCount(file.readInt());
    if (!accepted(file, approx::orderProblem(order))) return false;
    filter.order = static_cast<std::int16_t>(order);
    filter.amax = readRealOnLine(file, "Amax");
    if (!accepted(file, attenuationProblem(filter.amax))) return false;
    const int zeros = clampedCount(readIntOnLine(file, "o número de zeros na origem"));
    if (!acceptedZeros(file, order, zeros, originZerosWhere)) return false;
    filter.originZeros = static_cast<std::int16_t>(zeros);
    // The passband's targets need only ε: |K| = ε·|t| there.
    const Real epsilon = approx::attenuationRatio(filter.amax, approx::DecibelExponent::divideByTen);
    return readTargets(file, approx::Side::x, (order - zeros) / 2, epsilon, 1, filter.xExtremumValue);
}

/// The second line: amin, zeros at infinity, Y targets; then the rules that
/// join the two sides.
bool readSecondLine(TextFileReader& file, FilterSpecification& filter) {
    file.skipLine();
    filter.amin = file.readReal();
    if (!accepted(file, attenuationProblem(filter.amin)) ||
        !accepted(file, approx::attenuationLimitsProblem(filter.amin, filter.amax)))
        return false;
    const int zeros = clampedCount(readIntOnLine(file, "o número de zeros no infinito"));
    if (!acceptedZeros(file, filter.order, zeros, infinityZerosWhere)) return false;
    filter.infinityZeros = static_cast<std::int16_t>(zeros);
    const std::string problem =
        specificationProblem(filter.order, filter.originZeros, filter.infinityZeros, filter.amax, filter.amin);
    if (!accepted(file, problem)) return false;
    const auto ea = approx::epsilonAlpha(filter.amax, filter.amin, approx::DecibelExponent::divideByTen);
    return readTargets(file, approx::Side::y, (filter.order - zeros) / 2, ea->epsilon, ea->alpha,
                       filter.yExtremumValue);
}

/// The two lines of one filter; false (the file refused at the line of the
/// first value that cannot be taken, with the dialog's reason) otherwise.
bool readFilter(TextFileReader& file, FilterSpecification& filter) {
    return readFirstLine(file, filter) && readSecondLine(file, filter);
}

// Expects a filter that readFilter accepted. Only the targets in use are copied; higher slots of
// the item keep their old values. The derived values and the starting polynomials come last
// because they are computed from the fields set above.
void storeFilter(const FilterSpecification& filter, TableItem& item) {
    item.order = filter.order;
    item.amax = filter.amax;
    item.originZeros = filter.originZeros;
    item.amin = filter.amin;
    item.infinityZeros = filter.infinityZeros;
    for (int i = 1; i <= (filter.order - filter.originZeros) / 2; ++i)
        item.xExtremumValue[static_cast<std::size_t>(i)] = filter.xExtremumValue[static_cast<std::size_t>(i)];
    for (int i = 1; i <= (filter.order - filter.infinityZeros) / 2; ++i)
        item.yExtremumValue[static_cast<std::size_t>(i)] = filter.yExtremumValue[static_cast<std::size_t>(i)];
    deriveEpsilonAlpha(item);
    item.polyX = initialPolynomial(item.order, item.originZeros);
    item.polyY = initialPolynomial(item.order, item.infinityZeros);
}

}  // namespace

bool readSpecificationFrom(TextFileReader& file, FilterTable& table, bool& tableComputed) {
    const long count = file.readInt();
    if (file.refused()) return false;
    if (count < 0 || count > table.capacity) {
        file.refuse("número de filtros " + std::to_string(count) + " fora de 0.." + std::to_string(table.capacity));
        return false;
    }
    const int countLine = file.lineOfLastToken();
    file.skipLine();
    file.skipLine();
    // The whole file is read and checked before any item changes.
    std::vector<FilterSpecification> filters(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i) {
        if (file.atEnd()) {
            file.refuseAtLine(countLine, std::to_string(count) + " filtros anunciados, " + std::to_string(i - 1) +
                                             " no arquivo");
            return false;
        }
        if (!readFilter(file, filters[static_cast<std::size_t>(i - 1)])) return false;
        file.skipLine();
    }
    for (int i = 1; i <= count; ++i) storeFilter(filters[static_cast<std::size_t>(i - 1)], table.item(i));
    table.count = static_cast<std::int16_t>(count);
    tableComputed = false;
    return true;
}

SpecReadResult readSpecificationFile(const std::string& path, FilterTable& table, bool& tableComputed,
                                     ReadSpecificationFile* kept) {
    TextFileReader::Opening opening = TextFileReader::open(path);
    if (opening.outcome == FileReading::Outcome::missing) {
        highlightOut << "[*] Arquivo inexistente";
        highlightOut.endLine();
        return SpecReadResult::missing;
    }
    if (opening.outcome == FileReading::Outcome::refused) {
        reportFileFault(path, opening.fault);
        return SpecReadResult::refused;
    }
    if (!readSpecificationFrom(*opening.file, table, tableComputed)) {
        reportFileFault(path, opening.file->fault());
        return SpecReadResult::refused;
    }
    // Handed over only after a successful read; on the other outcomes kept is untouched.
    if (kept != nullptr) {
        kept->identity = opening.identity;
        kept->descriptor = std::move(opening.descriptor);
    }
    return SpecReadResult::ok;
}

// The result is dropped because the message is already on the screen. fileName keeps the edited
// text even when the read fails.
void readSpecification(std::string& fileName, FilterTable& table, bool& tableComputed) {
    highlightOut << "Nome do arquivo com a tabela: ";
    editField(fileName, whereX(), whereY(), 1);
    plainOut.endLine();
    readSpecificationFile(fileName, table, tableComputed);
}

}  // namespace tabelor
