#pragma once
// Polynomial and root listings on the console, polynomial and root files.

#include "common/numeric/real.h"
#include "common/poly/polynomial.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class TextFileReader;
class TextFileWriter;

/// What a polynomial file holds. The denominator that L of sym-approx and
/// asym-approx saves (Qr(w), Yr(w): the coefficients K(jw)/ε divides by, as the
/// registers hold them) is marked by a line after its constant: the word
/// "denominador" and the polynomial's name. Readers that do not know the mark
/// skip it, as they skip anything after the constant.
enum class PolynomialKind { plain, denominator };
inline constexpr std::string_view denominatorMark = "denominador";

/// "[-] a([ i]): value" lines, "[-] Cte:   " (sym: "[-] Cte: "), then offerSave;
/// with a denominatorName the file saved is marked as that denominator.
void listPolynomial(const Polynomial& p, std::string_view denominatorName = {});
/// "Salvar? ([Cr] ou nome) [": a file name, or nothing for an empty answer.
std::optional<std::string> offerSave();
/// offerSave, then save(name); a save that failed (save reports it) asks for the
/// name again, until a save succeeds or the answer is empty.
void offerToSave(const std::function<bool(const std::string& name)>& save);
/// The polynomial file's text (degree, coefficients, cte) with realWidth:realDecimals.
void writePolynomial(TextFileWriter& file, const Polynomial& p);
/// Writes the polynomial file, marked as a denominator when a name is given;
/// false, after "[*] Erro ao gravar NAME: REASON", when it could not be saved.
bool writePolynomialFile(const std::string& path, const Polynomial& p, std::string_view denominatorName = {});
/// The polynomial of a polynomial file, or nothing when the file is refused
/// (file.fault() says where and why: a bad or missing number, a degree outside 0..40).
/// kind, when given, tells whether the file is marked as a denominator.
std::optional<Polynomial> polynomialFromFile(TextFileReader& file, PolynomialKind* kind = nullptr);

/// Whether a prompt takes a file marked as a denominator (asym-approx's
/// "Polinômio Y(w)") or refuses it (the prompts of a numerator).
enum class DenominatorFiles { taken, refused };
/// asym and sym: regX := a polynomial from a file or typed at the keyboard.
/// A file that is missing ("[*] Arquivo inexistente [*]") or refused ("[*] Arquivo
/// NAME, linha L: REASON", a denominator where denominators are refused among
/// them) leaves regX as it was; a typed degree outside 0..40 is asked again, and
/// a typed line that does not start with a valid number asks the same value again.
/// Returns what was read (a typed polynomial is plain), or nothing, with regX
/// unchanged, when nothing was read.
std::optional<PolynomialKind> readPolynomial(DenominatorFiles denominators = DenominatorFiles::refused);
/// tabelor: roots with natural frequencies and Q, then offerSave and the root file.
void listRoots(int n, Real c, const std::array<Real, 41>& re, const std::array<Real, 41>& im);
/// asym and sym: the root list for regX.degree roots, or "[*] Näo há raízes [*]".
void listRootList();
