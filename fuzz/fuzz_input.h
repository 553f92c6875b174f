#pragma once
// What the harnesses share: each input becomes the contents of a file in
// memory (memfd), read through its /proc/self/fd name the way a program reads
// a file; the console writes into memory; the arithmetic traps as in a program,
// so that an overflow or an invalid operation in a reader is a crash the
// fuzzer reports, and so is any end of the program (a reader must never end it).

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

/// Once, from LLVMFuzzerInitialize: the console in memory, the traps on.
void start();

/// The one in-memory file of the run, filled anew with each input.
class InputFile {
public:
    InputFile();
    const std::string& path() const { return path_; }
    void fill(const std::uint8_t* data, std::size_t size);

private:
    int fd_;
    std::string path_;
};

/// A second in-memory file, to write into and read back.
InputFile& scratchFile();
InputFile& inputFile();

/// Drops what the console collected (the messages of the last input).
void clearConsole();

/// The program ends here, as abort() does, with a reason on standard error.
[[noreturn]] void fail(const char* reason);

}  // namespace fuzzing
