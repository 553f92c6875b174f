#include "tabelor/shell/certificate_rule.h"

#include "tabelor/approx/certificate.h"
#include "tabelor/shell/certificate_listing.h"

namespace tabelor {

FilterReasons failedCertificates(const TabelorState& state) {
    FilterReasons failures;
    for (int i = 1; i <= state.table.count; ++i) {
        const Certificate certificate = certifyItem(state.table.item(i), state.params);
        if (!certificate.warns()) continue;
        warnCertificate(certificate, i);
        failures[i] = certificateFailedReason;
    }
    return failures;
}

std::string certificateFailureWords(const TabelorState& state, const FilterReasons& failures) {
    if (failures.empty()) return {};
    const int first = failures.begin()->first;
    const Certificate certificate = certifyItem(state.table.item(first), state.params);
    return "filtro no. " + std::to_string(first) + ": a rede difere de K(jw) em " +
           certificateFigure(certificate.maxDeviationDb.value_or(0)) + " dB";
}

}  // namespace tabelor
