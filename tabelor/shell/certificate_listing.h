#pragma once
// The certificate of an item as the listing and batch mode show it.

#include "tabelor/approx/certificate.h"

#include <string>

namespace tabelor {

/// A figure of the certificate in two significant digits: "3.2E-15".
std::string certificateFigure(Real x);

/// "Verificaçäo: desvio máximo [3.2E-15] dB; alvos [1.1E-16]" (and, for an
/// item whose optimization a key ended, "; [otimizaçäo interrompida: alvos
/// näo atingidos]"), then, when a network departs from K by more than 1E-6 dB,
/// the highlighted warning "[*] [Verificaçäo: a rede difere de K(jw) em mais de 1E-6 dB]".
void listCertificate(const Certificate& certificate, bool optimizationInterrupted = false);

/// Batch mode with --json: the warning line of one filter, when it has one.
void warnCertificate(const Certificate& certificate, int number);

/// Batch mode's netlists: the warning line of one filter's denormalized
/// circuit, when it departs from K.
void warnCircuitCertificate(const CircuitCertificate& certificate, int number);

}  // namespace tabelor
