/*
 * Checks the certificate's figures and console lines by capturing the output of a scripted
 * console. Each test fills just the optional fields it needs, so an unset one stands for a missing
 * network or missing targets. The warning is tried on both sides of its 1E-6 dB limit.
 */
#include "tabelor/shell/certificate_listing.h"

#include "common/console/scripted_console.h"

#include <gtest/gtest.h>

namespace tabelor {
namespace {

TEST(CertificateListing, Figures) {
    EXPECT_EQ(certificateFigure(3.24e-15L), "3.2E-15");
    EXPECT_EQ(certificateFigure(0), "0.0E+00");
    // 1.25e-6 has no exact binary form, so the last digit follows the stored value and comes out
    // as 2.
    EXPECT_EQ(certificateFigure(1.25e-6L), "1.2E-06");
}

// The listing's line, and the highlighted warning only past 1E-6 dB (the
// scripted console shows the highlighted parts without their brackets).
TEST(CertificateListing, VerificationLineAndWarning) {
    const struct {
        std::optional<Real> deviation;
        std::optional<Real> targets;
        const char* expected;
    } cases[] = {
        {3.2e-15L, 1.1e-16L, "Verificaçäo: desvio máximo 3.2E-15 dB; alvos 1.1E-16\n"},
        {1e-6L, 0, "Verificaçäo: desvio máximo 1.0E-06 dB; alvos 0.0E+00\n"},
        {2.5e-3L, 1e-12L,
         "Verificaçäo: desvio máximo 2.5E-03 dB; alvos 1.0E-12\n"
         "* Verificaçäo: a rede difere de K(jw) em mais de 1E-6 dB\n"},
        {std::nullopt, 1e-12L, "Verificaçäo: nenhuma rede realizada; alvos 1.0E-12\n"},
        {1e-15L, std::nullopt, "Verificaçäo: desvio máximo 1.0E-15 dB; alvos näo encontrados\n"},
    };
    for (const auto& c : cases) {
        // A new console for each case keeps earlier lines out of the comparison.
        ScriptedConsole console("");
        Certificate certificate;
        certificate.maxDeviationDb = c.deviation;
        certificate.maxTargetError = c.targets;
        listCertificate(certificate);
        EXPECT_EQ(console.output(), c.expected);
    }
}

TEST(CertificateListing, BatchWarningNamesTheFilter) {
    ScriptedConsole console("");
    Certificate certificate;
    certificate.maxDeviationDb = 1e-12L;
    warnCertificate(certificate, 2);
    // At 1e-12 dB batch mode prints nothing, not even an empty line.
    EXPECT_EQ(console.output(), "");
    certificate.maxDeviationDb = 4e-5L;
    warnCertificate(certificate, 2);
    EXPECT_EQ(console.output(), "* Filtro no. 2: a rede difere de K(jw) em 4.0E-05 dB, mais de 1E-6 dB\n");
}

}  // namespace
}  // namespace tabelor
