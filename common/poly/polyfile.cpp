/*
 * Moves polynomials and roots between the registers, the console and text files. readPolynomial
 * takes a file name or falls back to typed entry, and stores into regX only once a whole
 * polynomial has been accepted. listPolynomial and listRoots print and then hand a writer to
 * offerToSave, which repeats the name prompt while saving fails. writePolynomial and
 * polynomialFromFile share one layout, so a change to either must be made in both. Number format
 * and wording are looked up in toolboxSettings and toolboxProfile() at the moment of use.
 */
#include "common/poly/polyfile.h"

#include "common/console/file_saving.h"
#include "common/console/number_text.h"
#include "common/console/output_channel.h"
#include "common/console/textfile.h"
#include "common/console/value_input.h"
#include "common/poly/polynomial_json.h"
#include "common/poly/program_profile.h"
#include "common/poly/toolbox.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <string_view>

namespace {

int width() { return toolboxSettings.realWidth; }
int decimals() { return toolboxSettings.realDecimals; }

bool isBlankText(const std::string& text) {
    // The unsigned char matters: std::isspace is undefined for negative values, which the bytes of
    // accented letters can be where char is signed.
    for (unsigned char c : text) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

/// Writes the prompt (its last '[' highlights the answer), reads a line, and
/// returns it; a blank answer is no name at all.
std::optional<std::string> askFileName(std::string_view prompt) {
    highlightOut << prompt;
    std::string name = readLine();
    // Closes the highlight before the answer is judged, so a blank answer leaves no open bracket
    // behind.
    highlightOut << "]";
    if (isBlankText(name)) return std::nullopt;
    // The name goes back as typed; spaces around it are not trimmed.
    return name;
}

// Layout: the count n, n lines with real and imaginary part, then the constant. Index 0 is unused,
// so n may be at most 40.
bool writeRootFile(const std::string& path, int n, Real c, const std::array<Real, 41>& re,
                   const std::array<Real, 41>& im) {
    return saveTextFile(path, [&](TextFileWriter& file) {
        file << n;
        file.endLine();
        for (int i = 1; i <= n; ++i) {
            file.writeReal(re[i], width(), decimals());
            file << ' ';
            file.writeReal(im[i], width(), decimals());
            file.endLine();
        }
        file.writeReal(c, width(), decimals());
        file.endLine();
    });
}

void refuseDegree(int degree) {
    highlightOut << "[*] Grau " << degree << " fora de 0.." << maxPolynomialDegree << " [*]";
    highlightOut.endLine();
}

std::string degreeOutOfRange(long degree) {
    return "grau " + std::to_string(degree) + " fora de 0.." + std::to_string(maxPolynomialDegree);
}

// Takes a long so that a degree from a file is tested before it is narrowed: 65537 cut to 16 bits
// would pass as 1.
bool degreeFits(long degree) { return degree >= 0 && degree <= maxPolynomialDegree; }

// ---------------------------------------------------------------------------
// Typed entry: each value is the first token of a line. A line that does not
// start with a valid number asks the same value again, so that a typing error
// does not end the program.

std::string firstToken(const std::string& line) {
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const auto end = line.find_first_of(" \t", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::int16_t typedDegree() {
    for (;;) {
        plainOut << "Grau: ";
        const std::string token = firstToken(readLine());
        std::int16_t degree = 0;
        int errorPos = 0;
        // An unreadable entry just brings the prompt back, while a readable number outside the
        // range is first refused with a message.
        if (token.empty() || !parseInt(token, degree, errorPos)) continue;
        if (degreeFits(degree)) return degree;
        refuseDegree(degree);
    }
}

// The prompt is a function so that one loop serves both the numbered coefficients and the
// constant, whose prompt ignores the index.
Real typedReal(void (*prompt)(int), int index) {
    for (;;) {
        prompt(index);
        const std::string token = firstToken(readLine());
        Real value = 0;
        int errorPos = 0;
        if (!token.empty() && parseReal(token, value, errorPos)) return value;
    }
}

void coefficientPrompt(int i) {
    // The bracket pair highlights the index and is not printed itself: index 1 shows as "a( 1): ".
    highlightOut << "a([";
    highlightOut.writeInt(i, 2);
    highlightOut << "]): ";
}

void constantPrompt(int) { plainOut << toolboxProfile().constantPrompt; }

Polynomial typedPolynomial() {
    Polynomial p;
    p.degree = typedDegree();
    for (int i = 0; i <= p.degree; ++i) p.a[i] = typedReal(coefficientPrompt, i);
    p.cte = typedReal(constantPrompt, 0);
    return p;
}

}  // namespace

std::optional<Polynomial> polynomialFromFile(TextFileReader& file, PolynomialKind* kind) {
    Polynomial p;
    const long degree = file.readInt();
    // The range is tested only if a number was read; otherwise the reader's own fault, with its
    // reason, stays the one reported.
    if (!file.refused() && !degreeFits(degree)) file.refuse(degreeOutOfRange(degree));
    if (file.refused()) return std::nullopt;
    p.degree = static_cast<std::int16_t>(degree);
    // Drops the rest of the line, so text after a number is allowed, as in "2 grau".
    file.skipLine();
    // Refusals are not tested inside the loop; the single test after the constant covers the
    // coefficients and the constant together.
    for (int i = 0; i <= p.degree; ++i) {
        p.a[i] = file.readReal();
        file.skipLine();
    }
    // A file may end after its last coefficient: the constant is then 1.
    if (file.atEnd()) {
        p.cte = 1;
    } else {
        p.cte = file.readReal();
        file.skipLine();
    }
    // Comes before the mark is looked at, so *kind keeps the caller's value when the file is
    // refused.
    if (file.refused()) return std::nullopt;
    // The mark stands on the line right after the constant.
    if (kind != nullptr)
        *kind = !file.atEnd() && firstToken(file.readLine()) == denominatorMark ? PolynomialKind::denominator
                                                                                : PolynomialKind::plain;
    return p;
}

std::optional<std::string> offerSave() { return askFileName("Salvar? ([Cr] ou nome) ["); }

void offerToSave(const std::function<bool(const std::string& name)>& save) {
    // A blank answer yields nothing and ends the loop; a failed save falls through to the prompt
    // again.
    while (const auto name = offerSave()) {
        if (save(*name)) return;
    }
}

void writePolynomial(TextFileWriter& file, const Polynomial& p) {
    // Guards the loop below, which indexes a[0..degree]; an invalid degree must not get as far as
    // the file.
    checkDegree(p.degree, "writePolynomial");
    file << static_cast<int>(p.degree);
    file.endLine();
    for (int i = 0; i <= p.degree; ++i) {
        file.writeReal(p.a[i], width(), decimals());
        file.endLine();
    }
    file.writeReal(p.cte, width(), decimals());
    file.endLine();
}

bool writePolynomialFile(const std::string& path, const Polynomial& p, std::string_view denominatorName) {
    const bool saved = saveTextFile(path, [&](TextFileWriter& file) {
        writePolynomial(file, p);
        // Without a name the file ends at the constant and reads back as plain.
        if (denominatorName.empty()) return;
        file << denominatorMark << ' ' << denominatorName;
        file.endLine();
    });
    // The twin is attempted only after the main file is saved, and its outcome does not change the
    // result: returning false here would make offerToSave ask for a name again.
    if (!saved) return false;
    writePolynomialTwin(path, p);  // a twin that cannot be written is told; the file is saved
    return true;
}

void listPolynomial(const Polynomial& p, std::string_view denominatorName) {
    checkDegree(p.degree, "listPolynomial");
    for (int i = 0; i <= p.degree; ++i) {
        highlightOut << "[-] a([";
        highlightOut.writeInt(i, 2);
        highlightOut << "]): ";
        highlightOut.writeReal(p.a[i], width(), decimals());
        highlightOut.endLine();
    }
    highlightOut << toolboxProfile().constantLabel;
    highlightOut.writeReal(p.cte, width(), decimals());
    highlightOut.endLine();
    // Returning the save's result is what lets a failed name be asked again; the listing itself is
    // not repeated.
    offerToSave([&](const std::string& name) { return writePolynomialFile(name, p, denominatorName); });
}

std::optional<PolynomialKind> readPolynomial(DenominatorFiles denominators) {
    const auto name = askFileName("Nome do arquivo ou [Cr]: [");
    // No name means typed entry, which loops until its values are valid and so cannot fail.
    if (!name) {
        regX = typedPolynomial();
        return PolynomialKind::plain;
    }
    // Three outcomes: missing and refused return early, each with its own message, and only what
    // is left has a file to read.
    TextFileReader::Opening opening = TextFileReader::open(*name);
    if (opening.outcome == FileReading::Outcome::missing) {
        highlightOut << "[*] Arquivo inexistente [*]";
        highlightOut.endLine();
        return std::nullopt;
    }
    if (opening.outcome == FileReading::Outcome::refused) {
        reportFileFault(*name, opening.fault);
        return std::nullopt;
    }
    PolynomialKind kind = PolynomialKind::plain;
    const auto p = polynomialFromFile(*opening.file, &kind);
    if (!p) {
        reportFileFault(*name, opening.file->fault());
        return std::nullopt;
    }
    // Only the caller knows whether a denominator is welcome, so the file is parsed in full first
    // and turned down here, before regX is touched.
    if (kind == PolynomialKind::denominator && denominators == DenominatorFiles::refused) {
        // The line read last is the mark's.
        reportFileFault(*name, {opening.file->lineOfLastToken(), "um denominador, näo um numerador"});
        return std::nullopt;
    }
    regX = *p;
    return kind;
}

void listRoots(int n, Real c, const std::array<Real, 41>& re, const std::array<Real, 41>& im) {
    checkDegree(n, "listRoots");
    for (int i = 1; i <= n; ++i) {
        highlightOut << "- x([";
        highlightOut.writeInt(i, 2);
        highlightOut << "]):";
        highlightOut.writeReal(re[i], width(), decimals());
        highlightOut << " ";
        highlightOut.writeReal(im[i], width(), decimals());
        highlightOut << "j";
        highlightOut.endLine();
    }
    // Natural frequency and Q of each pole pair of the upper half-plane off the axes.
    const Real zero = toolboxSettings.magnitudeTolerance;
    for (int i = 1; i <= n; ++i) {
        // The first test drops real roots and lower conjugates, so a pair gets one line; the
        // second drops roots on the imaginary axis, where the division by re[i] below would fail.
        if (!(im[i] > zero && std::fabs(re[i]) > zero)) continue;
        const Real w0 = std::sqrt(re[i] * re[i] + im[i] * im[i]);
        highlightOut << "[w],[Q]([";
        highlightOut.writeInt(i, 2);
        highlightOut << "]):";
        highlightOut.writeReal(w0, width(), decimals());
        highlightOut << " ";
        // The minus sign makes Q positive for a pole in the left half-plane. For −0.5 + 0.8j, w0 =
        // √0.89 ≈ 0.943 and Q = w0 / 1, the same number.
        highlightOut.writeReal(-w0 / (2 * re[i]), width(), decimals());
        highlightOut.endLine();
    }
    highlightOut << "- [Cte]:  ";
    highlightOut.writeReal(c, width(), decimals());
    highlightOut.endLine();
    offerToSave([&](const std::string& name) { return writeRootFile(name, n, c, re, im); });
}

void listRootList() {
    if (!rootsFound) {
        highlightOut << "[*] Näo há raízes [*]";
        highlightOut.endLine();
        return;
    }
    // The number of lines comes from regX, not from rootList, so regX must still hold the
    // polynomial whose roots were found.
    checkDegree(regX.degree, "listRootList");
    const char* label = toolboxProfile().rootLabel;
    for (int i = 1; i <= regX.degree; ++i) {
        highlightOut << label;
        highlightOut.writeInt(i, 2);
        highlightOut << "])=";
        highlightOut.writeReal(rootList.re[i], width(), decimals());
        highlightOut.writeReal(rootList.im[i], width(), decimals());
        highlightOut << "j";
        highlightOut.endLine();
    }
}
