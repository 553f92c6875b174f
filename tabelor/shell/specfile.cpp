#include "tabelor/shell/specfile.h"

#include "common/console/console.h"
#include "common/console/textfile.h"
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

bool validZeros(int order, int zeros) {
    return order >= 1 && order <= maxFilterOrder && zeros >= 0 && zeros <= order && (order - zeros) % 2 == 0;
}

void readTargets(TextFileReader& file, int count, std::array<Real, 21>& values) {
    for (int i = 1; i <= count; ++i) values[static_cast<std::size_t>(i)] = file.readReal();
}

void refuseFilter(int number) {
    highlightOut << "[*] Parâmetros inválidos no filtro no. [" << number << "] do arquivo";
    highlightOut.endLine();
}

/// The two lines of one filter; false (after its message) when a zero count
/// does not fit the order, since the number of targets then has no meaning.
bool readFilter(TextFileReader& file, int number, FilterSpecification& filter) {
    filter.order = file.readInt();
    filter.amax = file.readReal();
    filter.originZeros = file.readInt();
    if (!validZeros(filter.order, filter.originZeros)) {
        refuseFilter(number);
        return false;
    }
    readTargets(file, (filter.order - filter.originZeros) / 2, filter.xExtremumValue);
    file.skipLine();
    filter.amin = file.readReal();
    filter.infinityZeros = file.readInt();
    if (!validZeros(filter.order, filter.infinityZeros)) {
        refuseFilter(number);
        return false;
    }
    readTargets(file, (filter.order - filter.infinityZeros) / 2, filter.yExtremumValue);
    if (!validSpecification(filter.order, filter.originZeros, filter.infinityZeros, filter.amax, filter.amin)) {
        refuseFilter(number);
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

SpecReadResult readSpecificationFile(const std::string& path, FilterTable& table, bool& tableComputed) {
    auto file = TextFileReader::open(path);
    if (!file) {
        highlightOut << "[*] Arquivo inexistente";
        highlightOut.endLine();
        return SpecReadResult::missing;
    }
    const int count = file->readInt();
    file->skipLine();
    file->skipLine();
    if (count < 0 || count > table.capacity) {
        highlightOut << "[*] Número de filtros inválido no arquivo: [" << count << "] (máx=[" << table.capacity
                     << "])";
        highlightOut.endLine();
        return SpecReadResult::refused;
    }
    // The whole file is read and checked before any item changes.
    std::vector<FilterSpecification> filters(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        if (!readFilter(*file, i, filters[static_cast<std::size_t>(i - 1)])) return SpecReadResult::refused;
    for (int i = 1; i <= count; ++i) storeFilter(filters[static_cast<std::size_t>(i - 1)], table.item(i));
    table.count = static_cast<std::int16_t>(count);
    tableComputed = false;
    return SpecReadResult::ok;
}

void readSpecification(std::string& fileName, FilterTable& table, bool& tableComputed) {
    highlightOut << "Nome do arquivo com a tabela: ";
    editField(fileName, whereX(), whereY(), 1);
    plainOut.endLine();
    readSpecificationFile(fileName, table, tableComputed);
}

}  // namespace tabelor
