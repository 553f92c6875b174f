#pragma once
// Polynomial and root listings on the console, polynomial and root files.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class TextFileReader;
class TextFileWriter;

/// "[-] a([ i]): value" lines, "[-] Cte:   " (sym: "[-] Cte: "), then offerSave.
void listPolynomial(const Polynomial& p);
/// "Salvar? ([Cr] ou nome) [": a file name, or nothing for an empty answer.
std::optional<std::string> offerSave();
/// offerSave, then save(name); a save that failed (save reports it) asks for the
/// name again, until a save succeeds or the answer is empty.
void offerToSave(const std::function<bool(const std::string& name)>& save);
/// The polynomial file's text (degree, coefficients, cte) with realWidth:realDecimals.
void writePolynomial(TextFileWriter& file, const Polynomial& p);
/// Writes the polynomial file;
/// false, after "[*] Erro ao gravar NAME: REASON", when it could not be saved.
bool writePolynomialFile(const std::string& path, const Polynomial& p);
/// The polynomial of a polynomial file, or nothing when the file is refused
/// (file.fault() says where and why: a bad or missing number, a degree outside 0..40).
std::optional<Polynomial> polynomialFromFile(TextFileReader& file);
/// asym and sym: regX := a polynomial from a file or typed at the keyboard.
/// A file that is missing ("[*] Arquivo inexistente [*]") or refused ("[*] Arquivo
/// NAME, linha L: REASON") leaves regX as it was; a typed degree outside 0..40 is
/// asked again, and a typed line that does not start with a valid number asks the
/// same value again.
/// Returns false, with regX unchanged, when nothing was read.
bool readPolynomial();
/// tabelor: roots with natural frequencies and Q, then offerSave and the root file.
void listRoots(int n, Real c, const std::array<Real, 41>& re, const std::array<Real, 41>& im);
/// asym and sym: the root list for regX.degree roots, or "[*] Näo há raízes [*]".
void listRootList();
