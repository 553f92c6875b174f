// The reader of polynomial files (P of sym-approx and asym-approx) on any
// bytes: a polynomial of degree 0..40 with finite numbers, or the file refused
// at a line, never the end of the program; a polynomial taken reads back the
// same once written as L writes it.

#include "common/console/textfile.h"
#include "common/poly/polyfile.h"
#include "common/poly/toolbox.h"
#include "fuzz/fuzz_input.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::inputFile().fill(data, size);
    TextFileReader::Opening opening = TextFileReader::open(fuzzing::inputFile().path());
    if (opening.outcome != FileReading::Outcome::read) return 0;
    const std::optional<Polynomial> p = polynomialFromFile(*opening.file);
    if (!p) {
        if (!opening.file->refused() || opening.file->fault().line < 1) fuzzing::fail("refused without a line");
        return 0;
    }
    if (p->degree < 0 || p->degree > maxPolynomialDegree) fuzzing::fail("degree outside 0..40");
    for (int i = 0; i <= p->degree; ++i)
        if (!std::isfinite(p->a[i])) fuzzing::fail("a coefficient that is not finite");
    if (!std::isfinite(p->cte)) fuzzing::fail("a constant that is not finite");
    // Written with the listing's format and read again: the same degree.
    {
        TextFileWriter file(fuzzing::scratchFile().path());
        writePolynomial(file, *p);
        if (file.close() != 0) fuzzing::fail("writing the polynomial");
    }
    TextFileReader::Opening again = TextFileReader::open(fuzzing::scratchFile().path());
    const std::optional<Polynomial> q = again.file ? polynomialFromFile(*again.file) : std::nullopt;
    if (!q || q->degree != p->degree) fuzzing::fail("a written polynomial does not read back");
    return 0;
}
