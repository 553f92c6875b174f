/*
 * Decides which filters of a computed table fail their certificate. The certificates are taken
 * once, then passed both to the check, which writes the warnings and collects the reasons, and to
 * the closing words, so both speak of the same results.
 */
#include "tabelor/shell/certificate_rule.h"

#include "tabelor/shell/certificate_listing.h"

namespace tabelor {

TableCertificates certifyTable(const TabelorState& state) {
    // One slot more than the filters lets the index be the filter number: a table of 3 gets 4
    // slots, and slot 0 keeps a default certificate that the loops skip.
    TableCertificates certificates(static_cast<std::size_t>(state.table.count) + 1);
    for (int i = 1; i <= state.table.count; ++i) {
        certificates[static_cast<std::size_t>(i)] = certifyItem(state.table.item(i), state.params);
    }
    return certificates;
}

FilterReasons failedCertificates(const TableCertificates& certificates) {
    FilterReasons failures;
    for (std::size_t i = 1; i < certificates.size(); ++i) {
        if (!certificates[i].warns()) continue;
        warnCertificate(certificates[i], static_cast<int>(i));
        failures[static_cast<int>(i)] = certificateFailedReason;
    }
    return failures;
}

FilterReasons failedCertificates(const TabelorState& state) { return failedCertificates(certifyTable(state)); }

std::string certificateFailureWords(const TableCertificates& certificates, const FilterReasons& failures) {
    if (failures.empty()) return {};
    // The map is ordered by number, so its first entry is the lowest filter that failed.
    const int first = failures.begin()->first;
    const Certificate& certificate = certificates.at(static_cast<std::size_t>(first));
    return "filtro no. " + std::to_string(first) + ": a rede difere de K(jw) em " +
           certificateFigure(certificate.maxDeviationDb.value_or(0)) + " dB";
}

}  // namespace tabelor
