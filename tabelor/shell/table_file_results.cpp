// The framed result tables of the table file: polynomials, roots, zero
// frequencies and the ladder, one row (or two) per filter; then the lattices.

#include "tabelor/shell/table_file.h"

#include "common/console/textfile.h"
#include "tabelor/shell/table_file_frames.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace tabelor {

namespace {

using PolynomialField = const Polynomial TableItem::*;
using RootArray = const std::array<Real, 41> TableItem::*;

/// One framed table: its frame, headings and rows, written line by line.
class FramedTable {
public:
    FramedTable(TextFileWriter& file, const CellFormat& cells, std::string_view title,
                const std::vector<std::string>& headings)
        : file_(file), cells_(cells), columns_(static_cast<int>(headings.size())) {
        const int inner = (cells_.width + 1) * columns_ + 2;
        line(topRule(inner));
        line(titleRow(title, inner));
        line(rule("├", "┬", "┤"));
        std::string row = "│ n";
        for (const std::string& h : headings) row += "│" + cells_.text(h);
        line(row + "│");
        line(rule("├", "┼", "┤"));
    }

    const CellFormat& cells() const { return cells_; }
    void line(const std::string& text) {
        file_ << text;
        file_.endLine();
    }
    void separator() { line(rule("├", "┼", "┤")); }
    void bottom() { line(rule("└", "┴", "┘")); }

private:
    // The two dashes stand over the order column, which has the fixed width 2 that orderCell and
    // the "│ n" heading also use; a change of one needs a change of all three.
    std::string rule(std::string_view left, std::string_view joint, std::string_view right) const {
        return ruleLine(left, "──", joint, columns_, cells_.width, right);
    }

    TextFileWriter& file_;
    CellFormat cells_;
    int columns_;
};

std::string orderCell(int order) { return alignRight(std::to_string(order), 2); }

// Filters are numbered from 1. The maximum starts at 0, so an empty table or a polynomial of
// degree −1 gives 0 and not a negative column count.
int largest(const FilterTable& table, const std::function<int(const TableItem&)>& of) {
    int n = 0;
    for (int i = 1; i <= table.count; ++i) n = std::max(n, of(table.item(i)));
    return n;
}

int largestOrder(const FilterTable& table) {
    return largest(table, [](const TableItem& item) { return item.order; });
}

/// Columns "cte" (when withCte), then a0..aN; a coefficient beyond the degree or
/// not above magnitudeTolerance is blank.
void writePolynomialTable(TextFileWriter& file, const FilterTable& t, const CellFormat& format, std::string_view title,
                          PolynomialField field, bool withCte, int n) {
    // All filters share one set of columns, sized by n, the largest degree or order in the table;
    // shorter polynomials are padded with blank cells so that the bars stay aligned.
    std::vector<std::string> headings;
    if (withCte) headings.push_back("cte");
    for (int i = 0; i <= n; ++i) headings.push_back("a" + std::to_string(i));
    FramedTable table(file, format, title, headings);
    const CellFormat& cells = table.cells();
    for (int f = 1; f <= t.count; ++f) {
        const TableItem& item = t.item(f);
        const Polynomial& p = item.*field;
        std::string row = "│" + orderCell(item.order);
        // The constant goes through real and not realOrBlank, so it is printed however small it
        // is.
        if (withCte) row += "│" + cells.real(p.cte);
        for (int i = 0; i <= n; ++i) row += "│" + (i > p.degree ? cells.blank() : cells.realOrBlank(p.a[i]));
        table.line(row + "│");
    }
    table.bottom();
}

/// Two rows per filter: re and w, then im and Q, of one member of each conjugate
/// pair (the roots in their stored order); d is the degree of the roots' polynomial.
void writeRootTable(TextFileWriter& file, const FilterTable& t, const CellFormat& format, std::string_view title,
                    RootArray reField, RootArray imField, PolynomialField polynomial, int n) {
    std::vector<std::string> headings;
    // Columns come in pairs: j = 3 is headed "re/im 2" and j = 4 "w/Q 2". The upper half of each
    // heading names the first row of a filter, the lower half its second row.
    for (int j = 1; j <= n; ++j) headings.push_back((j % 2 == 1 ? "re/im " : "w/Q ") + std::to_string((j + 1) / 2));
    FramedTable table(file, format, title, headings);
    const CellFormat& cells = table.cells();
    for (int f = 1; f <= t.count; ++f) {
        const TableItem& item = t.item(f);
        const auto& re = item.*reField;
        const auto& im = item.*imField;
        const int d = (item.*polynomial).degree;
        std::string first = "│" + orderCell(item.order);
        std::string second = "│  ";
        for (int j = 1; j <= n; ++j) {
            // Columns 2k−1 and 2k both read root k. With degree 5, j = 5 shows re and im of root
            // 3, and j = 6 lies beyond the degree, so that root has no w and Q.
            const int k = (j + 1) / 2;
            if (j > d) {
                first += "│" + cells.blank();
                second += "│" + cells.blank();
            } else if (j % 2 == 1) {
                first += "│" + cells.realOrBlank(re[k]);
                second += "│" + cells.realOrBlank(im[k]);
            } else {
                const Real w = std::sqrt(re[k] * re[k] + im[k] * im[k]);
                first += "│" + cells.real(w);
                // Q = −w/(2·re) is positive for a root in the left half-plane: re = −0.6 and im =
                // 0.8 give w = 1 and Q = 0.83. A root whose real part is within the tolerance
                // counts as lying on the axis and shows "inf", which also avoids a division by
                // zero.
                second += "│" + (std::fabs(re[k]) <= cells.tolerance ? cells.text("inf") : cells.real(-w / 2 / re[k]));
            }
        }
        table.line(first + "│");
        table.line(second + "│");
    }
    table.bottom();
}

/// The imaginary parts of the transmission zeros of the upper half-plane.
void writeZeroFrequencyTable(TextFileWriter& file, const FilterTable& t, const CellFormat& format, int n) {
    std::vector<std::string> headings;
    for (int i = 1; i <= n / 2; ++i) headings.push_back("w" + std::to_string(i));
    FramedTable table(file, format, "Zeros", headings);
    const CellFormat& cells = table.cells();
    for (int f = 1; f <= t.count; ++f) {
        const TableItem& item = t.item(f);
        std::string row = "│" + orderCell(item.order);
        // One column stands for one conjugate pair, hence the halved degrees: n = 4 gives w1 and
        // w2, and a filter whose P has degree 2 leaves w2 blank.
        for (int i = 1; i <= n / 2; ++i)
            row += "│" + (i > item.polyP.degree / 2 ? cells.blank() : cells.realOrBlank(item.zeroIm[i]));
        table.line(row + "│");
    }
    table.bottom();
}

/// Rg and the inductances, then Rl and the capacitances; a position without the
/// element (exactly 0) is blank. Only this table rules off every filter.
void writeLadderTable(TextFileWriter& file, const FilterTable& t, const CellFormat& format, int n) {
    std::vector<std::string> headings{"Rg/Rl"};
    for (int j = 1; j <= n; ++j) headings.push_back("L/C " + std::to_string(j));
    FramedTable table(file, format, "Ladder LC d. t.", headings);
    const CellFormat& cells = table.cells();
    // Comparing with exactly 0 is enough because the ladder synthesis stores a literal 0 for the
    // missing partner of a single element. The bound on j keeps entries above the filter's order
    // out of the table.
    auto element = [&](const TableItem& item, const std::array<Real, 41>& values, int j) {
        return j > item.order || values[j] == 0 ? cells.blank() : cells.real(values[j]);
    };
    for (int f = 1; f <= t.count; ++f) {
        const TableItem& item = t.item(f);
        std::string first = "│" + orderCell(item.order) + "│" + cells.real(item.rg);
        std::string second = "│  │" + cells.real(item.rl);
        for (int j = 1; j <= n; ++j) {
            first += "│" + element(item, item.ladderL, j);
            second += "│" + element(item, item.ladderC, j);
        }
        table.line(first + "│");
        table.line(second + "│");
        // No separator follows the last filter, since the bottom rule closes the frame there.
        if (f < t.count) table.separator();
    }
    table.bottom();
}

}  // namespace

// One cell format serves the tables written here, while the lattice tables get the parameters
// themselves. The column count n changes its meaning on the way: the largest order for F, E and
// the poles, the largest degree of P for P and the zeros, then the order again for the ladder.
void writeResultTables(TextFileWriter& file, const FilterTable& table, const Parameters& p) {
    const CellFormat cells = tableCellFormat(p);
    int n = largestOrder(table);
    if (p.saveF) writePolynomialTable(file, table, cells, "Polinômios F(s)", &TableItem::polyF, p.saveCte, n);
    writePolynomialTable(file, table, cells, "Polinômios E(s)", &TableItem::polyE, p.saveCte, n);
    writeRootTable(file, table, cells, "Pólos", &TableItem::poleRe, &TableItem::poleIm, &TableItem::polyE, n);
    n = largest(table, [](const TableItem& item) { return item.polyP.degree; });
    writePolynomialTable(file, table, cells, "Polinômios P(s)", &TableItem::polyP, true, n);
    // When every P is a constant there is no finite transmission zero, and neither form of the
    // zeros table is written; the table of P itself still is.
    if (n > 0) {
        if (p.saveZeroImagOnly) {
            writeZeroFrequencyTable(file, table, cells, n);
        } else {
            writeRootTable(file, table, cells, "Zeros de transmissäo", &TableItem::zeroRe, &TableItem::zeroIm,
                           &TableItem::polyP, n);
        }
    }
    n = largestOrder(table);
    if (p.realizeLadder) writeLadderTable(file, table, cells, n);
    writeLatticeTables(file, table, p);
}

}  // namespace tabelor
