/*
 * Gives the harnesses their shared set-up: a console in memory, trapping floating-point arithmetic
 * and in-memory files that are refilled through one descriptor.
 */
#include "fuzz/fuzz_input.h"

#include "common/console/scripted_console.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzing {

namespace {

ScriptedConsole* console = nullptr;

}  // namespace

void start() {
    static ScriptedConsole memoryConsole("");
    console = &memoryConsole;
    // Flags already raised are cleared first, so that an old exception cannot trap once the traps
    // are on.
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
}

InputFile::InputFile() : fd_(memfd_create("fuzz-input", 0)) {
    if (fd_ < 0) fail("memfd_create");
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

void InputFile::fill(const std::uint8_t* data, std::size_t size) {
    // Without this a shorter input would keep the previous one's tail: 3 bytes after 10 would
    // leave 10.
    if (ftruncate(fd_, 0) != 0) fail("ftruncate");
    std::size_t done = 0;
    while (done < size) {
        // pwrite may take fewer bytes than asked, so the loop continues from done.
        const ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
        if (n <= 0) fail("pwrite");
        done += static_cast<std::size_t>(n);
    }
}

InputFile& inputFile() {
    static InputFile file;
    return file;
}

InputFile& scratchFile() {
    static InputFile file;
    return file;
}

void clearConsole() {
    if (console != nullptr) console->clearOutput();
}

void fail(const char* reason) {
    std::fprintf(stderr, "fuzz check failed: %s\n", reason);
    std::abort();
}

}  // namespace fuzzing
