#include "tabelor/shell/specfile.h"

#include "common/console/output_channel.h"
#include "common/console/screen.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"
#include "tabelor/model/table.h"
#include "tabelor/shell/specification_rules.h"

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

bool validZeros(long order, long zeros) {
    return order >= 1 && order <= maxFilterOrder && zeros >= 0 && zeros <= order && (order - zeros) % 2 == 0;
}

void readTargets(TextFileReader& file, long count, std::array<Real, 21>& values) {
    for (long i = 1; i <= count; ++i) values[static_cast<std::size_t>(i)] = file.readReal();
}

void refuseFilter(TextFileReader& file, int number) {
    file.refuse("parâmetros inválidos no filtro no. " + std::to_string(number));
}

/// The two lines of one filter; false (the file refused) at a bad number or
/// when a zero count does not fit the order, since the number of targets then
/// has no meaning.
bool readFilter(TextFileReader& file, int number, FilterSpecification& filter) {
    const long order = file.readInt();
    filter.amax = file.readReal();
    const long originZeros = file.readInt();
    if (file.refused()) return false;
    if (!validZeros(order, originZeros)) {
        refuseFilter(file, number);
        return false;
    }
    readTargets(file, (order - originZeros) / 2, filter.xExtremumValue);
    file.skipLine();
    filter.amin = file.readReal();
    const long infinityZeros = file.readInt();
    if (file.refused()) return false;
    if (!validZeros(order, infinityZeros)) {
        refuseFilter(file, number);
        return false;
    }
    readTargets(file, (order - infinityZeros) / 2, filter.yExtremumValue);
    if (file.refused()) return false;
    filter.order = static_cast<std::int16_t>(order);
    filter.originZeros = static_cast<std::int16_t>(originZeros);
    filter.infinityZeros = static_cast<std::int16_t>(infinityZeros);
    if (!validSpecification(filter.order, filter.originZeros, filter.infinityZeros, filter.amax, filter.amin)) {
        refuseFilter(file, number);
        return false;
    }
    return true;
}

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
    file.skipLine();
    file.skipLine();
    // The whole file is read and checked before any item changes.
    std::vector<FilterSpecification> filters(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        if (!readFilter(file, i, filters[static_cast<std::size_t>(i - 1)])) return false;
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
    if (kept != nullptr) {
        kept->identity = opening.identity;
        kept->descriptor = std::move(opening.descriptor);
    }
    return SpecReadResult::ok;
}

void readSpecification(std::string& fileName, FilterTable& table, bool& tableComputed) {
    highlightOut << "Nome do arquivo com a tabela: ";
    editField(fileName, whereX(), whereY(), 1);
    plainOut.endLine();
    readSpecificationFile(fileName, table, tableComputed);
}

}  // namespace tabelor
