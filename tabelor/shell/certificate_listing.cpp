/*
 * Puts certificates into words on highlightOut. The listing always writes a verification line,
 * joins the interruption note to it, and adds a separate warning line only when warns() is true.
 * The two batch functions write nothing unless warns() is true, and they name the filter by its
 * number.
 */
#include "tabelor/shell/certificate_listing.h"

#include "common/console/output_channel.h"

#include <cctype>
#include <charconv>

namespace tabelor {

std::string certificateFigure(Real x) {
    char text[64];
    // Precision 1 in scientific form keeps one digit after the point, so 0.00123 becomes
    // "1.2e-03". to_chars writes no terminating null, so the string is built from the returned end
    // pointer, and the loop then turns the exponent's e into E.
    const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 1).ptr;
    std::string figure(text, end);
    for (char& c : figure) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return figure;
}

namespace {

std::string targetsText(const Certificate& c) {
    return c.maxTargetError ? "[" + certificateFigure(*c.maxTargetError) + "]" : std::string("[näo encontrados]");
}

}  // namespace

void listCertificate(const Certificate& c, bool optimizationInterrupted) {
    if (c.maxDeviationDb) {
        highlightOut << "Verificaçäo: desvio máximo [" << certificateFigure(*c.maxDeviationDb) << "] dB; alvos "
                     << targetsText(c);
    } else {
        highlightOut << "Verificaçäo: nenhuma rede realizada; alvos " << targetsText(c);
    }
    if (optimizationInterrupted) highlightOut << "; [otimizaçäo interrompida: alvos näo atingidos]";
    highlightOut.endLine();
    if (c.warns()) {
        highlightOut << "[*] [Verificaçäo: a rede difere de K(jw) em mais de 1E-6 dB]";
        highlightOut.endLine();
    }
}

void warnCertificate(const Certificate& c, int number) {
    if (!c.warns()) return;
    highlightOut << "[*] [Filtro no. " << number << ": a rede difere de K(jw) em "
                 << certificateFigure(*c.maxDeviationDb) << " dB, mais de 1E-6 dB]";
    highlightOut.endLine();
}

void warnCircuitCertificate(const CircuitCertificate& c, int number) {
    if (!c.warns()) return;
    highlightOut << "[*] [Filtro no. " << number << ": a rede desnormalizada difere de K(jw)";
    // The figure is written only when there is a deviation; without one the sentence still closes
    // its bracket.
    if (c.maxDeviationDb) highlightOut << " em " << certificateFigure(*c.maxDeviationDb) << " dB, mais de 1E-6 dB";
    highlightOut << "]";
    highlightOut.endLine();
}

}  // namespace tabelor
