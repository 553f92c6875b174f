#pragma once
// Polynomial and root listings on the console, polynomial and root files.

#include "common/console/real.h"
#include "common/poly/polynomial.h"

#include <array>
#include <optional>
#include <string>

/// "[-] a([ i]): value" lines, "[-] Cte:   " (sym: "[-] Cte: "), then offerSave.
void listPolynomial(const Polynomial& p);
/// "Salvar? ([Cr] ou nome) [": a file name, or nothing for an empty answer.
std::optional<std::string> offerSave();
/// Writes the polynomial file (degree, coefficients, cte) with realWidth:realDecimals.
void writePolynomialFile(const std::string& path, const Polynomial& p);
/// asym and sym: regX := a polynomial from a file or typed at the keyboard.
/// A degree outside 0..40 is refused with a "[*] " line (from a file: regX is
/// left as it was; typed: the degree is asked again); a typed line that does not
/// start with a valid number asks the same value again.
/// Returns false, with regX unchanged, when nothing was read (a missing file, a refused degree).
bool readPolynomial();
/// tabelor: roots with natural frequencies and Q, then offerSave and the root file.
void listRoots(int n, Real c, const std::array<Real, 41>& re, const std::array<Real, 41>& im);
/// asym and sym: the root list for regX.degree roots, or "[*] Näo há raízes [*]".
void listRootList();
