// Key L: every item of the table on the console, its specification and, once
// the table is computed, its polynomials, poles, zeros and realizations.

#include "tabelor/shell/table_file.h"

#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/prompts.h"
#include "common/poly/polyfile.h"
#include "tabelor/approx/certificate.h"
#include "tabelor/approx/stopband_edge.h"
#include "tabelor/shell/certificate_listing.h"
#include "tabelor/shell/denormalize.h"
#include "tabelor/shell/lattice_listing.h"

namespace tabelor {

namespace {

// Square brackets in the text are markup for highlightOut: the captured run expects "[*] Tabela"
// to come out as "* Tabela", so a literal bracket can't be written this way.
void line(std::string_view text) {
    highlightOut << text;
    highlightOut.endLine();
}

void listSpecification(const TableItem& item, int i) {
    highlightOut.lineFeed();
    highlightOut << "[Filtro no. " << i << "]";
    highlightOut.endLine();
    highlightOut << "Ordem: [" << static_cast<int>(item.order) << "]; Amin: [" << formatCompact(item.amin)
                 << "]; Amax: [" << formatCompact(item.amax) << "]";
    highlightOut.endLine();
    highlightOut << "px: [" << static_cast<int>(item.originZeros) << "]; py: [" << static_cast<int>(item.infinityZeros)
                 << "]";
    highlightOut.endLine();
}

/// Where the attenuation first reaches Amin, over the passband edge.
void listStopbandEdge(const TableItem& item) {
    // An empty result means that no edge was found; the line is still written, with words in place
    // of the number.
    const std::optional<Real> ws = stopbandEdge(item);
    line("Borda da banda de rejeiçäo: ws = [" + (ws ? formatCompact(*ws) : std::string("näo encontrada")) + "]");
}

// The same denormalization object serves each filter listed in one call of listTable, so settings
// left in it for one filter are there for the next.
void listResults(TableItem& item, const Parameters& params, DenormalizationSettings& denormalization) {
    listStopbandEdge(item);
    line("Polinômio [X(w)]:");
    listPolynomial(item.polyX);
    line("Polinômio [Y(w)]:");
    listPolynomial(item.polyY);
    line("Polinomio [F(s)]:");
    listPolynomial(item.polyF);
    line("Polinômio [E(s)]:");
    listPolynomial(item.polyE);
    line("Polinômio [P(s)]:");
    listPolynomial(item.polyP);
    line("[Pólos], raízes de E(s):");
    // The degree and constant come from the polynomial, but the roots are read from the item's own
    // arrays and not solved for here, so both must belong to the same computation.
    listRoots(item.polyE.degree, item.polyE.cte, item.poleRe, item.poleIm);
    line("[Zeros], raízes de P(s):");
    listRoots(item.polyP.degree, item.polyP.cte, item.zeroRe, item.zeroIm);
    line("Rede [ladder LC d. t.]");
    // Runs before the realizations are listed and the item is certified, so both work on the item
    // as this step leaves it.
    denormalizeLadder(item, params, denormalization);
    listRealizations(item, params);
    listCertificate(certifyItem(item, params), item.optimizationInterrupted);
}

/// Which filter to list when there is a choice: 0 for all of them.
int filterToList(const FilterTable& t) {
    // Zero is both the offered default and the answer for a table with fewer than two filters,
    // where nothing is asked.
    std::int16_t which = 0;
    if (t.count < 2) return which;
    const int count = t.count;
    // An empty string accepts the number; other text is shown as the refusal and the question is
    // repeated. With two filters, 3 is answered by "Filtro: de 0 a 2".
    promptInt("Filtro a listar (0: todos)", which, [count](const std::int16_t& i) {
        return i >= 0 && i <= count ? std::string() : "Filtro: de 0 a " + std::to_string(count);
    });
    return which;
}

}  // namespace

void listTable(FilterTable& t, const Parameters& params, bool tableComputed,
               DenormalizationSettings& denormalization) {
    const int which = filterToList(t);
    for (int i = 1; i <= t.count; ++i) {
        if (which != 0 && i != which) continue;
        // The current filter stays on the last one listed: after listing all of two it is 2, after
        // choosing 1 it is 1. An empty table leaves it as it was.
        t.current = static_cast<std::int16_t>(i);
        TableItem& item = t.item(i);
        listSpecification(item, i);
        if (tableComputed) listResults(item, params, denormalization);
        else line("[*] Tabela näo calculada");
    }
}

}  // namespace tabelor
